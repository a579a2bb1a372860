// What a file dropped on qav-config is: by its name as the plugin has it, then by content.
#include "dropped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "config/config_buffer.h"
#include "file_kinds.h"
#include "language/label_table.h"
#include "storage/value_record.h"

using namespace qav;
using namespace qav_config;

namespace {

TEST(FileKindByName, KnowsThePluginsFilesInAnyLetterCase)
{
    // Only the last part of a path counts, and it has to match as a whole: "my-language.txt" and
    // "language.txt.bak" are no translations. Saves need the exact form, so an ID one digit short
    // falls to Other.
    const struct {
        const char* path;
        FileKind kind;
    } cases[] = {
        {"Config_QAV.txt", FileKind::Configuration},
        {"/games/Data/SFSE/Plugins/QAV/CONFIG_QAV.TXT", FileKind::Configuration},
        {"game/Data/SFSE/Plugins/QAV/language.txt", FileKind::Language},
        {"Language.TXT", FileKind::Language},
        {"Save_QAV.txt", FileKind::Values},
        {"uSave3_QAV.txt", FileKind::Values},
        {"0005A3E4_QAV.txt", FileKind::Values},
        {"Positions_QAV.txt", FileKind::Record},
        {"game/Data/SFSE/Plugins/QAV/KEPT_QAV.txt", FileKind::Record},
        {"Migration_QAV.txt", FileKind::Record},
        {"Positions_QAV.txt.bak", FileKind::Other},
        {"demo.qav", FileKind::Script},
        {"Vorschau für José.QAV", FileKind::Script},
        {"uSave4_QAV.txt", FileKind::Other},  // the panel has three presets
        {"0005A3E_QAV.txt", FileKind::Other},
        {"language.txt.bak", FileKind::Other},
        {"my-language.txt", FileKind::Other},
        {"Deutsch.txt", FileKind::Other},
    };
    // None of these files exists; the name alone decides.
    for (const auto& file : cases)
        EXPECT_EQ(fileKindByName(file.path), file.kind) << file.path;
}

// A lone argument that names nothing is a missing file when it reads as a path.
TEST(FileKindByName, TellsAPathFromACommandsName)
{
    // A slash, a backslash or an extension makes a path. A dot that opens or ends the name does
    // not count as one, so ".hidden" and "trailing." read as commands.
    const struct {
        const char* arg;
        bool path;
    } cases[] = {
        {"nope.txt", true}, {"Z:\\tmp\\nope.txt", true}, {"dir/nope", true},   {"Config_QAV", false},  {"chekc", false},
        {"migrate", false}, {".hidden", false},          {"trailing.", false}, {"Vorschau.qav", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looksLikePath(c.arg), c.path) << c.arg;
}

// qav-sim and qav-config tell a translation by one rule, on the plugin's own lengths.
TEST(FileKindByName, TheLanguageRuleHoldsThePluginsLengths)
{
    // These constants are kept apart from the plugin's, so a label or configuration line added
    // there fails here until both agree.
    EXPECT_EQ(LanguageFileLines, qav::LabelCount);
    EXPECT_EQ(ConfigurationLines, qav::ExpectedConfigLength);
}

// Stands in for readFileStart without a file on disk. The line count and the kept lines agree
// here, which a real file longer than the kept part would not give.
FileStart lines(size_t count, const std::string& line)
{
    FileStart file;
    file.readable = true;
    file.lines.assign(count, line);
    file.lineCount = static_cast<int>(count);
    return file;
}

TEST(DroppedFileContent, TellsATranslationAndAValueFileFromAConfiguration)
{
    // The number of lines alone does not decide: 100 lines of text still pass, while a full
    // configuration's length of "0" and an empty file do not.
    EXPECT_TRUE(holdsLanguage(lines(LabelCount, "Spieler wählen")));
    EXPECT_TRUE(holdsLanguage(lines(100, "Spieler wählen")));  // cut short: still checked as one
    EXPECT_FALSE(holdsLanguage(lines(ExpectedConfigLength, "0")));
    EXPECT_FALSE(holdsLanguage(lines(0, "")));

    // A value file needs its full number of lines and a number on each, signs included; one line
    // short, blank lines or a single word among numbers rule it out.
    EXPECT_TRUE(holdsValues(lines(ValueCount, "-12")));
    EXPECT_FALSE(holdsValues(lines(ValueCount - 1, "0")));
    EXPECT_FALSE(holdsValues(lines(ValueCount, "")));
    FileStart mixed = lines(ValueCount, "7");
    mixed.lines[40] = "Wangen";
    EXPECT_FALSE(holdsValues(mixed));
    mixed.lines[40] = "12345678901234567\n";  // cut short: too long for a value
    EXPECT_FALSE(holdsValues(mixed));
}

TEST(DroppedFileContent, CountsEveryLineAndKeepsTheFirstInShort)
{
    // The process ID keeps test runs at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("qav-dropped-file-test-" + std::to_string(::getpid()) + ".txt");
    {
        // The block closes the stream, so everything is written before the file is read.
        std::ofstream file(path, std::ios::binary);
        file << std::string(100000, 'x') << "\n";
        for (int i = 1; i < 1000; i++)
            file << i << "\r\n";
    }
    const FileStart start = readFileStart(path.string());
    // Removed before the checks, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_TRUE(start.readable);
    // One long line and the numbers 1 to 999: counting goes on past the lines that are kept.
    EXPECT_EQ(start.lineCount, 1000);
    ASSERT_EQ(start.lines.size(), static_cast<size_t>(ExpectedConfigLength + 1));  // and one line more
    // A long line keeps 16 characters and a newline that marks the cut. Whole lines lose their
    // line end, "\r" included, so the mark cannot be mistaken.
    EXPECT_EQ(start.lines[0], std::string(16, 'x') + "\n");
    EXPECT_EQ(start.lines[1], "1");
    EXPECT_FALSE(readFileStart((path.string() + ".missing")).readable);
}

}  // namespace
