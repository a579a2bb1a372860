// qav-config language: the defaults in order, and the check of a translation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "check/config_check.h"
#include "language/label_table.h"
#include "language/language_tool.h"
#include "plugin_rig.h"
#include "template/config_template.h"

using namespace qav;
using namespace qav_config;

namespace {

std::string writeLanguage(const GameFolder& folder, const std::vector<std::string>& lines, const char* end = "\r\n")
{
    std::string path = (folder.root / "language.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines, end);
    return path;
}

}  // namespace

TEST(LanguageTool, DefaultFileLoadsAsTheDefaults)
{
    // Written by the tool and loaded by the plugin, the file changes no text.
    PluginRig rig;
    rig.writeFile("language.txt", joinLines(defaultLanguageLines()));
    rig.frame();
    for (int id = 0; id < LabelCount; id++)
        EXPECT_EQ(rig.plugin->labels.entries[id], DefaultLabelTexts[id]) << "line " << id + 1;
    EXPECT_EQ(languageCheckStatus(checkLanguageFile((rig.folder.pluginFolder() / "language.txt").string())), 0);
}

TEST(LanguageTool, CheckCountsLinesAndNamesTheDifferences)
{
    GameFolder folder;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[26] = "Selected:";  // the six trailing blanks lost
    lines[0] = "Spiel anhalten";
    LanguageCheck check = checkLanguageFile(writeLanguage(folder, lines, "\n"));
    EXPECT_EQ(check.lineCount, LabelCount);
    EXPECT_EQ(languageCheckStatus(check), 0);
    ASSERT_EQ(check.differences.size(), 2u);
    EXPECT_EQ(check.differences[0].line, 1);
    EXPECT_EQ(check.differences[1].line, 27);
    EXPECT_EQ(check.differences[1].defaultText, "Selected:      ");

    // A line lost in the middle: a line too few, and every later line differs.
    lines = defaultLanguageLines();
    lines.erase(lines.begin() + 100);
    check = checkLanguageFile(writeLanguage(folder, lines));
    EXPECT_EQ(check.lineCount, LabelCount - 1);
    EXPECT_EQ(languageCheckStatus(check), 1);
    EXPECT_EQ(check.differences.front().line, 101);

    lines = defaultLanguageLines();
    lines.push_back("extra");
    check = checkLanguageFile(writeLanguage(folder, lines));
    EXPECT_EQ(check.lineCount, LabelCount + 1);
    EXPECT_TRUE(check.differences.empty());
    EXPECT_EQ(languageCheckStatus(check), 1);

    EXPECT_EQ(languageCheckStatus(checkLanguageFile((folder.root / "missing.txt").string())), 2);
    EXPECT_EQ(languageCheckStatus(checkLanguageFile(folder.root.string())), 2) << "a folder is no file";
}

// Texts the plugin takes but the panel cannot show as meant: a clean check means a working panel.
TEST(LanguageTool, TextsThatCannotShowAreNamedWithTheTextTheyReplace)
{
    const struct {
        int line;  // 1-based
        const char* text;
        const char* what;
    } cases[] = {
        {1, "", "is empty"},
        {25, "", "is empty"},
        {5, "Hautt\xF6ne", "is not UTF-8"},
        {16, "Steuerung:\r", "holds a control character"},
        {16, "Steu\terung:", "holds a control character"},
    };
    GameFolder folder;
    for (const auto& c : cases) {
        std::vector<std::string> lines = defaultLanguageLines();
        lines[c.line - 1] = c.text;
        const LanguageCheck check = checkLanguageFile(writeLanguage(folder, lines));
        ASSERT_EQ(check.problems.size(), 1u) << c.line;
        EXPECT_EQ(check.problems[0].place.line, c.line);
        EXPECT_EQ(check.problems[0].place.defaultText, DefaultLabelTexts[c.line - 1]);
        EXPECT_EQ(check.problems[0].what, c.what);
        EXPECT_EQ(languageCheckStatus(check), 1) << c.line;
    }
    // Translated texts in UTF-8 are fine, blanks alone too.
    std::vector<std::string> lines = defaultLanguageLines();
    lines[4] = "Hautt\xC3\xB6ne";
    lines[26] = "      ";
    EXPECT_EQ(languageCheckStatus(checkLanguageFile(writeLanguage(folder, lines))), 0);
}

// Texts that show, but not as meant, are warnings: the panel works.
TEST(LanguageTool, TextsThatShowOtherwiseThanMeantAreWarnings)
{
    const std::string tooLong(4091, 'x');  // 4,096 bytes after a code
    const struct {
        int line;  // 1-based
        std::string text;
        const char* what;  // the start of the warning, or "" for none
    } cases[] = {
        // Alike on the panel: the plugin tags one of the two, so both work.
        {13, "Safe 1", "is the label of line 10 too, so two widgets show the same text"},
        {14, "Safe 1", "is the label of line 10 too"},  // another place in another row
        {11, "Safe 1", "is the label of line 10 too"},  // the same row
        {9, "Skin tone", "is the label of line 5 too"},
        {25, "Pause game", "is the label of line 1 too"},
        {1, "Barrett", "is the label of the companion button \"Barrett\" too"},
        {4, "Sophia", "is the label of the companion button \"Sophia\" too"},
        {110, "Input", ""},        // the input box shows one caption at a time
        {16, "Pause game", ""},    // a heading is no widget
        {13, "Safe 1##load", ""},  // set apart on purpose
        {1, "##pause", "shows nothing"},
        {25, " ", "shows nothing"},
        {16, "##", ""},  // a heading shows its whole text
        // Cut in the minilog: by the longest line that really logs the text.
        {65, std::string(4095, 'x'), ""},  // "Game paused" is logged alone
        {65, std::string(4096, 'x'),
         "is too long for the minilog, which takes lines of at most 4095 bytes: logged alone (4096 bytes)"},
        {35, tooLong,
         "is too long for the minilog, which takes lines of at most 4095 bytes: logged as \"E001 \" + line 35 (4096 "
         "bytes)"},
        {79, std::string(4080, 'x'),
         "is too long for the minilog, which takes lines of at most 4095 bytes: logged as \"C012 \" + line 79 + line "
         "90 (4096 bytes)"},
        {79, std::string(4079, 'x'), ""},
        {100, std::string(4087, 'x'), ""},  // after "line " and a three-digit line: 4,095 bytes
        {100, std::string(4088, 'x'),
         "is too long for the minilog, which takes lines of at most 4095 bytes: logged as line 94 + a line number + "
         "line 100 (4096 bytes)"},
        {90, std::string(3572, 'x'), ""},  // C012 + "Config conversion aborted: " + it: 4,095 bytes
        {90, std::string(3584, 'x'),
         "is too long for the minilog, which takes lines of at most 4095 bytes: logged as line 90 + a console line of "
         "at least 512 bytes (4096 bytes)"},
        {31, std::string(5000, 'x'), ""},  // never shown
        // Characters the game's font lacks.
        {17, "Wybierz towarzysz\xC4\x99 (\xC5\x84)",
         "holds characters the game's font lacks: character 18: the game shows '?' for \xC4\x99 (U+0119); character "
         "21: the game shows '?' for \xC5\x84 (U+0144)"},
        {1, "Spiel anhalten \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xC3\xBF", ""},  // Latin-1 draws whole
        {1, "Pause##\xE2\x80\xA6", ""},                                       // not shown after ##
        {32, "\xD0\x96", ""},                                                 // never shown
        {60, "\xE2\x80\x9CSave\xE2\x80\x9D",
         "holds characters the game's font lacks: character 1: the game shows '?' for \xE2\x80\x9C (U+201C); character "
         "6"},
        {1, "\xEF\xBB\xBFSpiel", ""},  // the plugin drops the byte-order mark
        // The texts before the selected actor and the loaded slot stand one above the other.
        {27, "Selected:     ",
         "is shorter than line 28 \"Loaded Preset: \", so the name and the slot number after "
         "them stand 1 column apart"},
        {27, "Selected:        ",
         "is longer than line 28 \"Loaded Preset: \", so the name and the slot number "
         "after them stand 2 columns apart"},
        {27, "Gew\xC3\xA4hlt:       ", ""},  // as many characters, though not as many bytes
    };
    GameFolder folder;
    for (const auto& c : cases) {
        std::vector<std::string> lines = defaultLanguageLines();
        lines[c.line - 1] = c.text;
        const LanguageCheck check = checkLanguageFile(writeLanguage(folder, lines));
        std::string warnings;
        for (const LanguageLineProblem& warning : check.warnings)
            warnings += std::to_string(warning.place.line) + ": " + warning.what + "\n";
        if (*c.what == '\0') {
            EXPECT_EQ(warnings, "") << c.line;
            continue;
        }
        ASSERT_EQ(check.warnings.size(), 1u) << warnings;
        EXPECT_EQ(check.warnings[0].place.line, c.line);
        EXPECT_EQ(check.warnings[0].what.rfind(c.what, 0), 0u) << check.warnings[0].what;
        EXPECT_EQ(languageCheckStatus(check), 0) << c.line;
    }
}

// A file saved as UTF-16 that the plugin reads as bytes (without a byte-order mark, or not
// whole UTF-16) and an empty file are each one sentence.
TEST(LanguageTool, FileSavedAsUtf16OrEmptyIsOneSentence)
{
    GameFolder folder;
    std::string wide;
    for (char byte : joinLines(defaultLanguageLines()))
        wide += std::string{byte, '\0'};
    const struct {
        std::string content;
        std::string report;
    } cases[] = {
        {wide, "language.txt: saved as UTF-16, with a NUL byte next to every character, as in its first line: "
               "\"P\\x00a\\x00u\\x00s\\x00e\\x00 \\x00g\\x00a\\x00m\\x00e\\x00\\r\\x00\"; a NUL ends a text for "
               "the host, so the panel would show almost nothing of it: save the file as UTF-8 (in Notepad: Save as, "
               "Encoding UTF-8)\n"},
        {"\xFF\xFE" + wide + std::string("\x00\xDC", 2),  // a lone surrogate at the end
         "language.txt: saved as UTF-16, with a NUL byte next to every character, as in its first line: "
         "\"\\xFF\\xFEP\\x00a\\x00u\\x00s\\x00e\\x00 \\x00g\\x00a\\x00m\\x00e\\x00\\r\\x00\"; a NUL ends a text for "
         "the host, so the panel would show almost nothing of it: save the file as UTF-8 (in Notepad: Save as, "
         "Encoding UTF-8)\n"},
        {"", "language.txt: 0 lines: the file is empty, so every text of the panel and of the minilog would be "
             "empty; qav-config language -o writes the " +
                 std::to_string(LabelCount) + " default texts to translate from\n"},
    };
    for (const auto& c : cases) {
        const std::string path = (folder.root / "language.txt").string();
        std::ofstream(path, std::ios::binary) << c.content;
        const LanguageCheck check = checkLanguageFile(path);
        std::ostringstream report;
        printLanguageCheck(check, "language.txt", report);
        EXPECT_EQ(report.str(), c.report);
        EXPECT_EQ(languageCheckStatus(check), 1);
    }
}

// A file with a byte-order mark is checked as the plugin reads it: as the texts of the same
// file in UTF-8, with one warning that names how it was read.
TEST(LanguageTool, ByteOrderMarksAreReadAsThePluginReadsThem)
{
    GameFolder folder;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelPauseGame] = "Spiel pausieren";
    lines[LabelSelectPlayer] = "Spieler w\xC3\xA4hlen";
    const std::string utf8 = joinLines(lines);
    const std::string path = (folder.root / "language.txt").string();
    const auto report = [&](const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
        const LanguageCheck check = checkLanguageFile(path);
        std::ostringstream out;
        printLanguageCheck(check, "language.txt", out);
        EXPECT_EQ(languageCheckStatus(check), 0);
        return out.str();
    };
    const std::string plain = report(utf8);
    const std::string heading = "language.txt: " + std::to_string(LabelCount) + " lines, complete\n";
    ASSERT_EQ(plain.rfind(heading, 0), 0u) << plain;
    const struct {
        std::string content;
        const char* warning;
    } cases[] = {
        {"\xEF\xBB\xBF" + utf8, "starts with a UTF-8 byte-order mark, which the plugin drops"},
        {savedAsUtf16(utf8, true), "is read as UTF-16 (little-endian"},
        {savedAsUtf16(utf8, false), "is read as UTF-16 (big-endian"},
    };
    for (const auto& c : cases) {
        const std::string seen = report(c.content);
        const std::string warnings =
            "Warnings (the panel works, but these texts do not show as you may mean them):\n  the file " +
            std::string(c.warning);
        EXPECT_EQ(seen.rfind(heading + warnings, 0), 0u) << seen;
        EXPECT_EQ(seen.substr(seen.find('\n', heading.size() + warnings.size()) + 1), plain.substr(heading.size()))
            << "the same lines differ from the defaults";
    }
}

// With a configuration, a label that a shown caption equals looks like it on the panel.
TEST(LanguageTool, LabelEqualToACaptionOfTheConfiguration)
{
    PluginRig rig;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelSkinTone] = "Slider 1";
    lines[LabelInput] = "Button 2";  // the quick-morph row is a row of its own
    rig.writeFile("language.txt", joinLines(lines, "\n"));
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    const std::string languagePath = (rig.folder.pluginFolder() / "language.txt").string();
    LanguageCheck check = checkLanguageFile(languagePath);
    EXPECT_EQ(languageCheckStatus(check), 0);

    const ConfigCheck config = checkConfigFile((rig.folder.pluginFolder() / "Config_QAV.txt").string(), languagePath);
    findLabelsEqualToCaptions(config.panel.widgets, check);
    EXPECT_TRUE(check.problems.empty());
    ASSERT_EQ(check.warnings.size(), 2u);
    EXPECT_EQ(check.warnings[0].place.line, 5);
    EXPECT_EQ(check.warnings[0].what,
              "is slider 1's name on line 27 of the configuration too, so two widgets show the same text");
    EXPECT_EQ(check.warnings[1].place.line, 25);
    EXPECT_EQ(languageCheckStatus(check), 0) << "both widgets work";
}

// A row of buttons wider than its pane in the desktop window at its default size wraps there:
// named on its widest text of the file, with the window's figures, on the template's panel.
TEST(LanguageTool, ButtonRowsWiderThanTheirPane)
{
    const struct {
        LabelId label;
        std::string text;
        std::string what;  // the start of the warning, or "" for none
    } cases[] = {
        {LabelSave1, "Save the current look to slot 1",
         "is in the button row \"Save the current look to slot 1\", \"Safe 2\", \"Safe 3\", which needs 341 pixels "
         "and its pane has 319 in the simulator's desktop window at its default size"},
        {LabelSave1, std::string(27, 'x'), ""},  // 28 pixels narrower: the row fits
        {LabelResetAllMorphs, std::string(100, 'x'),
         "is in the button row \"Pause game\", \"Select player\", "
         "\"Select actor\", \"" +
             std::string(100, 'x') + "\", which needs 1001 pixels and its pane has 803"},
        {LabelResetAllMorphs, "Reset all morphs##a very long tag that does not show", ""},
    };
    GameFolder folder;
    for (const auto& c : cases) {
        std::vector<std::string> lines = defaultLanguageLines();
        lines[c.label] = c.text;
        const std::string path = writeLanguage(folder, lines);
        LanguageCheck check = checkLanguageFile(path);
        findRowsTooWide(templatePanel(path), check);
        if (c.what.empty()) {
            EXPECT_TRUE(check.warnings.empty()) << check.warnings[0].what;
            continue;
        }
        ASSERT_EQ(check.warnings.size(), 1u) << c.text;
        EXPECT_EQ(check.warnings[0].place.line, c.label + 1);
        EXPECT_EQ(check.warnings[0].what.rfind(c.what, 0), 0u) << check.warnings[0].what;
        EXPECT_EQ(languageCheckStatus(check), 0) << "a warning leaves the status";
    }
}

// The guide for translators names every line with its default text and what it is for.
TEST(LanguageTool, GuideExplainsEveryLineInOrder)
{
    std::ostringstream out;
    printLanguageGuide(out);
    std::istringstream guide(out.str());
    std::string heading, line, context;
    std::getline(guide, heading);
    int lines = 0;
    while (std::getline(guide, line) && std::getline(guide, context)) {
        lines++;
        EXPECT_EQ(line, "line " + std::to_string(lines) + ": \"" + DefaultLabelTexts[lines - 1] + "\"");
        EXPECT_GT(context.size(), 4u + 20u) << line;  // indented, and more than a word or two
    }
    EXPECT_EQ(lines, LabelCount);
    EXPECT_NE(out.str().find("line 10: \"Safe 1\"\n    Presets section, button: saves"), std::string::npos);
    EXPECT_NE(out.str().find("line 27: \"Selected:      \"\n"), std::string::npos) << "blanks kept";
}

// `check --language` names, after the panel, the faults in how the translation is saved and
// its warnings, and not its other faults.
TEST(LanguageTool, EncodingFindingsAndWarningsForTheConfigurationsReport)
{
    GameFolder folder;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelSelectActor] = "";  // a fault, but not of the encoding: language --check names it
    std::ostringstream none;
    EXPECT_FALSE(printLanguageFindings(checkLanguageFile(writeLanguage(folder, lines)), "language.txt", none));
    EXPECT_EQ(none.str(), "");

    lines[LabelMinilog] = "Minilog \xE2\x80\xA6";
    lines[LabelSave2] = "Safe 1";
    std::ostringstream out;
    EXPECT_FALSE(printLanguageFindings(checkLanguageFile(writeLanguage(folder, lines)), "language.txt", out));
    EXPECT_EQ(out.str(),
              "\nWarnings about language.txt (the panel works, but these texts do not show as you may mean "
              "them):\n  line 11 is the label of line 10 too, so two widgets show the same text: \"Safe 1\"  "
              "(in the place of \"Safe 2\")\n  line 24 holds characters the game's font lacks: character 9: "
              "the game shows '?' for \xE2\x80\xA6 (U+2026): \"Minilog \xE2\x80\xA6\"  (in the place of "
              "\"Minilog:\")\n");

    // Saved as Windows-1252, as UTF-8 with a byte-order mark, as UTF-16 with and without one.
    std::vector<std::string> ansi = defaultLanguageLines();
    ansi[LabelSelectPlayer] = "Spieler w\xE4hlen";
    std::string wide;
    for (char byte : joinLines(defaultLanguageLines()))
        wide += std::string{byte, '\0'};
    const std::string path = (folder.root / "language.txt").string();
    const struct {
        std::string content;
        int savedFaults;  // each line not UTF-8, or the UTF-16 start
        const char* report;
    } cases[] = {
        {joinLines(ansi), 1,
         "\nFaults in how language.txt is saved (as language --check names them):\n  line 2 is not UTF-8: "
         "\"Spieler w\\xE4hlen\"  (in the place of \"Select player\")\nThe host draws only UTF-8 text: save the file "
         "as UTF-8 (a file saved as Windows-1252 holds each accented letter as one byte that is not UTF-8).\n"},
        {wide, 1,
         "\nFaults in how language.txt is saved (as language --check names them):\nlanguage.txt: saved as UTF-16"},
        {"\xEF\xBB\xBF" + joinLines(defaultLanguageLines()), 0,
         "\nWarnings about language.txt (the panel works, but these texts do not show as you may mean them):\n  the "
         "file starts with a UTF-8 byte-order mark, which the plugin drops"},
        {savedAsUtf16(joinLines(defaultLanguageLines())), 0,
         "\nWarnings about language.txt (the panel works, but these texts do not show as you may mean them):\n  the "
         "file is read as UTF-16"},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.content;
        std::ostringstream report;
        const LanguageCheck check = checkLanguageFile(path);
        EXPECT_EQ(savedFaultCount(check), c.savedFaults) << c.report;
        EXPECT_EQ(printLanguageFindings(check, "language.txt", report), c.savedFaults > 0) << c.report;
        EXPECT_EQ(report.str().rfind(c.report, 0), 0u) << report.str();
    }
}
