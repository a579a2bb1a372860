// Any look file loaded into any layout. The first bytes make the configuration's buttons
// and sliders (their morphs from a few texts that repeat, quotes and blanks among them,
// and their dividers), the rest is the look file. A look that reads leaves every value
// of a named morph within its range, in the panel and in the player's file, and `lookSave`
// then `lookLoad` of it gives the same values back; one that does not read, or that a
// configuration morph the undo file could not carry stops, sends nothing and changes no
// value and no file. A console line too long for the game aborts, as every target's host
// does.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/color_row_table.h"
#include "fuzz_game.h"
#include "plugin/keywords.h"
#include "storage/file_paths.h"
#include "storage/look_file.h"
#include "storage/look_names.h"
#include "storage/value_files.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {

const char* const Morphs[] = {"Cheeks ", "BrowHeight ", "Jaw", "Nose \"tip\" ", "\"", "Lips  ", "Chin\t", "-"};

// The configuration the first LayoutPositions bytes make; those past the input's end are 0.
std::string configurationFrom(std::string_view bytes, LookLayout& layout)
{
    const auto pick = [bytes](int at) {
        return static_cast<uint8_t>(static_cast<size_t>(at) < bytes.size() ? bytes[static_cast<size_t>(at)] : 0);
    };
    std::string text = "Fuzzed\r\n\r\n1\r\n111111\r\n1\r\n\r\n5\r\n\r\n";
    for (int n = 0; n < ButtonCount; n++) {
        const char* morph = Morphs[pick(n) % 8];
        text += "Button " + std::to_string(n + 1) + "\r\n" + morph + "\r\n\r\n";
        layout.morphs[SliderCount + n] = morph[0] == '-' ? "" : morph;
    }
    text += "Sliders\r\n100\r\n\r\n";
    for (int i = 0; i < SliderCount; i++) {
        const uint8_t byte = pick(ButtonCount + i);
        const char* morph = Morphs[byte % 8];
        layout.morphs[i] = morph[0] == '-' ? "" : morph;
        layout.dividers[i] = 1 + (byte / 8) % 10;
        text += "Slider " + std::to_string(i + 1) + "\r\n" + morph + "\r\n" + std::to_string(layout.dividers[i]) +
                "\r\n\r\n";
    }
    return text + "#\r\n";
}

std::map<std::string, std::string> folderFiles()
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PluginFolder)) {
        std::string content;
        if (entry.is_regular_file() && readWholeFile(entry.path().string().c_str(), content) == ValueFileOutcome::Done)
            files[entry.path().string()] = content;
    }
    return files;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void runKeywordNow(FuzzSession& session, const char* text)
{
    std::strcpy(session.plugin.panel.inputBuffer, text);
    actOnTypedText(session.plugin);
    drawFrames(session, 1);
}

// Every named morph's value within its range, and every colour's.
bool withinRanges(const LookLayout& layout, const ValueRecord& values)
{
    for (int at = 0; at < LayoutPositions; at++) {
        const int32_t top = isSliderPosition(at) ? sliderTopOf(layout.dividers[at]) : 1;
        if (!layout.morphs[at].empty() && (values.values[at] < 0 || values.values[at] > top))
            return false;
    }
    for (const ColorRowDef& row : ColorRows)
        if (values.values[row.valueIndex] < 0 || values.values[row.valueIndex] > row.topIndex)
            return false;
    return true;
}

// A load keeps the look it replaces for lookUndo, as a look file: a configuration morph that
// file could not carry stops the load.
bool undoCanBeKept(const LookLayout& layout)
{
    return std::all_of(layout.morphs.begin(), layout.morphs.end(),
                       [](const std::string& morph) { return plainTextFault(morph) == PlainTextFault::None; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    const std::string_view input = bytesText(data, size);
    LookLayout layout;
    writeGameFile(FilePath::Config, configurationFrom(input, layout));
    const std::string_view lookText = input.substr(std::min<size_t>(LayoutPositions, size));
    fs::create_directory(FilePath::Looks);
    writeGameFile((std::string(FilePath::Looks) + "Fuzz.txt").c_str(), lookText);

    FuzzSession session;
    startFuzzSession(session);
    drawFrames(session, 1);
    const ValueRecord before = session.plugin.values.currentValues;
    const std::map<std::string, std::string> files = folderFiles();
    const size_t sent = session.host.consoleLines.size();

    runKeywordNow(session, "lookLoad Fuzz");
    const ValueRecord& current = session.plugin.values.currentValues;
    Look look;
    LookFault fault;
    if (!parseLook(lookText, look, fault) || !undoCanBeKept(layout)) {
        check(current.values == before.values && folderFiles() == files && session.host.consoleLines.size() == sent);
        return 0;
    }
    ValueRecord saved;
    check(withinRanges(layout, current));
    check(readValueFile(FilePath::Save, saved) == ValueFileOutcome::Done && saved.values == current.values);

    const ValueRecord loaded = current;
    runKeywordNow(session, "lookSave Again");
    runKeywordNow(session, "lookLoad Again");
    check(current.values == loaded.values);
    return 0;
}
