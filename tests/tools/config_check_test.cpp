// qav-config check: every fault placed on its line, the silent mistakes warned
// about, and the panel described as the plugin leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "check/check_report.h"
#include "config/color_row_table.h"
#include "config_lines.h"
#include "language/label_table.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;
using namespace qav_config;

namespace {

struct LineEdit {
    int line;  // 0-based
    std::string text;
};

// Edits to the valid configuration, and the findings expected as "code@line " in order.
struct EditCase {
    std::vector<LineEdit> edits;
    std::string expected;
};

// A finding as faultPlaces and warningPlaces list it; `afterStop` marks a fault after the stop.
std::string at(const char* code, int line, bool afterStop = false)
{
    return std::string(code) + "@" + std::to_string(line) + (afterStop ? "+ " : " ");
}

// The line as a text editor numbers it, from 1.
std::string editorLine(int line) { return std::to_string(line + 1); }

std::vector<std::string> editedConfigLines(const std::vector<LineEdit>& edits)
{
    std::vector<std::string> lines = validConfigLines();
    for (const LineEdit& edit : edits)
        lines[edit.line] = edit.text;
    return lines;
}

// Writes the rig's valid configuration with the edits applied; `cut` keeps only that many lines.
std::string writeConfig(const GameFolder& folder, const std::vector<LineEdit>& edits, int cut = -1,
                        const char* end = "\n", const std::string& extra = {})
{
    std::vector<std::string> lines = editedConfigLines(edits);
    if (cut >= 0)
        lines.resize(cut);
    std::string path = (folder.root / "config.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines, end) << extra;
    return path;
}

// The edited configuration as the rig's plugin will read it, checked.
ConfigCheck checkRigConfig(const PluginRig& rig, const std::vector<LineEdit>& edits)
{
    rig.writeFile("Config_QAV.txt", joinLines(editedConfigLines(edits), "\n"));
    return checkConfigFile((rig.folder.pluginFolder() / "Config_QAV.txt").string());
}

// A fault the plugin reports only once the faults before it are fixed ends in "+".
std::string faultPlaces(const ConfigCheck& check, bool markAfterStop = true)
{
    std::string places;
    for (const Finding& found : check.faults)
        places += found.code + "@" + std::to_string(found.line) +
                  (found.section == FindingSection::AfterStop && markAfterStop ? "+ " : " ");
    return places;
}

std::string reportText(const ConfigCheck& check)
{
    std::ostringstream out;
    printConfigCheck(check, "config.txt", out);
    return out.str();
}

std::string warningPlaces(const ConfigCheck& check)
{
    std::string places;
    for (const Finding& found : check.warnings)
        places += found.code + "@" + std::to_string(found.line) + " ";
    return places;
}

}  // namespace

TEST(ConfigCheck, ValidFileIsCleanWithBothLineEnds)
{
    GameFolder folder;
    for (const char* end : {"\n", "\r\n"}) {
        const ConfigCheck check = checkConfigFile(writeConfig(folder, {}, -1, end));
        EXPECT_TRUE(check.readable);
        EXPECT_TRUE(check.converted);
        EXPECT_EQ(faultPlaces(check), "");
        EXPECT_EQ(warningPlaces(check), "");
        EXPECT_EQ(checkStatus(check), CheckClean);
    }
}

TEST(ConfigCheck, EachFaultIsPlacedOnItsLine)
{
    const EditCase cases[] = {
        {{{0, ""}}, "C000@0 "},
        {{{1, "x"}}, "C001@1 "},
        {{{2, "1 "}}, "C002@2 "},
        {{{3, "99999"}}, "C031@3 "},
        {{{3, "colours"}}, "C031@3 "},
        {{{4, "yes"}}, "C004@4 "},
        {{{5, "x"}}, "C005@5 "},
        {{{6, "four"}}, "C010@6 "},
        {{{7, "x"}}, "C010@7 "},
        {{{6, "four"}, {7, "x"}}, "C010@6 C010@7 "},
        {{{20, ""}}, "C011@20 "},
        {{{13, "x"}}, "C012@13 "},
        {{{24, "many"}}, "C013@24 "},
        {{{25, "x"}}, "C013@25 "},
        {{{24, "many"}, {25, "x"}}, "C013@24 C013@25 "},
        {{{sliderName(4), ""}}, at("C014", sliderName(4))},
        {{{sliderDivider(3), "ten"}}, at("C014", sliderDivider(3))},
        {{{sliderClosing(2), "x"}}, at("C015", sliderClosing(2))},
        {{{sliderClosing(SliderCount), "x"}}, at("C015", sliderClosing(SliderCount))},
        // After a fault the plugin runs only the separator tests; the checker goes on with the
        // later blocks, each on its own, as far as the reader took the file.
        {{{1, "x"}, {5, "x"}, {20, ""}}, "C001@1 C005@5 C011@20+ "},
        {{{0, ""}, {7, "x"}, {25, "x"}}, "C000@0 C010@7 C013@25 "},
        {{{10, "y"}, {sliderClosing(1), "z"}}, "C012@10 " + at("C015", sliderClosing(1), true)},
        {{{2, "2"},
          {3, "7"},
          {6, "x"},
          {13, "q"},
          {sliderName(4), ""},
          {sliderDivider(10), "ten"},
          {sliderClosing(SliderCount), "x"}},
         "C002@2 C031@3+ C010@6+ C012@13+ " + at("C014", sliderName(4), true) + at("C014", sliderDivider(10), true) +
             at("C015", sliderClosing(SliderCount), true)},
        {{{13, "x"}, {sliderName(2), "#"}}, "C012@13 "},  // slider 2's divider is past the end mark
    };
    GameFolder folder;
    for (const EditCase& c : cases) {
        const ConfigCheck check = checkConfigFile(writeConfig(folder, c.edits));
        EXPECT_EQ(faultPlaces(check), c.expected) << "first edit at line " << c.edits[0].line;
        EXPECT_EQ(checkStatus(check), CheckFaulty);
        EXPECT_FALSE(check.converted);
    }
}

TEST(ConfigCheck, FaultCarriesWhatTheLineHoldsAndThePluginsLines)
{
    GameFolder folder;
    const ConfigCheck check = checkConfigFile(writeConfig(folder, {{13, "oops"}}));
    ASSERT_EQ(check.faults.size(), 1u);
    const Finding& found = check.faults[0];
    EXPECT_EQ(found.what, "the separator closing button 2");
    EXPECT_EQ(found.holds, "\"oops\"");
    EXPECT_EQ(found.should, "an empty line");
    EXPECT_EQ(found.pluginLines, (std::vector<std::string>{"C012 Config conversion aborted: error near ", "MorphB2 "}));

    std::ostringstream report;
    printConfigCheck(check, "config.txt", report);
    EXPECT_NE(report.str().find("C012 at line 14 (the plugin's line 13): the separator closing button 2"),
              std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("Faults (the plugin takes no value after the first one, though it still tests that "
                                "lines 2, 6, 8 and 26 are empty, and closes with \"C100 Config conversion faulty\"):"),
              std::string::npos);

    // A stray CR (from a CR CR LF line end) is shown, not printed raw.
    const ConfigCheck stray = checkConfigFile(writeConfig(folder, {{1, "\r\r"}}));
    EXPECT_EQ(faultPlaces(stray), "C001@1 ");
    EXPECT_EQ(stray.faults[0].holds, "\"\\r\"");
}

// Fixing the faults the plugin reports brings up, as its next faults, exactly those the
// checker listed after the stop.
TEST(ConfigCheck, FaultsAfterTheStopAreThePluginsNextOnes)
{
    std::vector<LineEdit> edits = {{1, "x"},
                                   {3, "7"},
                                   {13, "q"},
                                   {sliderName(4), ""},
                                   {sliderDivider(10), "ten"},
                                   {sliderClosing(SliderCount), "x"}};
    const std::vector<std::string> valid = validConfigLines();
    GameFolder folder;
    ConfigCheck check = checkConfigFile(writeConfig(folder, edits));
    EXPECT_EQ(faultPlaces(check), "C001@1 C031@3+ C012@13+ " + at("C014", sliderName(4), true) +
                                      at("C014", sliderDivider(10), true) +
                                      at("C015", sliderClosing(SliderCount), true));
    for (int round = 0; !check.faults.empty() && round < 6; round++) {
        std::string later;
        for (const Finding& found : check.faults) {
            if (found.section == FindingSection::AfterStop)
                later += found.code + "@" + std::to_string(found.line) + " ";
            else
                edits.push_back({found.line, valid[static_cast<size_t>(found.line)]});
        }
        check = checkConfigFile(writeConfig(folder, edits));
        EXPECT_EQ(faultPlaces(check, false), later) << "round " << round;
    }
    EXPECT_TRUE(check.converted);
}

// The example's two faults in one run, the second marked as found after the stop; the exit
// status is the plugin's.
TEST(ConfigCheck, ReportListsTheFaultsAfterTheStop)
{
    GameFolder folder;
    const ConfigCheck check = checkConfigFile(writeConfig(folder, {{10, "y"}, {sliderClosing(1), "z"}}));
    EXPECT_EQ(checkStatus(check), CheckFaulty);
    const std::string text = reportText(check);
    EXPECT_NE(text.find("config.txt: faulty, 2 faults, 0 warnings\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nFaults after the stop (the plugin takes no value from line 11 on, so it reports each of "
                        "these only once the faults before it are fixed):\n"
                        "  C015 at line " +
                        editorLine(sliderClosing(1)) + " (the plugin's line " + std::to_string(sliderClosing(1)) +
                        "): the separator closing slider 1\n"
                        "      holds:  \"z\"\n"
                        "      should: an empty line\n"
                        "      plugin: C015 Config conversion aborted: error near \n"
                        "      plugin: MorphS1 \n"),
              std::string::npos)
        << text;
}

// A line lost moves every later block: the faults after the stop point at the file's length.
TEST(ConfigCheck, FaultsAfterTheStopOfAMovedFileSayWhy)
{
    std::vector<std::string> lines = validConfigLines();
    lines.erase(lines.begin() + sliderName(2));
    GameFolder folder;
    const std::string path = (folder.root / "moved.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines, "\n");
    const ConfigCheck check = checkConfigFile(path);
    EXPECT_EQ(check.faults.front().code + "@" + std::to_string(check.faults.front().line),
              "C014@" + std::to_string(sliderDivider(2)));
    EXPECT_GT(check.faults.size(), 100u);
    EXPECT_NE(reportText(check).find("fixed; the file is not " + std::to_string(ExpectedConfigLength) +
                                     " lines long, and a line too few or too many moves "
                                     "every block after it, so fix that first):\n"),
              std::string::npos);
}

TEST(ConfigCheck, NameOfOnlyHashEndsTheReadingAndIsExplained)
{
    GameFolder folder;
    const ConfigCheck check = checkConfigFile(writeConfig(folder, {{sliderName(2), "#"}}));
    // Slider 2 is named "#": its morph and divider are never read.
    EXPECT_EQ(faultPlaces(check), at("C014", sliderDivider(2)));
    EXPECT_EQ(check.faults[0].holds, "nothing: the reading stops at the # on line " + editorLine(sliderName(2)));
    EXPECT_EQ(warningPlaces(check), at("short-file", sliderName(2)));
}

TEST(ConfigCheck, SilentMistakesAreWarnedAboutOnTheirLines)
{
    const EditCase cases[] = {
        // A hidden control's morph without its blank sends nothing yet; a shown one's is a fault.
        {{{21, "MorphB5"}}, "morph-blank@21 "},
        {{{sliderMorph(44), ""}}, at("morph-blank", sliderMorph(44))},
        {{{9, "-"}}, "placeholder-morph@9 "},  // sends "ApplyChargenMorph -1"
        {{{sliderMorph(1), "-"}}, at("placeholder-morph", sliderMorph(1))},
        {{{21, "-"}}, ""},               // button 5 is not shown
        {{{sliderMorph(44), "-"}}, ""},  // nor is slider 44
        {{{sliderDivider(1), "0"}}, at("divider-range", sliderDivider(1))},
        {{{sliderDivider(2), "11"}}, at("divider-range", sliderDivider(2))},
        {{{sliderDivider(1), "-3"}}, at("divider-range", sliderDivider(1))},
        {{{6, "-1"}}, "amount-range@6 "},
        {{{24, "-2"}}, "amount-range@24 "},
        {{{6, "6"}}, "A003@6 "},
        {{{24, "101"}}, "A004@24 "},
        {{{24, "100"}}, ""},
        {{{2, "0"}, {3, "100000"}, {6, "0"}, {24, "0"}}, "A002@-1 "},
        {{{3, " " + std::to_string(HighestColorConfiguration) + " all rows"}}, "number-text@3 "},
        {{{6, "4 buttons"}}, "number-text@6 "},
        {{{sliderDivider(1), "+10"}}, ""},
        {{{0, "\xEF\xBB\xBFTest config"}}, "byte-order-mark@-1 "},
        // Texts the host draws or sends: UTF-8, without control bytes.
        {{{0, "M\xC3\xA2"
              "choire"},
          {8, "\xC3\x84rmel"},
          {sliderMorph(1), "Morph\xC3\xA9 "}},
         ""},
        {{{0, "M\xE2"
              "choire"}},
         "not-utf8@0 "},
        {{{8, "\xC4rmel"}}, "not-utf8@8 "},
        {{{sliderMorph(1), "Morph\xE9 "}}, at("not-utf8", sliderMorph(1))},
        {{{sliderName(44), "\xC4rmel"}}, ""},  // slider 44 is not shown
        {{{0, "Test\tconfig"}}, "control-character@0 "},
        {{{8, "Button 1\r\r"}}, "control-character@8 "},  // a CR CR LF line end keeps one CR
        // The game's font draws U+0020 to U+00FF; the morph is not drawn.
        {{{sliderName(1), "Suwak \xC5\x82"}}, at("outside-font", sliderName(1))},
        {{{0, "Twarze \xE2\x80\xA6"}, {sliderMorph(1), "Morph\xC5\x82 "}}, "outside-font@0 "},
        {{{sliderName(1), "Slider##\xC5\x82"}}, ""},  // not shown after ##
        // Cut in the minilog: the name and captions are logged alone, a morph after "error near "
        // in a console line too long to send.
        {{{0, std::string(4095, 'n')}}, ""},
        {{{0, std::string(4096, 'n')}}, "cut-in-log@0 "},
        {{{sliderName(1), std::string(4096, 's')}}, at("cut-in-log", sliderName(1))},
    };
    GameFolder folder;
    for (const EditCase& c : cases) {
        const ConfigCheck check = checkConfigFile(writeConfig(folder, c.edits));
        EXPECT_EQ(faultPlaces(check), "") << "edit at line " << c.edits[0].line;
        EXPECT_EQ(warningPlaces(check), c.expected) << "edit at line " << c.edits[0].line;
        EXPECT_EQ(checkStatus(check), CheckClean);
    }
}

// Widgets with the same whole label look alike, though the plugin keeps them apart; a
// caption that shows nothing is named too. Only what the panel shows counts.
TEST(ConfigCheck, LabelsEqualAcrossWidgetsAreWarnedAbout)
{
    const EditCase cases[] = {
        {{{sliderName(2), "Slider 1"}}, at("same-label", sliderName(2))},
        {{{sliderName(2), "Slider 1"}, {sliderName(3), "Slider 1"}},
         at("same-label", sliderName(2)) + at("same-label", sliderName(3))},
        {{{sliderName(2), "Slider 1##2"}}, ""},                              // shown the same, told apart
        {{{sliderName(43), "Slider 1"}}, at("same-label", sliderName(43))},  // slider 43, the last shown
        {{{sliderName(44), "Slider 1"}}, ""},                                // slider 44
        {{{11, "Button 1"}}, "same-label@11 "},                              // one row: both work, but look alike
        {{{8, "Barrett"}}, "same-label@8 "},
        {{{8, "Barrett##1"}}, ""},
        {{{8, "##y"}}, "shows-nothing@8 "},
        {{{8, "###z"}}, "shows-nothing@8 "},
        {{{sliderName(1), " "}}, at("shows-nothing", sliderName(1))},
        {{{sliderName(1), " "}, {sliderName(2), " "}},
         at("shows-nothing", sliderName(1)) + at("shows-nothing", sliderName(2))},
        {{{sliderName(1), "Button 1"}}, at("same-label", sliderName(1))},
        {{{sliderName(1), "Skin tone"}}, at("same-label", sliderName(1))},
        {{{sliderName(1), "Skin tone"}, {3, "101111"}}, ""},           // the skin tone row hidden
        {{{sliderName(1), "-##1"}}, at("same-label", sliderName(1))},  // the skin tone row's step button
        {{{sliderName(1), "+##5"}}, at("same-label", sliderName(1))},
        {{{sliderName(1), "-##6"}}, ""},
        {{{8, "Pause game"}}, "same-label@8 "},
        {{{8, "Select actor"}}, "same-label@8 "},
        {{{8, "Select actor"}, {2, "0"}}, ""},  // no companion selection, no such button
        {{{8, "Sarah"}}, "same-label@8 "},
        {{{sliderName(1), "Sarah"}, {2, "0"}}, ""},
        {{{sliderName(1), "Input"}}, at("same-label", sliderName(1))},
        {{{sliderName(1), "Input"}, {4, "0"}}, ""},
        {{{8, "Safe 1"}}, "same-label@8 "},
        {{{8, "Load 3"}, {sliderName(1), "Load 3"}}, "same-label@8 " + at("same-label", sliderName(1))},
    };
    GameFolder folder;
    for (const EditCase& c : cases) {
        const ConfigCheck check = checkConfigFile(writeConfig(folder, c.edits));
        EXPECT_EQ(warningPlaces(check), c.expected) << c.edits[0].text;
        EXPECT_EQ(checkStatus(check), CheckClean);
    }

    // Each is told which widget has its label: the earlier of two from the file, or the panel's own.
    const ConfigCheck check = checkConfigFile(writeConfig(folder, {{sliderName(2), "Slider 1"}, {8, "-##2"}}));
    ASSERT_EQ(check.warnings.size(), 2u);
    EXPECT_NE(check.warnings[0].should.find("the hair row's \"-\" button (\"-##2\")"), std::string::npos);
    EXPECT_NE(check.warnings[1].should.find("slider 1's name on line " + editorLine(sliderName(1))), std::string::npos);
    EXPECT_NE(check.warnings[1].should.find("both work"), std::string::npos);
}

// The checker's widgets are those the panel draws, in its order: the same labels, each
// button row kept together.
TEST(ConfigCheck, WidgetsAreThoseThePanelDraws)
{
    const std::vector<LineEdit> cases[] = {
        {},
        {{2, "0"}, {3, "101001"}, {4, "0"}, {6, "5"}, {24, "2"}},
        {{6, "0"}, {24, "12"}, {sliderName(10), ""}},  // a fault: sliders 10 to 12 keep their default names
    };
    for (const std::vector<LineEdit>& edits : cases) {
        PluginRig rig;
        const ConfigCheck check = checkRigConfig(rig, edits);
        rig.frame();

        // A row's labels each end in "|"; a widget of its own has no "|".
        std::vector<std::string> drawn;
        for (const Widget& widget : rig.host.frameWidgets) {
            if (widget.kind == WidgetKind::Button || widget.kind == WidgetKind::IntSlider ||
                widget.kind == WidgetKind::InputText)
                drawn.push_back(widget.label);
            if (widget.kind == WidgetKind::ButtonRow)
                drawn.push_back(joinLines(widget.labels, "|"));
        }
        std::vector<std::string> known;
        int lastRow = -1;
        for (const PanelWidget& widget : check.panel.widgets) {
            if (widget.row < 0 || widget.row != lastRow)
                known.emplace_back();
            known.back() += widget.label + (widget.row >= 0 ? "|" : "");
            lastRow = widget.row;
        }
        EXPECT_EQ(known, drawn);
    }
}

// The checker's limit is the host's: a morph that the check passes goes out whole when its
// button is pressed or its slider moved; one byte more is a fault, and the plugin sends nothing.
TEST(ConfigCheck, MorphTooLongForTheConsoleIsAFault)
{
    // clang-format off
    const EditCase cases[] = {
        // "ApplyChargenMorph " + morph + "1" for a button, + "0.1" to "0.9" for a slider.
        {{{9, std::string(491, 'B') + " "}, {sliderMorph(1), std::string(489, 'S') + " "}}, ""},
        {{{9, std::string(492, 'B') + " "}}, "line-too-long@9 "},
        {{{sliderMorph(1), std::string(490, 'S') + " "}}, at("line-too-long", sliderMorph(1))},
        {{{21, std::string(600, 'B') + " "}, {sliderMorph(44), std::string(600, 'S') + " "}}, ""},  // button 5 and slider 44 not shown
        {{{sliderMorph(1), std::string(490, 'S') + " "}, {sliderDivider(1), "x"}},
         at("C014", sliderDivider(1)) + at("line-too-long", sliderMorph(1))},  // taken before its divider
    };
    // clang-format on
    for (const EditCase& c : cases) {
        PluginRig rig;
        const ConfigCheck check = checkRigConfig(rig, c.edits);
        EXPECT_EQ(faultPlaces(check), c.expected);
        EXPECT_EQ(checkStatus(check), !c.expected.empty() ? CheckFaulty : CheckClean) << c.expected;

        rig.frame();
        rig.mark();
        rig.press("Button 1");
        rig.slide("Slider 1", 50);
        const auto tooLong = std::count_if(check.faults.begin(), check.faults.end(),
                                           [](const Finding& found) { return found.code == "line-too-long"; });
        EXPECT_EQ(rig.newConsole().size(), 2u - static_cast<size_t>(tooLong)) << c.expected;
    }

    // The plugin converts such a file: the report keeps the checker's faults apart from its codes.
    GameFolder folder;
    std::ostringstream report;
    printConfigCheck(checkConfigFile(writeConfig(folder, {{9, std::string(492, 'B') + " "}})), "config.txt", report);
    EXPECT_NE(
        report.str().find("cannot work):\n  line-too-long at line 10 (the plugin's line 9): the morph of button 1"),
        std::string::npos)
        << report.str();
}

TEST(ConfigCheck, FileShapeMistakes)
{
    GameFolder folder;
    // Text after the end mark.
    EXPECT_EQ(warningPlaces(checkConfigFile(writeConfig(folder, {}, -1, "\n", "\nnotes\n"))),
              "after-end-mark@" + std::to_string(ExpectedConfigLength + 1) + " ");
    // No end mark: the file is otherwise complete.
    EXPECT_EQ(warningPlaces(checkConfigFile(writeConfig(folder, {}, ConfigLine::EndMark))),
              "no-end-mark@-1 short-file@-1 ");
    // Cut short before the divider of slider 69: its missing divider is the fault.
    const ConfigCheck cut = checkConfigFile(writeConfig(folder, {}, sliderDivider(69)));
    EXPECT_EQ(faultPlaces(cut), at("C014", sliderDivider(69)));
    EXPECT_EQ(cut.faults[0].holds, "nothing: the file ends after line " + std::to_string(sliderDivider(69)));
    EXPECT_EQ(warningPlaces(cut), "no-end-mark@-1 short-file@-1 ");
    // Lines added before the end mark are never read.
    std::vector<std::string> lines = validConfigLines();
    lines.insert(lines.end() - 1, "extra");
    const std::string path = (folder.root / "long.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines, "\n");
    EXPECT_EQ(warningPlaces(checkConfigFile(path)), "long-file@" + std::to_string(ConfigLine::EndMark) + " ");
}

// The checker reads what the plugin reads: the lines after those are only counted, and a long
// line is shown cut, with its length.
TEST(ConfigCheck, HugeFilesAreCountedAndLongLinesCut)
{
    GameFolder folder;
    std::string lots;
    for (int i = 0; i < 100000; i++)
        lots += "notes\n";
    EXPECT_EQ(warningPlaces(checkConfigFile(writeConfig(folder, {}, -1, "\n", lots))),
              "after-end-mark@" + std::to_string(ExpectedConfigLength) + " ");

    std::vector<std::string> lines(5000, "x");
    const std::string path = (folder.root / "no-end.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines, "\n");
    const ConfigCheck noEnd = checkConfigFile(path);
    ASSERT_EQ(warningPlaces(noEnd), "no-end-mark@-1 ");
    EXPECT_EQ(noEnd.warnings[0].holds,
              "no line holding only # among the first " + std::to_string(ConfigBufferLines) + " lines");

    const ConfigCheck longLine = checkConfigFile(writeConfig(folder, {{1, std::string(600, 'x')}}));
    ASSERT_EQ(faultPlaces(longLine), "C001@1 ");
    EXPECT_EQ(longLine.faults[0].holds, "\"" + std::string(512, 'x') + "...\" (600 bytes)");
}

// A first line too long to hold twice is read by the plugin cut, and by the checker whole, in
// pieces: what the report says of it is what it says of a short line, from every byte.
TEST(ConfigCheck, HugeFirstLineIsReadWholeInPieces)
{
    GameFolder folder;
    const std::string huge(200000, 'N');
    const struct {
        std::string name;
        const char* end;
        const char* expected;
    } cases[] = {
        {huge, "\r\n", "cut-in-log@0 "},
        {"\xEF\xBB\xBF" + huge + "\xC5\x82", "\n", "byte-order-mark@-1 outside-font@0 cut-in-log@0 "},
        {huge + "\xE9", "\r\n", "not-utf8@0 cut-in-log@0 "},
        {huge + "\t", "\n", "control-character@0 cut-in-log@0 "},
    };
    for (const auto& c : cases) {
        const ConfigCheck check = checkConfigFile(writeConfig(folder, {{0, c.name}}, -1, c.end));
        EXPECT_EQ(faultPlaces(check), "");
        EXPECT_EQ(warningPlaces(check), c.expected);
        const auto first = std::find_if(check.warnings.begin(), check.warnings.end(),
                                        [](const Finding& found) { return found.line == 0; });
        ASSERT_NE(first, check.warnings.end());
        const size_t mark = c.name.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // the plugin drops it
        EXPECT_NE(first->holds.find("(" + std::to_string(c.name.size() - mark) + " bytes)"), std::string::npos)
            << first->holds.substr(520);
    }
    const ConfigCheck polish = checkConfigFile(writeConfig(folder, {{0, "\xEF\xBB\xBF" + huge + "\xC5\x82"}}));
    EXPECT_NE(polish.warnings[1].should.find("character 200001: the game shows '?' for \xC5\x82 (U+0142)"),
              std::string::npos);
    EXPECT_EQ(polish.panel.name.substr(3, 100), huge.substr(0, 100));
}

// A file saved as UTF-16 that the plugin reads as bytes (without a byte-order mark) or with
// CR-only line ends gives one fault that says so; the plugin's own faults follow, and nothing
// that comes only from the wrong saving. With its mark, the plugin reads UTF-16 as the texts
// of the UTF-8 file, and a warning says so.
TEST(ConfigCheck, FileSavedTheWrongWayIsOneFault)
{
    const std::string text = joinLines(validConfigLines());
    const auto utf16 = [&](bool littleEndian, const std::string& mark) {
        std::string wide = mark;
        for (char byte : text)
            wide += littleEndian ? std::string{byte, '\0'} : std::string{'\0', byte};
        return wide;
    };
    const struct {
        std::string content;
        const char* faults;
        const char* warnings;
    } cases[] = {
        {utf16(true, ""), "utf-16@-1 C001@1 C005@5 C010@7 C013@25 ", ""},
        {utf16(true, "\xFF\xFE") + std::string(1, '\0'), "utf-16@-1 C001@1 C005@5 C010@7 C013@25 ",
         ""},  // not whole UTF-16
        {savedAsUtf16(text, true), "", "utf-16@-1 "},
        {savedAsUtf16(text, false), "", "utf-16@-1 "},
        {joinLines(validConfigLines(), "\r"), "cr-line-ends@-1 C002@2 ", ""},  // last: read again below
    };
    GameFolder folder;
    const std::string path = (folder.root / "saved.txt").string();
    const ConfigCheck plain = checkConfigFile(writeConfig(folder, {}));
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.content;
        const ConfigCheck check = checkConfigFile(path);
        EXPECT_EQ(faultPlaces(check), c.faults);
        EXPECT_EQ(warningPlaces(check), c.warnings);
        EXPECT_EQ(checkStatus(check), *c.faults == '\0' ? CheckClean : CheckFaulty);
        if (*c.faults == '\0') {
            EXPECT_EQ(check.panel.buttons.size(), plain.panel.buttons.size());
            EXPECT_EQ(check.panel.sliders.size(), plain.panel.sliders.size());
            EXPECT_EQ(check.panel.name, plain.panel.name);
        }
    }
    const ConfigCheck crOnly = checkConfigFile(path);
    EXPECT_EQ(crOnly.faults[1].holds,
              "nothing: the lines end in CR alone, so the plugin reads the whole file as line 1");
    EXPECT_NE(reportText(crOnly).find("  cr-line-ends in the whole file: the file's line ends are CRs alone\n"),
              std::string::npos);
}

// A control character in a shown morph goes into the console line, a NUL cuts it there: the
// checker says what the plugin sends.
TEST(ConfigCheck, ControlCharacterInAMorphIsAFault)
{
    const EditCase cases[] = {
        {{{9, "JawWide \r\r"}}, "control-character@9 "},  // a CR CR LF line end keeps one CR
        {{{sliderMorph(1), "Cheek\tBones "}}, at("control-character", sliderMorph(1))},
        {{{9, std::string("Jaw\rWide\0 ", 10)}}, "control-character@9 nul-byte@9 "},
        {{{21, "x\r "}, {sliderMorph(44), "x\t "}}, ""},  // button 5 and slider 44 are not shown
    };
    for (const EditCase& c : cases) {
        PluginRig rig;
        const ConfigCheck check = checkRigConfig(rig, c.edits);
        EXPECT_EQ(faultPlaces(check), c.expected);
        EXPECT_EQ(checkStatus(check), !c.expected.empty() ? CheckFaulty : CheckClean) << c.expected;
    }
    PluginRig rig;
    const ConfigCheck check = checkRigConfig(rig, {{9, "JawWide \r\r"}});
    ASSERT_FALSE(check.faults.empty());
    EXPECT_NE(check.faults[0].should.find("the plugin sends \"ApplyChargenMorph JawWide \\r1\""), std::string::npos)
        << check.faults[0].should;
    rig.frame();
    rig.mark();
    rig.press("Button 1");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph JawWide \r1"});
}

// The plugin writes a control's value right after its morph, so a morph that lost its
// trailing blank (to an editor that trims them) sends a morph the game does not know.
TEST(ConfigCheck, ShownMorphWithoutItsBlankIsAFaultQuotingTheLineSent)
{
    const EditCase cases[] = {
        {{{9, "MorphB1"}}, "morph-blank@9 "},
        {{{sliderMorph(1), ""}}, at("morph-blank", sliderMorph(1))},
        {{{sliderMorph(1), "MorphS1"}, {sliderDivider(1), "x"}},
         at("C014", sliderDivider(1)) + at("morph-blank", sliderMorph(1))},  // taken before its divider
        {{{9, "-"}, {21, "MorphB5"}, {sliderMorph(44), "MorphS44"}}, ""},    // the placeholder, and hidden controls
        {{{9, "JawWide\t"}}, "control-character@9 "},                        // which quotes the line sent already
        {{{9, std::string("Jaw\0Wide", 8)}}, "nul-byte@9 "},                 // the value is never sent
    };
    for (const EditCase& c : cases) {
        PluginRig rig;
        const ConfigCheck check = checkRigConfig(rig, c.edits);
        EXPECT_EQ(faultPlaces(check), c.expected) << c.edits[0].text;
        EXPECT_EQ(checkStatus(check), !c.expected.empty() ? CheckFaulty : CheckClean) << c.expected;
    }

    // Every trailing blank trimmed, as `sed 's/ \r$/\r/'` does: each shown control is named,
    // with the line the plugin sends, and the plugin sends it.
    std::vector<LineEdit> trimmed;
    const std::vector<std::string> lines = validConfigLines();
    for (size_t line = 0; line < lines.size(); line++)
        if (!lines[line].empty() && lines[line].back() == ' ')
            trimmed.push_back({static_cast<int>(line), lines[line].substr(0, lines[line].size() - 1)});
    PluginRig rig;
    const ConfigCheck check = checkRigConfig(rig, trimmed);
    EXPECT_EQ(checkStatus(check), CheckFaulty);
    EXPECT_EQ(std::count_if(check.faults.begin(), check.faults.end(),
                            [](const Finding& found) { return found.code == "morph-blank"; }),
              4 + 43);
    EXPECT_EQ(std::count_if(check.warnings.begin(), check.warnings.end(),
                            [](const Finding& found) { return found.code == "morph-blank"; }),
              1 + 57);  // button 5 and sliders 44 to 100 are hidden
    const std::string report = reportText(check);
    EXPECT_NE(report.find("cannot work):\n  morph-blank at line 10 (the plugin's line 9): the morph of button 1\n"
                          "      holds:  \"MorphB1\"\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("so the plugin sends \"ApplyChargenMorph MorphB11\", and the game knows no morph"),
              std::string::npos);
    EXPECT_NE(report.find("so the plugin sends \"ApplyChargenMorph MorphS10.1\""), std::string::npos);
    rig.frame();
    rig.mark();
    rig.press("Button 1");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph MorphB11"});
}

TEST(ConfigCheck, NulInAMorphIsAFault)
{
    PluginRig rig;
    const ConfigCheck check = checkRigConfig(rig, {{9, std::string("Jaw\0Wide ", 9)}, {21, std::string("x\0 ", 3)}});
    EXPECT_EQ(faultPlaces(check), "nul-byte@9 ");  // button 5 is not shown
    EXPECT_EQ(warningPlaces(check), "");
    ASSERT_FALSE(check.faults.empty());
    EXPECT_NE(check.faults[0].should.find("the plugin sends \"ApplyChargenMorph Jaw\""), std::string::npos);

    rig.frame();
    rig.mark();
    rig.press("Button 1");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph Jaw"});
}

// A translation checked with the configuration: the panel's own labels in its texts.
TEST(ConfigCheck, LanguageFileGivesThePanelsLabels)
{
    PluginRig rig;
    std::vector<std::string> language(DefaultLabelTexts.begin(), DefaultLabelTexts.end());
    language[LabelSkinTone] = "Slider 1";
    rig.writeFile("language.txt", joinLines(language, "\n"));
    const std::string languagePath = (rig.folder.pluginFolder() / "language.txt").string();
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    const std::string configPath = (rig.folder.pluginFolder() / "Config_QAV.txt").string();

    EXPECT_EQ(warningPlaces(checkConfigFile(configPath)), "");
    const ConfigCheck check = checkConfigFile(configPath, languagePath);
    ASSERT_EQ(warningPlaces(check), "same-label@26 ");
    EXPECT_NE(check.warnings[0].should.find("the skin tone row's slider \"Slider 1\" (line 5 of the language file)"),
              std::string::npos);
    EXPECT_EQ(checkStatus(check), CheckClean);
}

// The check draws the plugin's panel in the folder it runs in: a game folder's language file
// does not replace the default texts unless it is given, and the player's values are read,
// never written.
TEST(ConfigCheck, ReadsOnlyTheFilesItIsGiven)
{
    PluginRig rig;
    std::vector<std::string> language(DefaultLabelTexts.begin(), DefaultLabelTexts.end());
    language[LabelSkinTone] = "Slider 1";
    rig.writeFile("language.txt", joinLines(language, "\n"));
    rig.writeFile("Save_QAV.txt", valueFileText(uniformValues(1)));
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    const auto folderState = [&] {
        std::string state;
        for (const auto& entry : std::filesystem::directory_iterator(rig.folder.pluginFolder()))
            state += entry.path().filename().string() + "=" + rig.readFile(entry.path().filename().string()) + "|";
        return state;
    };
    const std::string before = folderState();
    EXPECT_EQ(warningPlaces(checkConfigFile((rig.folder.pluginFolder() / "Config_QAV.txt").string())), "");
    EXPECT_EQ(folderState(), before);
}

// The configuration named "#-#" shows no name banner: the report says so.
TEST(ConfigCheck, HiddenBannerNameIsMentioned)
{
    GameFolder folder;
    EXPECT_NE(reportText(checkConfigFile(writeConfig(folder, {{0, "#-#"}})))
                  .find("  name:                #-#  (this name hides the name banner: the minilog shows no name)\n"),
              std::string::npos);
}

TEST(ConfigCheck, UnreadableFileIsNotAFault)
{
    GameFolder folder;
    EXPECT_EQ(checkStatus(checkConfigFile((folder.root / "missing.txt").string())), CheckUnreadable);
    EXPECT_EQ(checkStatus(checkConfigFile(folder.root.string())), CheckUnreadable);
}

TEST(ConfigCheck, PanelIsDescribedAsThePluginLeavesIt)
{
    GameFolder folder;
    const ConfigCheck check = checkConfigFile(writeConfig(folder, {{2, "0"},
                                                                   {3, "101010"},
                                                                   {4, "0"},
                                                                   {6, "2"},
                                                                   {8, "Wide##jaw"},
                                                                   {24, "3"},
                                                                   {sliderDivider(2), "5"},
                                                                   {sliderDivider(3), "12"}}));
    const PanelSummary& panel = check.panel;
    EXPECT_EQ(panel.name, "Test config");
    EXPECT_FALSE(panel.companions);
    EXPECT_EQ(std::vector<bool>(std::begin(panel.colorRows), std::end(panel.colorRows)),
              (std::vector<bool>{false, true, false, true, false}));
    EXPECT_FALSE(panel.input);
    ASSERT_EQ(panel.buttons.size(), 2u);
    EXPECT_EQ(panel.buttons[0].caption, "Wide");  // the host shows the text before "##"
    EXPECT_EQ(panel.buttons[1].morph, "MorphB2 ");
    ASSERT_EQ(panel.sliders.size(), 3u);
    EXPECT_EQ(panel.sliders[0].top, 100);
    EXPECT_EQ(panel.sliders[1].top, 50);
    EXPECT_EQ(panel.sliders[2].top, 100);  // a divider of 12 is held at 10

    // A fault in slider 10: the amounts and sliders 1 to 9 come from the file, slider 10 on keep their defaults.
    const ConfigCheck faulty = checkConfigFile(writeConfig(folder, {{24, "12"}, {sliderName(10), ""}}));
    EXPECT_EQ(faultPlaces(faulty), at("C014", sliderName(10)));
    ASSERT_EQ(faulty.panel.sliders.size(), 12u);
    EXPECT_EQ(faulty.panel.sliders[8].caption, "Slider 9");
    EXPECT_EQ(faulty.panel.sliders[9].caption, "-");  // a default name, shown as "-"
}
