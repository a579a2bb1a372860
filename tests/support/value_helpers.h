// Small helpers for tests that work with value files and the lines sent to the game.
#pragma once

#include <csignal>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "storage/look_layout.h"
#include "storage/value_record.h"

// ValueCount values, all `base` except the listed index/value pairs.
inline std::vector<int> valuesWith(std::initializer_list<std::pair<int, int>> changes, int base = 0)
{
    std::vector<int> values(qav::ValueCount, base);
    for (const auto& [index, value] : changes)
        values[static_cast<size_t>(index)] = value;
    return values;
}

// A layout of these slider and button morphs, "" a placeholder; the rest are placeholders.
// Every divider is 10 but those listed, from the first slider on.
inline qav::LookLayout layoutOf(const std::vector<std::string>& sliders, const std::vector<std::string>& buttons = {},
                                const std::vector<int>& dividers = {})
{
    qav::LookLayout layout;
    layout.dividers.fill(10);
    for (size_t i = 0; i < sliders.size(); i++)
        layout.morphs[i] = sliders[i];
    for (size_t i = 0; i < dividers.size(); i++)
        layout.dividers[i] = dividers[i];
    for (size_t n = 0; n < buttons.size(); n++)
        layout.morphs[qav::SliderCount + n] = buttons[n];
    return layout;
}

inline std::vector<int> recordValues(const qav::ValueRecord& record)
{
    return std::vector<int>(record.values.begin(), record.values.end());
}

inline void setRecord(qav::ValueRecord& record, const std::vector<int>& values)
{
    for (size_t i = 0; i < record.values.size(); i++)
        record.values[i] = values[i];
}

// Limits the size of files this process may write, with SIGXFSZ ignored so that a
// write past the limit fails instead of ending the process. Restores both on leaving.
struct FileSizeLimit {
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;

    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
            return;
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
