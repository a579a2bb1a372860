// The colour rows in the tools' words, taken from the plugin's ColorRows.
#pragma once

#include <string>
#include <string_view>

#include "config/color_row_table.h"

namespace qav_config {

// The rows' names in drawing order, joined by ", " and the last by `lastJoin`:
// "skin tone, hair, brow, beard and eye" with " and ".
inline std::string colorRowNames(std::string_view lastJoin)
{
    std::string names;
    for (int i = 0; i < qav::ColorRowCount; i++)
        names.append(i == 0 ? "" : i + 1 == qav::ColorRowCount ? lastJoin : ", ").append(qav::ColorRows[i].reportName);
    return names;
}

// How many digits follow the colour number's leading 1, in words: "five".
inline const char* colorDigitCountWord()
{
    static constexpr const char* Words[] = {"no",   "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};
    static_assert(qav::ColorRowCount < static_cast<int>(std::size(Words)), "the colour number holds at most nine rows");
    return Words[qav::ColorRowCount];
}

}  // namespace qav_config
