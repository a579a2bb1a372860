/*
 * Pins how the lines of a config file become panel switches and the control table, and which log
 * lines a conversion leaves. A test edits a valid set of lines by index, writes them as
 * Config_QAV.txt and runs a frame, in which the plugin reads and converts the file; it then
 * compares the log and the plugin's state. Two rules run through the tests: a fault stops the
 * guarded steps after it, and a conversion writes over the earlier state without clearing it.
 * Tests of the second rule therefore convert twice in one rig, while table cases take a new rig
 * each.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/color_row_table.h"
#include "config/config_convert.h"
#include "config/control_table.h"
#include "config_lines.h"
#include "plugin_rig.h"
#include "template/config_template.h"

using namespace qav;
using namespace qav_sim;

// The documented example: two buttons, one slider, brow colour and input line hidden; the
// blocks after them placeholders, as the template writes them.
static std::vector<std::string> workedExampleLines()
{
    qav_config::TemplateOptions options;
    options.name = "Face presets";
    options.buttons = 2;
    options.sliders = 1;
    // The first digit is a fixed 1; the other five switch skin tone, hair, brow, beard and eye
    // colour in that order. In 111011 the digits after the first are 1, 1, 0, 1, 1, so only the
    // brow row is hidden.
    options.colors = "111011";
    options.input = false;
    std::vector<std::string> lines = qav_config::templateLines(options);
    lines[buttonName(1)] = "Wide jaw";
    // The space at the end is needed: the command is the morph text with the value put straight
    // after it, so "MorphA " and "1" give "MorphA 1".
    lines[buttonMorph(1)] = "MorphA ";
    lines[buttonName(2)] = "Narrow jaw";
    lines[buttonMorph(2)] = "MorphB ";
    lines[sliderName(1)] = "Cheeks";
    lines[sliderMorph(1)] = "MorphC ";
    return lines;
}

// The log lines of the last conversion: after the reader's line, up to the closing line.
static std::vector<std::string> conversionLines(const std::vector<std::string>& log)
{
    // The search runs backwards to find the last read, and base() turns the hit into the position
    // just after it. If the reader's line is not in the log, base() is the log's start and the
    // whole log is searched for a closing line.
    const auto read = std::find(log.rbegin(), log.rend(), "Reading from Config successfully").base();
    auto close = std::find_if(read, log.end(), [](const std::string& line) {
        return line == "Config conversion successfully" || line == "C100 Config conversion faulty";
    });
    // Moves past the closing line so that the copy includes it. Without a closing line the copy
    // runs to the end of the log, and a comparison with the expected lines then shows the surplus.
    if (close != log.end())
        ++close;
    return std::vector<std::string>(read, close);
}

// The colour rows' switches, in the rows' order.
static std::vector<bool> shownColorRows(const PanelSwitches& switches)
{
    return std::vector<bool>(std::begin(switches.showColorRow), std::end(switches.showColorRow));
}

static bool lastConversionFaulty(const PluginRig& rig)
{
    // The emptiness test must come first, since back() on an empty vector is undefined. A log
    // without conversion lines therefore counts as not faulty, so a caller that expects success
    // should also check the lines themselves.
    const std::vector<std::string> lines = conversionLines(rig.log());
    return !lines.empty() && lines.back() == "C100 Config conversion faulty";
}

TEST(ConfigConversion, TheWorkedExampleGivesExactlyItsControls)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(workedExampleLines(), "\n"));
    rig.frame(2);
    EXPECT_EQ(conversionLines(rig.log()), std::vector<std::string>{"Config conversion successfully"});

    const Plugin& plugin = *rig.plugin;
    EXPECT_EQ(plugin.config.configName, "Face presets");
    const PanelState& panel = plugin.panel;
    EXPECT_TRUE(panel.switches.showCompanions);
    EXPECT_EQ(panel.switches.colorConfiguration, 111011);
    EXPECT_EQ(shownColorRows(panel.switches), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_FALSE(panel.switches.showInput);
    EXPECT_FALSE(lastConversionFaulty(rig));

    // What the panel draws from it: the colour rows and the one slider are sliders too.
    const std::vector<std::string> buttons = {"Wide jaw", "Narrow jaw"};
    bool buttonRowDrawn = false;
    std::vector<std::string> sliders;
    for (const Widget& widget : rig.host.frameWidgets) {
        // A button row is one widget that carries all its labels, so comparing the whole list also
        // shows that no placeholder button is drawn after the two real ones.
        buttonRowDrawn = buttonRowDrawn || (widget.kind == WidgetKind::ButtonRow && widget.labels == buttons);
        if (widget.kind == WidgetKind::IntSlider)
            sliders.push_back(widget.label);
        EXPECT_NE(widget.kind, WidgetKind::InputText);
    }
    EXPECT_TRUE(buttonRowDrawn);
    // The order counts: colour rows come before the config's own sliders, and the hidden brow row
    // leaves no gap between hair and beard.
    EXPECT_EQ(sliders, (std::vector<std::string>{"Skin tone", "Hair color", "Beard color", "Eye color", "Cheeks"}));
    EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, "Cheeks")->maximum, 100);

    rig.mark();
    rig.press("Wide jaw");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph MorphA 1"});
    // The slider runs to 100, but the command takes the scaled value, so the top position is sent
    // as 1.
    rig.slide("Cheeks", 100);
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph MorphC 1"});
}

// A fault's two lines, in file order, and the guarded steps after it skipped. The base
// file differs from the defaults in every guarded value, so a skipped step shows.
struct FaultCase {
    // Line index and new text; an edit replaces the whole line of the base file.
    std::vector<std::pair<int, std::string>> edits;
    std::vector<std::string> lines;  // the conversion's lines before the closing line
    // Whether each guarded step still took effect, in the order the converter reaches them. Once
    // one is false, those after it are false too, because a fault skips every later guarded step.
    bool selectActorApplied, buttonAmountApplied, firstButtonApplied, sliderAmountApplied, firstSliderApplied;
};

TEST(ConfigConversion, EveryFaultIsTwoLinesInFileOrderAndStopsTheGuardedSteps)
{
    // Switch lines must match exactly, so "1 " and "01" are faults although a number parser would
    // take both. The amount 4294967296 is 2 to the power 32, which does not fit in 32 bits; it
    // must be refused and not wrap to 0. C012 and C015 differ in layout: "error near " ends the
    // first line, and the second is the morph of the block whose closing line is wrong.
    const std::string aborted = "Config conversion aborted: ";
    // clang-format off
    const FaultCase cases[] = {
        {{{0, ""}}, {"C000 " + aborted, "error in line 0"}, false, false, false, false, false},
        {{{1, "x"}}, {"C001 " + aborted, "error in line 1"}, false, false, false, false, false},
        {{{1, "x"}, {5, "y"}}, {"C001 " + aborted, "error in line 1", "C005 " + aborted, "error near line 5"}, false,
         false, false, false, false},
        {{{2, "1 "}}, {"C002 " + aborted, "error in line 2"}, false, false, false, false, false},
        {{{2, "01"}}, {"C002 " + aborted, "error in line 2"}, false, false, false, false, false},
        {{{2, "yes"}}, {"C002 " + aborted, "error in line 2"}, false, false, false, false, false},
        {{{3, "111112"}}, {"C031 " + aborted, "color configuration number: not valid!"}, true, false, false, false,
         false},
        {{{3, "99999"}}, {"C031 " + aborted, "color configuration number: not valid!"}, true, false, false, false,
         false},
        {{{3, "colours"}}, {"C031 " + aborted, "color configuration number: not valid!"}, true, false, false, false,
         false},
        {{{4, "2"}}, {"C004 " + aborted, "error in line 4"}, true, false, false, false, false},
        {{{5, " "}}, {"C005 " + aborted, "error near line 5"}, true, false, false, false, false},
        {{{6, "two"}}, {"C010 " + aborted, "error near button number digit"}, true, false, false, false, false},
        {{{6, "4294967296"}}, {"C010 " + aborted, "error near button number digit"}, true, false, false, false, false},
        {{{7, "x"}}, {"C010 " + aborted, "error near button number digit"}, true, true, false, false, false},
        {{{8, ""}}, {"C011 " + aborted, "error in button section"}, true, true, false, false, false},
        {{{10, "x"}}, {"C012 " + aborted + "error near ", "MorphB1 "}, true, true, true, false, false},
        {{{24, ""}}, {"C013 " + aborted, "error near slider number digit"}, true, true, true, false, false},
        {{{25, "x"}}, {"C013 " + aborted, "error near slider number digit"}, true, true, true, true, false},
        {{{sliderName(1), ""}}, {"C014 " + aborted, "error in slider section"}, true, true, true, true, false},
        {{{sliderClosing(1), "x"}}, {"C015 " + aborted + "error near ", "MorphS1 "}, true, true, true, true, true},
        // After a fault of line 0 only the unguarded tests of lines 1, 5, 7 and 25 can add faults.
        {{{0, ""}, {2, "bad"}, {7, "x"}, {8, ""}, {25, "x"}},
         {"C000 " + aborted, "error in line 0", "C010 " + aborted, "error near button number digit", "C013 " + aborted,
          "error near slider number digit"},
         false, false, false, false, false},
    };
    // clang-format on
    for (const FaultCase& c : cases) {
        std::vector<std::string> lines = validConfigLines();
        lines[2] = "0";
        lines[6] = "2";
        lines[24] = "7";
        for (const auto& [index, text] : c.edits)
            lines[static_cast<size_t>(index)] = text;
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
        rig.frame();

        std::vector<std::string> expected = c.lines;
        expected.push_back("C100 Config conversion faulty");
        const std::string where = "first edit at line " + std::to_string(c.edits.front().first);
        EXPECT_EQ(conversionLines(rig.log()), expected) << where;
        Plugin& plugin = *rig.plugin;
        // The faults as data give exactly the lines logged, in order.
        rig.mark();
        // Converts the same lines a second time, outside the frame, to get the result as data. The
        // same faults must come again in the same order, which shows that the outcome does not
        // depend on what the first conversion left behind.
        const ConversionResult result =
            convertConfig(plugin.config, plugin.panel.switches, plugin.controls, plugin.log, false);
        EXPECT_EQ(rig.newLog(), expected) << where;
        // Each fault logs two lines and the closing line adds one: the last case has three faults
        // and so 3 * 2 + 1 = 7 lines.
        EXPECT_EQ(result.faultCount * 2 + 1, static_cast<int>(expected.size())) << where;
        EXPECT_EQ(!plugin.panel.switches.showCompanions, c.selectActorApplied) << where;
        EXPECT_EQ(plugin.controls.buttonAmount == 2, c.buttonAmountApplied) << where;
        EXPECT_EQ(plugin.controls.buttons[0].name == "Button 1", c.firstButtonApplied) << where;
        EXPECT_EQ(plugin.controls.sliderAmount == 7, c.sliderAmountApplied) << where;
        EXPECT_EQ(plugin.controls.sliders[0].name == "Slider 1", c.firstSliderApplied) << where;
    }
}

TEST(ConfigConversion, AMissingFileKeepsTheDefaultSwitchesAndName)
{
    PluginRig rig;
    rig.frame();
    const std::vector<std::string> log = rig.log();
    const std::vector<std::string> opening(log.begin() + 4, log.begin() + 9);
    EXPECT_EQ(opening, (std::vector<std::string>{"E018 Reading from Config fails!", "E002 Storage not created!",
                                                 "C000 Config conversion aborted: ", "error in line 0",
                                                 "C100 Config conversion faulty"}));

    // The control table's defaults are pinned with the table; here the switches and the name.
    const Plugin& plugin = *rig.plugin;
    EXPECT_EQ(plugin.controls.buttonAmount, 4);
    EXPECT_EQ(plugin.controls.sliderAmount, 43);
    const PanelState& panel = plugin.panel;
    EXPECT_TRUE(panel.switches.showCompanions);
    EXPECT_EQ(shownColorRows(panel.switches), std::vector<bool>(ColorRowCount, true));
    EXPECT_TRUE(panel.switches.showInput);
    EXPECT_EQ(plugin.config.configName, "no name given");
}

// A conversion never resets first: what it wrote before a fault stays, the rest is untouched.
TEST(ConfigConversion, AFaultInSliderTenKeepsWhatWasWrittenAndTheEarlierRest)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    // The first conversion fills the whole table from a valid file, so later checks can tell an
    // old value of the file from a built-in default.
    rig.frame();

    std::vector<std::string> lines = validConfigLines();
    for (int k = 1; k <= SliderCount; k++)
        lines[sliderName(k)] = "New " + std::to_string(k);
    lines[6] = "3";
    lines[8] = "New button";
    lines[sliderName(10)] = "";
    rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
    // Typing this asks for a new read and conversion, which the next frame carries out.
    rig.type("initial");
    rig.frame();

    const ControlTable& table = rig.plugin->controls;
    EXPECT_EQ(table.buttonAmount, 3);
    EXPECT_EQ(table.buttons[0].name, "New button");
    EXPECT_EQ(table.sliders[8].name, "New 9");
    // The caption is kept apart from the name as a C string, so it is checked separately: a
    // rewritten name must not leave the old caption behind.
    EXPECT_STREQ(table.sliderCaptions[8], "New 9");
    // The table counts from 0 and the file's blocks from 1, so entry 8 is slider 9, the last one
    // written, and entry 9 is slider 10, where the conversion stopped. Slider 100 also had a new
    // name in the file, but it was never reached.
    EXPECT_EQ(table.sliders[9].name, "Slider 10");
    EXPECT_EQ(table.sliders[99].name, "Slider 100");
    const std::vector<std::string> conversion = conversionLines(rig.log());
    EXPECT_EQ(conversion.front(), "C014 Config conversion aborted: ");
}

TEST(ConfigConversion, NumberLinesAndTheColourDigits)
{
    struct ColourCase {
        const char* line3;
        bool fault;
        int32_t stored;
        bool skintone, haircolor, browcolor, beardcolor, eyecolor;
    };
    // Number lines are read leniently: leading blanks, a plus sign and text after the digits are
    // accepted. The number must lie from 100000 up to the highest configuration, and a digit other
    // than 0 shows its row, so 105000 shows the hair row. A number out of range is still stored,
    // and a line without one stores 0, but in both cases the row switches keep their defaults,
    // here all shown.
    const ColourCase cases[] = {
        {"100000", false, 100000, false, false, false, false, false},
        {"105000", false, 105000, false, true, false, false, false},
        {"  110011 and a word", false, 110011, true, false, false, true, true},
        {"+101010", false, 101010, false, true, false, true, false},
        {"111112", true, 111112, true, true, true, true, true},
        {"99999", true, 99999, true, true, true, true, true},
        {"colours", true, 0, true, true, true, true, true},
    };
    for (const ColourCase& c : cases) {
        std::vector<std::string> lines = validConfigLines();
        lines[3] = c.line3;
        lines[6] = " -2 buttons";
        lines[sliderDivider(1)] = "3 tenths";
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
        rig.frame();
        const PanelState& panel = rig.plugin->panel;
        EXPECT_EQ(lastConversionFaulty(rig), c.fault) << c.line3;
        EXPECT_EQ(panel.switches.colorConfiguration, c.stored) << c.line3;
        EXPECT_EQ(shownColorRows(panel.switches),
                  (std::vector<bool>{c.skintone, c.haircolor, c.browcolor, c.beardcolor, c.eyecolor}))
            << c.line3;
        if (!c.fault) {
            EXPECT_EQ(rig.plugin->controls.buttonAmount, -2) << "stored as read, without a range test";
            EXPECT_EQ(rig.plugin->controls.sliders[0].divider, 3);
        }
    }
}

// A divider line without a number is a fault of its slider: name and morph are
// written, the divider keeps what it held.
TEST(ConfigConversion, ADividerWithoutANumberStopsTheSliderSection)
{
    std::vector<std::string> lines = validConfigLines();
    lines[sliderDivider(2)] = "ten";
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
    rig.frame();
    EXPECT_EQ(conversionLines(rig.log()),
              (std::vector<std::string>{"C014 Config conversion aborted: ", "error in slider section",
                                        "C100 Config conversion faulty"}));
    const ControlTable& table = rig.plugin->controls;
    EXPECT_EQ(table.sliders[1].name, "Slider 2");
    EXPECT_EQ(table.sliders[1].morph, "MorphS2 ");
    // The 10 is the value from before the conversion, not one read from "ten". A slider's fields
    // are written one after the other, so a fault can leave a block with a new name and morph but
    // its old divider.
    EXPECT_EQ(table.sliders[1].divider, 10);
    // Slider 3 still has its built-in placeholder name, because the section ends at the first
    // faulty slider.
    EXPECT_EQ(table.sliders[2].name, "-##3");
}

// A later conversion whose line 0 is empty keeps the earlier name for the banner.
TEST(ConfigConversion, BannerAfterAFaultyLine0ShowsTheLastName)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    std::vector<std::string> lines = validConfigLines();
    lines[0] = "";
    rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
    rig.type("initial");
    rig.mark();
    rig.frame();
    const std::vector<std::string> log = rig.newLog();
    const std::vector<std::string> closingAndBanner = {"C100 Config conversion faulty", " ",
                                                       "---------------------------", "Test config"};
    // std::search looks for the four lines as one unbroken run, so the banner must follow the
    // closing line directly and carry the name from the first conversion.
    EXPECT_NE(std::search(log.begin(), log.end(), closingAndBanner.begin(), closingAndBanner.end()), log.end());
}

TEST(ConfigConversion, NameBannerThenControlChecks)
{
    struct CheckCase {
        const char* name;
        const char* selectActor;
        std::string colours;
        const char* buttons;
        const char* sliders;
        std::vector<std::string> afterConversion;  // up to the pick line
    };
    const std::string rule = "---------------------------";
    // The highest valid number shows every colour row. Its counterpart in the last case, 100000,
    // shows none; with no companions, buttons or sliders either, that file brings up A002. The
    // name "#-#" suppresses the whole banner, including its blank lines.
    const std::string everyRowShown = std::to_string(HighestColorConfiguration);
    // The checks follow the banner; their cases are pinned with the control table.
    const CheckCase cases[] = {
        {"Mine", "1", everyRowShown, "4", "43", {" ", rule, "Mine", rule, " "}},
        {"#-#", "1", everyRowShown, "4", "43", {}},
        {"Mine", "0", "100000", "0", "0", {" ", rule, "Mine", rule, " ", "A002 no controls are defined!"}},
    };
    for (const CheckCase& c : cases) {
        std::vector<std::string> lines = validConfigLines();
        lines[0] = c.name;
        lines[2] = c.selectActor;
        lines[3] = c.colours;
        lines[6] = c.buttons;
        lines[24] = c.sliders;
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
        rig.frame();
        const std::vector<std::string> log = rig.log();
        const auto closing = std::find(log.begin(), log.end(), "Config conversion successfully");
        // This has to be an ASSERT: without a closing line the iterator is the log's end, and
        // closing + 1 below would be out of range.
        ASSERT_NE(closing, log.end()) << c.name << ", buttons " << c.buttons;
        const auto pick = std::find(closing, log.end(), "Command executed:");
        EXPECT_EQ(std::vector<std::string>(closing + 1, pick), c.afterConversion)
            << c.name << ", buttons " << c.buttons;
    }
}
