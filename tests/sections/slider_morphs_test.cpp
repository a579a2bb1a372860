// Slider morphs: ranges, the value text of every position, dividers, amounts, and
// the operations that send or reset all values at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/appearance.h"
#include "commands/command_texts.h"
#include "config/color_row_table.h"
#include "plugin_rig.h"
#include "sent_lines.h"
#include "storage/value_record.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_sim;

namespace {

// Compares with the built-in captions, so it holds only while a test writes no language.txt. A
// morph slider named like a colour row would be taken for one too.
bool isColorRowSlider(const std::string& label)
{
    for (const ColorRowDef& row : ColorRows)
        if (label == DefaultLabelTexts[row.sliderLabel])
            return true;
    return false;
}

// Colour rows use the same widget kind and have to be filtered out by label. The result keeps the
// drawing order, and its pointers lead into frameWidgets, so collect them again after each frame.
std::vector<const Widget*> morphSliders(const PluginRig& rig)
{
    std::vector<const Widget*> sliders;
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::IntSlider && !isColorRowSlider(widget.label))
            sliders.push_back(&widget);
    return sliders;
}

// Matches a whole text, not a part of one, so the singular heading is not found inside the plural.
bool hasText(const PluginRig& rig, const std::string& text)
{
    const Lines texts = rig.frameTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A valid configuration with some of its lines replaced: {line index, text}.
std::string configWith(std::initializer_list<std::pair<size_t, std::string>> changes)
{
    // Starts from a complete file so that each test states just the lines it cares about. An index
    // must lie within these lines, as the replacement below is unchecked.
    std::vector<std::string> lines = validConfigLines();
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return joinLines(lines, "\n");
}

constexpr size_t ButtonAmountLine = ConfigLine::ButtonAmount;
constexpr size_t SliderAmountLine = ConfigLine::SliderAmount;
// Sliders count from 1 and each takes a block of SliderBlock lines. Slider 1 starts at
// FirstSlider, slider 2 one block later; the row inside the block comes from SliderSection, so
// this follows a change of the file's layout.
size_t dividerLine(int slider)
{
    const int line =
        ConfigLine::FirstSlider + ConfigLine::SliderBlock * (slider - 1) + SliderSection.rowTaking(LineValue::Divider);
    return static_cast<size_t>(line);
}

}  // namespace

TEST(SliderMorphs, DefaultPanelShowsFortyThreeSlidersFromZeroToHundred)
{
    PluginRig rig;
    rig.frame();
    const std::vector<const Widget*> sliders = morphSliders(rig);
    // An ASSERT, because the labels checked below depend on the number of sliders found. For i = 4
    // the label is "-##5##slider 5", for i = 5 it is plain "-##6".
    ASSERT_EQ(sliders.size(), 43u);
    for (size_t i = 0; i < sliders.size(); i++) {
        // The first five would share their IDs with the colour rows' minus buttons.
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(sliders[i]->label, i < 5 ? "-##" + number + "##slider " + number : "-##" + number);
        EXPECT_EQ(sliders[i]->minimum, 0);
        EXPECT_EQ(sliders[i]->maximum, 100);
    }
    EXPECT_TRUE(hasText(rig, "Slider morph commands:"));
}

TEST(SliderMorphs, PositionSendsTheTenthBelowIt)
{
    const struct {
        int position;
        const char* value;
    } examples[] = {{55, "0.5"}, {100, "1"}, {9, "0"}, {10, "0.1"}, {59, "0.5"}, {99, "0.9"}, {0, "0"}};
    PluginRig rig;
    rig.frame();
    rig.mark();
    // Two log lines per slide and no "Writing to" line: a slide, unlike a button press, does not
    // save at once.
    for (const auto& example : examples) {
        rig.slide("-##1##slider 1", example.position);
        EXPECT_EQ(rig.newConsole(), Lines{std::string("ApplyChargenMorph -") + example.value});
        EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", std::string("ApplyChargenMorph -") + example.value}));
    }
    // Slider 43 already stands at 0, so the loop starts at the first position that is a change.
    for (int position = 1; position <= 100; position++) {
        rig.slide("-##43", position);
        // Integer division picks the text: 9 gives entry 0, 59 gives entry 5 and 100 gives entry
        // 10, so the table needs eleven entries. The record keeps the exact position, 59 and not
        // 50; slider 43 is index 42.
        EXPECT_EQ(rig.newConsole(), Lines{std::string("ApplyChargenMorph -") + TenthTexts[position / 10]});
        EXPECT_EQ(rig.plugin->values.currentValues.values[42], position);
    }
}

// The divider is held to 1..10 and the top is ten times that: 3 gives 30, 0 and -4 give 10, 99
// gives 100. Because the sent value is a tenth of the position, no divider can lead to more than
// 1.
TEST(SliderMorphs, DividerSetsTheTopAndNeverYieldsAValueOutsideZeroToOne)
{
    const struct {
        const char* divider;
        int top;
        const char* largest;
    } cases[] = {
        {"3", 30, "0.3"}, {"1", 10, "0.1"}, {"10", 100, "1"}, {"0", 10, "0.1"}, {"99", 100, "1"}, {"-4", 10, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("divider ") + c.divider);
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", configWith({{SliderAmountLine, "1"}, {dividerLine(1), c.divider}}));
        rig.frame();
        EXPECT_TRUE(hasText(rig, "Slider morph command:"));
        const std::vector<const Widget*> sliders = morphSliders(rig);
        ASSERT_EQ(sliders.size(), 1u);
        EXPECT_EQ(sliders[0]->maximum, c.top);
        rig.mark();
        // Far beyond any top, so the line sent shows the largest value this slider can reach.
        rig.slide("Slider 1", 1000);
        EXPECT_EQ(rig.newConsole(), Lines{std::string("ApplyChargenMorph MorphS1 ") + c.largest});

        // A stored position far above any top, and one below zero.
        rig.plugin->values.currentValues.values[0] = 500;
        // These calls bypass the widget and its range, so the sending code must hold the position
        // itself. With divider 3, 500 is cut to 30 and sends 0.3, while -20 sends 0.
        Appearance appearance = rig.appearance();
        sendSliderMorph(appearance, 1, 500);
        sendSliderMorph(appearance, 1, -20);
        EXPECT_EQ(rig.newConsole(),
                  (Lines{std::string("ApplyChargenMorph MorphS1 ") + c.largest, "ApplyChargenMorph MorphS1 0"}));
    }
}

TEST(SliderMorphs, AmountDecidesSlidersWithinAHundred)
{
    const struct {
        int amount;
        size_t sliders;
    } cases[] = {{0, 0}, {1, 1}, {100, 100}, {150, 100}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("sliderAmount " + std::to_string(c.amount));
        PluginRig rig;
        rig.frame();
        rig.plugin->controls.sliderAmount = c.amount;
        rig.frame();
        EXPECT_EQ(morphSliders(rig).size(), c.sliders);

        rig.mark();
        Appearance appearance = rig.appearance();
        applyAllValues(appearance);
        // The 4 is the default button row. An amount of 1 gives 4 + 1 + 5 = 10 lines here, and 5
        // for the reset below, which sends no colours. For 150 the totals are 109 and 104.
        EXPECT_EQ(rig.newConsole().size(), 4 + c.sliders + ColorRowCount);
        resetAllMorphs(appearance);
        EXPECT_EQ(rig.newConsole().size(), 4 + c.sliders);
    }
}

// The countdown to a deferred save must go on even when the slider section has no rows to draw;
// otherwise a colour change would never reach the file.
TEST(SliderMorphs, DeferredSaveRunsWithoutSliders)
{
    PluginRig rig;
    rig.frame();
    rig.plugin->controls.sliderAmount = 0;
    rig.press("+##1");
    // Stops one frame short: no file may exist yet, and the single frame after it must write one.
    rig.frame(158);
    EXPECT_FALSE(rig.fileExists("Save_QAV.txt"));
    rig.frame();
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{ValueIndex::SkinTone, 1}})));
}

TEST(SliderMorphs, ApplyAllValuesSendsButtonsSlidersThenFiveColours)
{
    PluginRig rig;
    rig.frame();
    // Each editor's box appears in the frame after its keyword.
    rig.type("buttonAmount");
    rig.frame();
    rig.type("2");
    rig.type("sliderAmount");  // typed into the button editor: not a number, so nothing changes
    rig.type("x");
    rig.frame();
    rig.type("sliderAmount");
    rig.frame();
    rig.type("3");
    rig.type("x");
    // The expected lines below hold for exactly these amounts, so the test stops here if the
    // typing did not set them.
    ASSERT_EQ(rig.plugin->controls.buttonAmount, 2);
    ASSERT_EQ(rig.plugin->controls.sliderAmount, 3);
    // Two entries must not be sent: slider 4 with its 70 lies beyond the amount of 3, and the
    // third button's 1 lies beyond the amount of 2. Slider 3 at 9 is below the first tenth and
    // sends 0.
    const std::vector<int> values = valuesWith({{0, 55},
                                                {1, 100},
                                                {2, 9},
                                                {3, 70},
                                                {ValueIndex::FirstButton, 1},
                                                {ValueIndex::FirstButton + 2, 1},
                                                {ValueIndex::SkinTone, 9},
                                                {ValueIndex::HairColor, 11},
                                                {ValueIndex::BrowColor, 10},
                                                {ValueIndex::BeardColor, 14},
                                                {ValueIndex::EyeColor, 6}});
    setRecord(rig.plugin->values.currentValues, values);
    rig.mark();
    Appearance appearance = rig.appearance();
    applyAllValues(appearance);
    // Two buttons, three sliders and five colours, in that order. Colours go out as names except
    // the skin tone, which stays a number.
    const Lines expected = {"ApplyChargenMorph -1", "ApplyChargenMorph -0",  "ApplyChargenMorph -0.5",
                            "ApplyChargenMorph -1", "ApplyChargenMorph -0",  "SetSkinTone 9",
                            "SetHairColor auburn",  "SetEyebrowColor black", "SetFacialHairColor grey",
                            "SetEyeColor hazel"};
    EXPECT_EQ(rig.newConsole(), expected);
    Lines log;
    for (const std::string& line : expected)
        log.insert(log.end(), {"Command executed:", line});
    EXPECT_EQ(rig.newLog(), log) << "twenty lines, and no save";
    // Applying sends the record without altering it, so nothing is marked for saving.
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values);
    EXPECT_EQ(rig.plugin->values.valuesChanged, false);

    // The same through "Load 2": read, the ten lines, then the actor's file.
    rig.writeFile("uSave2_QAV.txt", valueFileText(values));
    rig.press("Load 2");
    EXPECT_EQ(rig.newConsole(), expected);
    // One line for reading, two for each of the ten commands and one for the write make 22.
    const Lines loaded = rig.newLog();
    EXPECT_EQ(loaded.size(), 22u);
    EXPECT_EQ(loaded.front(), "Reading from uSave2 successfully");
    EXPECT_EQ(loaded.back(), "Writing to Save successfully");
}

TEST(SliderMorphs, ResetStoresTheZerosItSendsAndClearsTheLoadedPreset)
{
    // clang-format off
    const std::vector<int> stored = valuesWith({{0, 55}, {42, 100}, {43, 30}, {80, 70}, {99, 5},
                                                {ValueIndex::FirstButton, 1}, {ValueIndex::FirstButton + 3, 1},
                                                {ValueIndex::FirstButton + 4, 1}, {ValueIndex::SkinTone, 4},
                                                {ValueIndex::HairColor, 11}, {ValueIndex::EyeColor, 6},
                                                {ValueIndex::EyeColor + 4, 8}});
    // clang-format on
    for (bool companions : {true, false}) {
        SCOPED_TRACE(companions ? "four-button row" : "three-button row");
        PluginRig rig;
        rig.writeFile("Save_QAV.txt", valueFileText(stored));
        rig.frame();
        rig.press("Safe 1");
        rig.plugin->panel.switches.showCompanions = companions;
        rig.frame();
        rig.mark();
        rig.press("Reset all morphs");

        // Only what the default panel shows is sent: four buttons and 43 sliders, 47 lines.
        Lines expected(4 + 43, "ApplyChargenMorph -0");
        EXPECT_EQ(rig.newConsole(), expected);
        // The four shown buttons and every slider are 0; the fifth button, the colours and the spares stay.
        std::vector<int> reset = stored;
        // Clears indices 0 to 103: all hundred sliders, then four buttons, which works because the
        // buttons follow the sliders directly. Sliders 44, 81 and 100 go to 0 although no line was
        // sent for them; the fifth button at 104 keeps its 1.
        std::fill(reset.begin(), reset.begin() + SliderCount + 4, 0);
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), reset);
        EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0);
        const Lines shown = rig.frameTexts();
        EXPECT_EQ(shown.back(), "") << "\"Loaded Preset: \" shows no slot in this very frame";

        // Runs well past the delay, so that a second, repeated save would show up in the count.
        rig.frame(SaveDelayFrames + 40);
        const Lines log = rig.newLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Writing to Save successfully"), 1);
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(reset));
        // The stored state was 1. Had the reset left it there, this press would send 0.
        rig.press("-##6");
        EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph -1"}) << "the first press after a reset switches on";
    }
}

TEST(SliderMorphs, HandEditedValuesAndAmountsStayInsideEveryTable)
{
    PluginRig rig;
    // Every number here is out of range: seven buttons count as five, -1 sliders as none, and the
    // dividers 0 and 99 as 1 and 10.
    rig.writeFile(
        "Config_QAV.txt",
        configWith({{ButtonAmountLine, "7"}, {SliderAmountLine, "-1"}, {dividerLine(1), "0"}, {dividerLine(2), "99"}}));
    // Even indices fall near or below zero and odd ones above 500: index 0 gets -7, index 1 gets
    // 501.
    std::vector<int> stored(ValueCount);
    for (int i = 0; i < ValueCount; i++)
        stored[static_cast<size_t>(i)] = (i % 2 ? 500 : -7) + i;
    rig.writeFile("Save_QAV.txt", valueFileText(stored));
    rig.frame();
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), stored) << "kept as read";
    EXPECT_TRUE(morphSliders(rig).empty());

    rig.plugin->controls.sliderAmount = 150;
    rig.frame();
    const std::vector<const Widget*> sliders = morphSliders(rig);
    ASSERT_EQ(sliders.size(), 100u);
    // The record keeps the wild numbers, but a slider must be handed a value inside its own range.
    for (const Widget* slider : sliders) {
        EXPECT_GE(slider->value, slider->minimum) << slider->label;
        EXPECT_LE(slider->value, slider->maximum) << slider->label;
    }

    rig.mark();
    Appearance appearance = rig.appearance();
    applyAllValues(appearance);
    rig.hotkey(5);
    rig.press("Button 5");
    resetAllMorphs(appearance);
    const Lines sent = rig.newConsole();
    // Applying sends 5 + 100 + 5 lines, the hotkey and the press one each, and the reset 5 + 100:
    // 217 in all.
    EXPECT_EQ(sent.size(), (ButtonCount + SliderCount + ColorRowCount) + 2 + (ButtonCount + SliderCount));
    EXPECT_EQ(lineOutsideItsTable(*rig.plugin, sent), "");
    EXPECT_EQ(sent[0], "ApplyChargenMorph MorphB1 1") << "state 493";
    // Entries 0 to 4 are the buttons, so the sliders start at 5. Slider 1 holds -7 and is cut to
    // 0; slider 2 holds 501 and is cut to its top of 100, which sends 1.
    EXPECT_EQ(sent[5], "ApplyChargenMorph MorphS1 0") << "position -7";
    EXPECT_EQ(sent[6], "ApplyChargenMorph MorphS2 1") << "position 501";
}
