// Two configurations and a set of value files: the first start under the old configuration
// takes the files as they are, the start under the new one moves them. Every number of a
// morph kept in both must stand at that morph's new place, the backup must hold the old
// files byte for byte, and a further start under the same configuration moves nothing.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fuzz_game.h"
#include "storage/file_paths.h"
#include "storage/look_layout.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {

struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
};

// Few morph texts, so that morphs repeat, move and change kind; the last one a placeholder.
const char* const Morphs[] = {"Cheeks ", "BrowHeight ", "Jaw ", "Nose ", "Lips ", "Chin ", "EyeDepth ", "-"};

struct Configuration {
    std::vector<std::string> lines;
    LookLayout layout;
};

Configuration configurationFrom(Bytes& bytes, bool faulty)
{
    Configuration config;
    std::vector<std::string>& lines = config.lines;
    lines = {"Fuzzed", "", "1", "111111", "1", "", "5", ""};
    for (int n = 0; n < ButtonCount; n++) {
        const char* morph = Morphs[bytes.next() % 8];
        lines.insert(lines.end(), {"Button " + std::to_string(n + 1), morph, ""});
        config.layout.morphs[SliderCount + n] = morph[0] == '-' ? "" : morph;
    }
    lines.insert(lines.end(), {"Sliders", faulty ? "many" : "100", ""});
    for (int i = 0; i < SliderCount; i++) {
        const uint8_t pick = bytes.next();
        const char* morph = Morphs[pick % 8];
        const int divider = 1 + (pick / 8) % 10;
        lines.insert(lines.end(), {"Slider " + std::to_string(i + 1), morph, std::to_string(divider), ""});
        config.layout.morphs[i] = morph[0] == '-' ? "" : morph;
        config.layout.dividers[i] = divider;
    }
    lines.push_back("#");
    return config;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::map<std::string, std::string> valueFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (int index = 0; index < ValueFileCount; index++) {
        std::string content;
        if (readWholeFile((folder + valueFileName(index)).c_str(), content) == ValueFileOutcome::Done)
            files[valueFileName(index)] = content;
    }
    return files;
}

std::vector<std::string> backupFolders()
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(PluginFolder))
        if (entry.is_directory())
            found.push_back(entry.path().string() + PathSeparator);
    return found;
}

void start(const Configuration& config)
{
    writeGameFile(FilePath::Config, joined(config.lines));
    FuzzSession session;
    startFuzzSession(session);
    drawFrames(session, 1);
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

ValueRecord valuesOf(const std::string& text)
{
    constexpr const char* Scratch = "values.txt";  // in the game folder, beside the plugin's
    writeGameFile(Scratch, text);
    ValueRecord record;
    readValueFile(Scratch, record);
    return record;
}

// The old position of the same morph's occurrence of the same rank, among the same kind.
int pairedOld(const LookLayout& before, const LookLayout& after, int at)
{
    const int first = at < SliderCount ? 0 : SliderCount;
    const int end = at < SliderCount ? SliderCount : LayoutPositions;
    int rank = 0;
    for (int j = first; j < at; j++)
        rank += after.morphs[j] == after.morphs[at];
    for (int i = first; i < end; i++)
        if (before.morphs[i] == after.morphs[at] && rank-- == 0)
            return i;
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    Bytes bytes{data, size};
    const uint8_t shape = bytes.next();
    const Configuration before = configurationFrom(bytes, false);
    const Configuration after = configurationFrom(bytes, (shape & 0x80) != 0);
    for (int index = 0; index < ValueFileCount; index++) {
        if ((bytes.next() & 3) == 0)
            continue;
        std::string text;
        for (int at = 0; at < ValueCount; at++)
            text += std::to_string(static_cast<int8_t>(bytes.next())) + "\r\n";
        writeGameFile((std::string(PluginFolder) + valueFileName(index)).c_str(), text);
    }
    const std::map<std::string, std::string> old = valueFiles(PluginFolder);

    start(before);  // no record yet: the files count as saved under this configuration
    check(valueFiles(PluginFolder) == old && backupFolders().empty());
    start(after);
    const std::map<std::string, std::string> moved = valueFiles(PluginFolder);
    const std::vector<std::string> backups = backupFolders();
    const bool moves = (shape & 0x80) == 0 && !sameLayout(before.layout, after.layout) && !old.empty();
    check(backups.size() == (moves ? 1U : 0U));
    if (!moves) {
        check(moved == old);
    } else {
        check(valueFiles(backups[0]) == old);
        for (const auto& [name, text] : old) {
            const ValueRecord was = valuesOf(text);
            const ValueRecord now = valuesOf(moved.at(name));
            for (int at = 0; at < LayoutPositions; at++) {
                const int from = after.layout.morphs[at].empty() ? -1 : pairedOld(before.layout, after.layout, at);
                if (from < 0)
                    continue;
                int32_t expected = was.values[from];
                if (at < SliderCount && before.layout.dividers[from] != after.layout.dividers[at])
                    expected = std::max(0, std::min({expected, sliderTopOf(before.layout.dividers[from]),
                                                     sliderTopOf(after.layout.dividers[at])}));
                check(now.values[at] == expected);
            }
            for (int at = LayoutPositions; at < ValueCount; at++)
                check(now.values[at] == was.values[at]);
        }
    }
    start(after);
    check(valueFiles(PluginFolder) == moved && backupFolders().size() == backups.size());
    return 0;
}
