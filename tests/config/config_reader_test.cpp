/*
 * Pins how the config file's bytes become entries of the line buffer, and what stays in the buffer
 * between reads. The first tests call readConfigFile alone, so the log holds nothing but the
 * reader's own lines; the later ones type panel commands and run frames, to show what the
 * converter then sees. The state they share is configLines, which a read overwrites only as far as
 * the file goes, and lineCount, which describes the latest read alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/config_reader.h"
#include "plugin_rig.h"
#include "storage/file_paths.h"

using namespace qav;
using namespace std::string_literals;

// What a file holds, the entries it leaves from line 0, and how many steps the read counted.
struct ReadCase {
    const char* what;
    std::string content;
    // Compared with the start of the buffer only. A last entry of "" shows that nothing was stored
    // after the final line.
    std::vector<std::string> entries;
    // The end mark is counted too, so "a", "b", "#" gives 3. Without an end mark the count is the
    // buffer's full length, however few lines the file has.
    int lineCount;
};

TEST(ConfigReader, LineRulesAndTheEndMark)
{
    // Text that fails as UTF-16 is split at its raw LF bytes. In the lone surrogate's case the
    // LF's second byte, a zero, then starts the next line; that line is a zero, "#" and a zero,
    // which is no end mark, so the count runs to the buffer's length. The s suffix keeps these
    // zero bytes, where a plain literal would end at the first one.
    const ReadCase cases[] = {
        {"LF", "a\nb\n#\nafter\n", {"a", "b", "#", ""}, 3},
        {"CR LF reads as LF", "a\r\nb\r\n#\r\nafter\r\n", {"a", "b", "#", ""}, 3},
        {"a CR not before LF stays", "a\rb\n\r\r\n#\n", {"a\rb", "\r", "#"}, 3},
        {"a UTF-8 byte-order mark is dropped", "\xEF\xBB\xBFName\n#\n", {"Name", "#"}, 2},
        {"UTF-16 after its mark reads as UTF-8", savedAsUtf16("N\xC3\xA4me\r\n#\r\n"), {"N\xC3\xA4me", "#"}, 2},
        {"big-endian UTF-16, a pair of surrogates",
         savedAsUtf16("\xF0\x9F\x98\x80\n#\n", false),
         {"\xF0\x9F\x98\x80", "#"},
         2},
        {"UTF-16 with a lone surrogate reads as bytes",
         "\xFF\xFEN\x00\x00\xDC\n\x00#\x00"s,
         {"\xFF\xFEN\x00\x00\xDC"s, "\x00#\x00"s, ""},
         ConfigBufferLines},
        {"UTF-16 of an odd length reads as bytes", "\xFF\xFE#\x00\n"s, {"\xFF\xFE#\x00"s, ""}, ConfigBufferLines},
        {"last line without LF, no end mark", "a\nlast", {"a", "last", ""}, ConfigBufferLines},
        {"a CR that ends the file is a cut line end", "a\r\n#\r", {"a", "#"}, 2},
        {"# with more text is no end mark", "# \n#x\n##\n#\n", {"# ", "#x", "##", "#"}, 4},
        {"long line", std::string(100000, 'w') + "\n#\n", {std::string(100000, 'w'), "#"}, 2},
    };
    for (const ReadCase& c : cases) {
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", c.content);
        readConfigFile(rig.plugin->config, rig.plugin->log, FilePath::Config);
        EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Reading from Config successfully"}) << c.what;
        const auto& lines = rig.plugin->config.configLines;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.entries.size())),
                  c.entries)
            << c.what;
        EXPECT_EQ(rig.plugin->config.lineCount, c.lineCount) << c.what;
    }
}

TEST(ConfigReader, AnEmptyFileChangesNoEntryButCountsEveryStep)
{
    PluginRig rig;
    rig.plugin->config.configLines[0] = "kept";
    // The first and the last entry are both marked, to show that the steps counted over the whole
    // buffer store nothing.
    rig.plugin->config.configLines[ConfigBufferLines - 1] = "kept too";
    rig.writeFile("Config_QAV.txt", "");
    readConfigFile(rig.plugin->config, rig.plugin->log, FilePath::Config);
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Reading from Config successfully"});
    EXPECT_EQ(rig.plugin->config.configLines[0], "kept");
    EXPECT_EQ(rig.plugin->config.configLines[ConfigBufferLines - 1], "kept too");
    EXPECT_EQ(rig.plugin->config.lineCount, 430) << "the buffer's length, which the file format fixes";
}

TEST(ConfigReader, AMissingFileLogsTwoLinesAndKeepsTheBuffer)
{
    PluginRig rig;
    rig.plugin->config.configLines[3] = "kept";
    // Set to something other than 0 first, so that the 0 below can only come from the failed read.
    rig.plugin->config.lineCount = ExpectedConfigLength;
    readConfigFile(rig.plugin->config, rig.plugin->log, FilePath::Config);
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"E018 Reading from Config fails!", "E002 Storage not created!"}));
    EXPECT_EQ(rig.plugin->config.configLines[3], "kept");
    EXPECT_EQ(rig.plugin->config.lineCount, 0);
}

TEST(ConfigReader, LengthReportAfterAnEndMarkAtLine5)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    EXPECT_EQ(rig.plugin->config.lineCount, ExpectedConfigLength);

    std::vector<std::string> shortened = validConfigLines();
    // An end mark at index 5 makes six counted lines, 0 to 5. Index 6 still holds the "4" of the
    // first read, the button amount.
    shortened[5] = "#";
    rig.writeFile("Config_QAV.txt", joinLines(shortened, "\n"));
    rig.type("showConvert");  // a new read without emptying the buffer first
    rig.frame();
    EXPECT_EQ(rig.plugin->config.lineCount, 6);
    EXPECT_EQ(rig.plugin->config.configLines[5], "#");
    EXPECT_EQ(rig.plugin->config.configLines[6], "4") << "lines after the end mark keep the earlier read";

    rig.mark();
    rig.type("configLength");
    EXPECT_TRUE(rig.newLog().empty()) << "the report waits for the next frame";
    rig.frame();
    EXPECT_EQ(rig.newLog(),
              (std::vector<std::string>{"A001 ", "expected config length:", "427", "actual config length:", "6"}));
    rig.frame();
    EXPECT_TRUE(rig.newLog().empty()) << "one report per request";
}

// Without "initial" a shorter file leaves the later lines of the earlier read for
// the converter; "initial" empties the buffer so only the new lines count.
TEST(ConfigReader, AShorterRereadSeesEarlierLinesUnlessInitialEmptiesThem)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    rig.writeFile("Config_QAV.txt", "Other\n\n0\n");

    rig.type("showConvert");
    rig.frame();
    EXPECT_EQ(rig.plugin->config.configName, "Other");
    EXPECT_FALSE(rig.plugin->panel.switches.showCompanions);
    EXPECT_EQ(std::find(rig.log().begin(), rig.log().end(), "C100 Config conversion faulty"), rig.log().end());
    EXPECT_EQ(rig.plugin->config.configLines[26], "Slider 1");

    // The same short file now fails to convert, because the lines from 3 on are empty and no
    // longer filled by the first read.
    rig.type("initial");
    EXPECT_EQ(rig.plugin->config.configLines[0], "") << "initial empties every line at once";
    EXPECT_EQ(rig.plugin->config.configLines[ConfigBufferLines - 1], "");
    rig.frame();
    EXPECT_EQ(rig.plugin->config.configLines[26], "");
    EXPECT_NE(std::find(rig.log().begin(), rig.log().end(), "C100 Config conversion faulty"), rig.log().end());
}

// A failed open leaves the buffer as it was, so a new conversion without "initial" sees the old file.
TEST(ConfigReader, AMissingFileOnARereadLeavesTheOldLinesToConvert)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    rig.removeFile("Config_QAV.txt");
    rig.type("showConvert");
    rig.mark();
    rig.frame();
    const std::vector<std::string> log = rig.newLog();
    // Guards the iterators below, which reach up to the fifth line; a shorter log would make them
    // invalid.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(log.begin() + 2, log.begin() + 5),
        (std::vector<std::string>{"E018 Reading from Config fails!", "E002 Storage not created!", "line 0, Name: "}));
    // The conversion succeeds on the lines of the removed file, while lineCount is 0. The count
    // therefore cannot tell whether the buffer holds lines worth converting.
    EXPECT_NE(std::find(log.begin(), log.end(), "Config conversion successfully"), log.end());
    EXPECT_EQ(rig.plugin->config.lineCount, 0);
}
