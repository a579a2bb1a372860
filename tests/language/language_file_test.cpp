/*
 * Runs the plugin with various contents of language.txt and checks what reaches the label table,
 * the drawn panel and the log. Line n of the file supplies entry n - 1 of the table, so the tests
 * start from the default texts, replace lines by label index and write the result before the first
 * frame, which loads it. Later loads happen only when requested. Most checks compare whole frames
 * or whole logs, so an unexpected extra line or widget fails them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "language/label_table.h"
#include "language/language_file.h"
#include "plugin/version.h"
#include "plugin_rig.h"
#include "storage/file_paths.h"

using namespace qav;
using namespace qav_sim;

// Gives each test its own copy to edit; the order must stay that of the table, because a text's
// position alone decides which label it replaces.
static std::vector<std::string> defaultLanguageLines()
{
    return std::vector<std::string>(DefaultLabelTexts.begin(), DefaultLabelTexts.end());
}

// Everything the second frame draws, as kind and labels, and the log without its first two lines.
struct SecondFrameSeen {
    std::vector<std::string> widgets;
    std::vector<std::string> log;
};

// A null pointer means that no file is written, which differs from a pointer to an empty string:
// that one writes an empty file, and it loads successfully.
static SecondFrameSeen panelWithLanguageFile(const std::string* content)
{
    PluginRig rig;
    if (content != nullptr)
        rig.writeFile("language.txt", *content);
    rig.frame(2);
    SecondFrameSeen seen;
    for (const Widget& widget : rig.host.frameWidgets) {
        // Flattens a widget into one comparable string, the kind's number first: a row of kind 7
        // with labels A and B and an empty own label gives "7:|A|B". Flags and fractions are left
        // out, so they cannot make two frames differ.
        std::string shown = std::to_string(static_cast<int>(widget.kind)) + ":" + widget.label;
        for (const std::string& label : widget.labels)
            shown += "|" + label;
        seen.widgets.push_back(shown);
    }
    // Keeps the log from the first frame on; a caller that compares runs with different load
    // results skips the differing lines itself.
    seen.log = rig.log();
    return seen;
}

TEST(LanguageFile, DefaultTextsChangeNothingVisible)
{
    const SecondFrameSeen without = panelWithLanguageFile(nullptr);
    const std::string defaults = joinLines(defaultLanguageLines(), "\n");
    const SecondFrameSeen with = panelWithLanguageFile(&defaults);
    EXPECT_EQ(with.widgets, without.widgets);
    ASSERT_EQ(with.log.front(), "Reading from language successfully");
    // The runs differ only in how the load reports itself: one line on success, two (E019 and
    // E002) when the file is missing. Skipping one and two lines aligns the rest.
    EXPECT_EQ(std::vector<std::string>(with.log.begin() + 1, with.log.end()),
              std::vector<std::string>(without.log.begin() + 2, without.log.end()));
}

TEST(LanguageFile, AnEmptyFileEmptiesEveryTextWhileCodesRemain)
{
    PluginRig rig;
    rig.writeFile("language.txt", "");
    rig.frame(2);
    // Only texts from the table vanish. Codes with their blank, separators, "no name given" and
    // the command "PickPlayer" do not come from it and stay.
    const std::vector<std::string> expectedLog = {
        "Reading from language successfully",  // logged before the entries are replaced
        "<================================>",
        VersionLine,
        "E018 ",
        "E002 ",
        "C000 ",
        "",
        "C100 ",
        " ",
        "---------------------------",
        "no name given",
        "---------------------------",
        " ",
        "",
        "PickPlayer",
        "E001 ",
    };
    EXPECT_EQ(rig.log(), expectedLog);
    for (const char* heading : {"Controlls:", "Minilog:", "Presets:", "Selected:      ", "Loaded Preset: "})
        EXPECT_EQ(rig.findWidget(WidgetKind::Text, heading), nullptr) << heading;
    // The first button row in drawing order is the controls row; later rows must not overwrite the
    // pointer.
    const Widget* controls = nullptr;
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::ButtonRow && controls == nullptr)
            controls = &widget;
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->labels, std::vector<std::string>(4, ""));
    for (const std::string& entry : rig.plugin->labels.entries)
        EXPECT_EQ(entry, "");
}

// Every successful load replaces every entry from that file alone; a failed one keeps them.
TEST(LanguageFile, LoadLanguageRereadsAnEditedFile)
{
    PluginRig rig;
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelControls] = "Steuerung:";
    lines[LabelSelected] = "Selected:";
    lines[LabelStorageNotFound] = "Nicht gefunden!";
    rig.writeFile("language.txt", joinLines(lines, "\n"));
    rig.frame();
    EXPECT_EQ(rig.log().back(), "E001 Nicht gefunden!") << "a replaced message keeps its code";
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Steuerung:"), nullptr);
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Selected:"), nullptr) << "shown exactly, without the six blanks";

    // Just two lines, so every later entry must become empty, and the carriage returns must not
    // end up in the texts.
    rig.writeFile("language.txt", "Pause\r\nSpieler\r\n");
    rig.type("loadLanguage");
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Steuerung:"), nullptr) << "the reload waits for the next frame";
    rig.mark();
    rig.frame();
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Reading from language successfully"});
    EXPECT_EQ(rig.plugin->labels.entries[LabelPauseGame], "Pause");
    EXPECT_EQ(rig.plugin->labels.entries[LabelSelectPlayer], "Spieler");
    EXPECT_EQ(rig.plugin->labels.entries[LabelSelectActor], "") << "no text of the earlier load survives";
    EXPECT_EQ(rig.plugin->labels.entries[LabelControls], "");
    EXPECT_EQ(rig.findWidget(WidgetKind::Text, "Steuerung:"), nullptr);

    rig.removeFile("language.txt");
    rig.type("loadLanguage");
    rig.frame();
    // Both messages are bare codes because the two-line file had already emptied their texts, and
    // the failed load does not bring the defaults back.
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"E019 ", "E002 "})) << "the texts of the last load stay";
    EXPECT_EQ(rig.plugin->labels.entries[LabelSelectPlayer], "Spieler");
}

TEST(LanguageFile, MissingFileKeepsTheDefaults)
{
    PluginRig rig;
    rig.frame();
    const std::vector<std::string> log = rig.newLog();
    // The range below reaches two elements past the beginning, so a shorter log has to stop the
    // test here.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2),
              (std::vector<std::string>{"E019 Reading from language fails!", "E002 Storage not created!"}));
    EXPECT_EQ(rig.plugin->labels.entries[LabelControls], "Controlls:");
}

TEST(LanguageFile, LineEndsAndLinesPastTheTable)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 200; n++)
        lines.push_back("  text " + std::to_string(n) + " ");
    PluginRig rig;
    rig.writeFile("language.txt", joinLines(lines));
    readLanguageFile(openLanguageFile(FilePath::Language), rig.plugin->labels);
    // A copy is needed, since the second read overwrites the same table.
    const LabelTable crlf = rig.plugin->labels;
    rig.writeFile("language.txt", joinLines(lines, "\n"));
    readLanguageFile(openLanguageFile(FilePath::Language), rig.plugin->labels);
    EXPECT_EQ(rig.plugin->labels.entries, crlf.entries);
    EXPECT_EQ(crlf.entries[0], "  text 1 ") << "blanks are part of the text";
    // Line LabelCount fills the last entry; the lines after it are dropped without disturbing the
    // table.
    EXPECT_EQ(crlf.entries[LabelCount - 1], "  text " + std::to_string(LabelCount) + " ");
}

// A file saved as UTF-8 with a byte-order mark or as UTF-16 (either byte order, after its mark)
// gives the panel and the log of the same file in UTF-8: the mark never shows as "?".
TEST(LanguageFile, ByteOrderMarksReadAsTheUtf8File)
{
    std::vector<std::string> lines = defaultLanguageLines();
    lines[LabelPauseGame] = "Spiel pausieren";
    lines[LabelSelectPlayer] = "Spieler w\xC3\xA4hlen";
    // The four bytes encode U+1F3AE, which UTF-16 stores as D83C DFAE, so both halves must be
    // joined again to give the same UTF-8 text.
    lines[LabelControls] = "Steuerung \xF0\x9F\x8E\xAE:";  // a pair of surrogates in UTF-16
    const std::string utf8 = joinLines(lines);
    const SecondFrameSeen expected = panelWithLanguageFile(&utf8);
    // Ensures the comparisons below are not between two panels that both lack the text. It is the
    // file's first line, where a leftover mark would stick, and the "|" or ":" directly before it
    // shows that nothing precedes it.
    ASSERT_TRUE(std::any_of(expected.widgets.begin(), expected.widgets.end(), [](const std::string& widget) {
        return widget.find("|Spiel pausieren") != std::string::npos ||
               widget.find(":Spiel pausieren") != std::string::npos;
    }));
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 little-endian", savedAsUtf16(utf8, true)},
        {"UTF-16 big-endian", savedAsUtf16(utf8, false)},
    };
    for (const auto& c : cases) {
        const SecondFrameSeen seen = panelWithLanguageFile(&c.content);
        EXPECT_EQ(seen.widgets, expected.widgets) << c.what;
        EXPECT_EQ(seen.log, expected.log) << c.what;
    }
}
