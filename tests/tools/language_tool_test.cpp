// qav-config language: the defaults in order, and the check of a translation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config_check.h"
#include "config_template.h"
#include "language/label_table.h"
#include "language_tool.h"
#include "plugin_rig.h"

using namespace qav;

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
    rig.writeFile("language.txt", joinFileLines(defaultLanguageLines()));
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
    EXPECT_EQ(check.lineCount, 113);
    EXPECT_EQ(languageCheckStatus(check), 0);
    ASSERT_EQ(check.differences.size(), 2u);
    EXPECT_EQ(check.differences[0].line, 1);
    EXPECT_EQ(check.differences[1].line, 27);
    EXPECT_EQ(check.differences[1].defaultText, "Selected:      ");

    // A line lost in the middle: 112 lines, and every later line differs.
    lines = defaultLanguageLines();
    lines.erase(lines.begin() + 100);
    check = checkLanguageFile(writeLanguage(folder, lines));
    EXPECT_EQ(check.lineCount, 112);
    EXPECT_EQ(languageCheckStatus(check), 1);
    EXPECT_EQ(check.differences.front().line, 101);

    lines = defaultLanguageLines();
    lines.push_back("extra");
    check = checkLanguageFile(writeLanguage(folder, lines));
    EXPECT_EQ(check.lineCount, 114);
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
        {13, "Safe 1", "is the label of line 10 too, so two widgets show the same text"},
        {9, "Skin tone", "is the label of line 5 too, so two widgets show the same text"},
        {25, "Pause game", "is the label of line 1 too, so two widgets show the same text"},
        {1, "", "is empty"},
        {25, "", "is empty"},
        {5, "Hautt\xF6ne", "is not UTF-8"},
        {16, "Steuerung:\r", "holds a control character"},
        {16, "Steu\terung:", "holds a control character"},
        {1, "\xEF\xBB\xBFSpiel anhalten",
         "starts with a byte-order mark, which the panel draws as \"?\": save the file as UTF-8 without one"},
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
    // Within one row the host tells equal labels apart by their place.
    lines = defaultLanguageLines();
    lines[LabelSave2] = lines[LabelSave1];
    EXPECT_TRUE(checkLanguageFile(writeLanguage(folder, lines)).problems.empty());
}

// With a configuration, a label that a shown caption equals cannot show as meant either.
TEST(LanguageTool, LabelEqualToACaptionOfTheConfiguration)
{
    PluginRig rig;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelSkinTone] = "Slider 1";
    lines[LabelInput] = "Button 2";  // the quick-morph row is a row of its own
    rig.writeFile("language.txt", joinLines(lines));
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines()));
    const std::string languagePath = (rig.folder.pluginFolder() / "language.txt").string();
    LanguageCheck check = checkLanguageFile(languagePath);
    EXPECT_EQ(languageCheckStatus(check), 0);

    const ConfigCheck config = checkConfigFile((rig.folder.pluginFolder() / "Config_QAV.txt").string(), languagePath);
    findLabelsEqualToCaptions(config.panel.widgets, check);
    ASSERT_EQ(check.problems.size(), 2u);
    EXPECT_EQ(check.problems[0].place.line, 5);
    EXPECT_EQ(check.problems[0].what,
              "is slider 1's name on line 27 of the configuration too, so two widgets show the same text");
    EXPECT_EQ(check.problems[1].place.line, 25);
    EXPECT_EQ(languageCheckStatus(check), 1);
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
