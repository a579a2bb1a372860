// The five colour rows: keywords, ranges, steps at the ends, the line each index
// sends, the change mark, and indices from hand-edited files. Each row is written out
// below as the panel must show it; the heading is in section_heading_test.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/appearance.h"
#include "config/color_row_table.h"
#include "plugin_rig.h"
#include "sent_lines.h"
#include "storage/value_record.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_sim;

namespace {

// One colour row as the panel must show it. The prefix ends in a space, so prefix + names[i] is
// the whole console line. The top is the highest index the slider reaches, itself included, so
// names must hold at least top + 1 entries: a hair row with top 22 reads 23 of them.
struct ColorRowCase {
    int number;  // 1..5, as in the button labels "-##1" to "+##5"
    const char* sliderLabel;
    int valueIndex;
    std::string prefix;
    const char* const* names;
    int top;
    // Compared as well as prefix + names[1], so that a wrong entry in the name table cannot pass
    // by being compared with itself.
    const char* firstStepUp;  // the line that "+" sends from 0, written out
};

// The order matters: one test builds the expected widget order from it, and another pairs it by
// index with a list of shown values.
const ColorRowCase Rows[] = {
    {1, "Skin tone", ValueIndex::SkinTone, "SetSkinTone ", DigitTexts, 8, "SetSkinTone 1"},
    {2, "Hair color", ValueIndex::HairColor, "SetHairColor ", HairColorNames, 22, "SetHairColor platinum"},
    {3, "Brow color", ValueIndex::BrowColor, "SetEyebrowColor ", HairColorNames, 22, "SetEyebrowColor platinum"},
    {4, "Beard color", ValueIndex::BeardColor, "SetFacialHairColor ", HairColorNames, 22,
     "SetFacialHairColor platinum"},
    {5, "Eye color", ValueIndex::EyeColor, "SetEyeColor ", EyeColorNames, 11, "SetEyeColor blue"},
};

// The number after ## is what tells the five rows' buttons apart; the sign before it is the same
// in each row.
std::string minus(const ColorRowCase& row) { return "-##" + std::to_string(row.number); }
std::string plus(const ColorRowCase& row) { return "+##" + std::to_string(row.number); }

}  // namespace

TEST(ColorRows, KeywordsSwitchRowsOffUntilOneIsLeft)
{
    PluginRig rig;
    for (const char* keyword : {"SkintoneOff", "HaircolorOff", "BrowcolorOff", "BeardcolorOff"})
        rig.type(keyword);
    // The frame that took the last keyword had already drawn the rows, which stand above the input
    // box, so one more frame is needed to see them gone.
    rig.frame();
    const Lines texts = rig.frameTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Color command:"), texts.end());
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "Eye color"), nullptr);
    EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, "Skin tone"), nullptr);
}

TEST(ColorRows, DefaultPanelShowsFiveRowsInOrderWithTheirRanges)
{
    PluginRig rig;
    rig.frame();
    std::vector<std::string> order;
    // Sliders with ## in their label belong to the morph controls and are left out. Buttons are
    // not filtered, so a stray single button anywhere on the panel would break the comparison
    // below.
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::Button ||
            (widget.kind == WidgetKind::IntSlider && widget.label.find("##") == std::string::npos))
            order.push_back(widget.label);
    Lines expected;
    for (const ColorRowCase& row : Rows) {
        expected.insert(expected.end(), {minus(row), plus(row), row.sliderLabel});
        const Widget* slider = rig.findWidget(WidgetKind::IntSlider, row.sliderLabel);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum, 0) << row.sliderLabel;
        EXPECT_EQ(slider->maximum, row.top) << row.sliderLabel;
    }
    EXPECT_EQ(order, expected);
}

TEST(ColorRows, StepsStopAtBothEndsWithoutSendingOrMarking)
{
    for (const ColorRowCase& row : Rows) {
        SCOPED_TRACE(row.sliderLabel);
        // A fresh rig for each row: with no value file the row starts at 0, its lower end.
        PluginRig rig;
        rig.frame();
        rig.mark();
        rig.press(minus(row));
        EXPECT_TRUE(rig.newConsole().empty());
        EXPECT_TRUE(rig.newLog().empty());
        EXPECT_EQ(rig.plugin->values.valuesChanged, false);

        rig.press(plus(row));
        // Kept in a variable because newConsole gives the lines since its last reading; a second
        // call here would return nothing.
        const Lines firstStep = rig.newConsole();
        EXPECT_EQ(firstStep, Lines{row.prefix + row.names[1]});
        EXPECT_EQ(firstStep, Lines{row.firstStepUp});
        EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", row.prefix + row.names[1]}));

        rig.slide(row.sliderLabel, row.top);
        rig.mark();
        // The slide to the top has set the mark, so it is cleared by hand; otherwise the check
        // after the press could not tell whose change it shows.
        rig.plugin->values.valuesChanged = 0;
        rig.press(plus(row));
        EXPECT_TRUE(rig.newConsole().empty());
        EXPECT_EQ(rig.plugin->values.valuesChanged, false);
        EXPECT_EQ(rig.plugin->values.currentValues.values[row.valueIndex], row.top);

        // One step down from the top, so the top itself was not overshot by the refused press:
        // hair goes from 22 to 21.
        rig.press(minus(row));
        EXPECT_EQ(rig.newConsole(), Lines{row.prefix + row.names[row.top - 1]});
        EXPECT_EQ(rig.plugin->values.currentValues.values[row.valueIndex], row.top - 1);
    }
}

TEST(ColorRows, EveryIndexSendsItsRowsPrefixAndName)
{
    // The sweep further down takes its expected names from the tables, so these lines, written out
    // in full, pin what some table entries say.
    const struct {
        const char* slider;
        int index;
        const char* line;
    } examples[] = {
        {"Brow color", 10, "SetEyebrowColor black"}, {"Beard color", 14, "SetFacialHairColor grey"},
        {"Hair color", 11, "SetHairColor auburn"},   {"Eye color", 6, "SetEyeColor hazel"},
        {"Skin tone", 3, "SetSkinTone 3"},           {"Eye color", 11, "SetEyeColor dead"},
    };
    for (const auto& example : examples) {
        PluginRig rig;
        rig.frame();
        rig.mark();
        rig.slide(example.slider, example.index);
        EXPECT_EQ(rig.newConsole(), Lines{example.line});
    }

    PluginRig rig;
    rig.frame();
    for (const ColorRowCase& row : Rows) {
        SCOPED_TRACE(row.sliderLabel);
        // Starting from the top makes the sweep's first slide, to 0, a real change. A slide to the
        // value already held sends nothing, and the check for index 0 would fail.
        rig.slide(row.sliderLabel, row.top);
        rig.mark();
        for (int index = 0; index <= row.top; index++) {
            rig.slide(row.sliderLabel, index);
            EXPECT_EQ(rig.newConsole(), Lines{row.prefix + row.names[index]});
            EXPECT_EQ(rig.plugin->values.currentValues.values[row.valueIndex], index);
        }
        rig.mark();
        rig.slide(row.sliderLabel, row.top + 5);  // the slider holds its own range
        EXPECT_TRUE(rig.newConsole().empty()) << "already at the top";
    }
    // Searches the whole console record, not just the lines since the last mark.
    EXPECT_TRUE(std::find(rig.host.consoleLines.begin(), rig.host.consoleLines.end(), "SetSkinTone 9") ==
                rig.host.consoleLines.end())
        << "the skin tone row stops at 8";
}

TEST(ColorRows, ChangeMarksTheValuesAndClearsTheShownPreset)
{
    PluginRig rig;
    rig.frame();
    // Saving to slot 1 makes 1 the preset shown for the player, which gives the colour step below
    // something to clear.
    rig.press("Safe 1");
    EXPECT_EQ(rig.plugin->values.loadedPreset[0], 1);
    rig.press("+##5");
    EXPECT_EQ(rig.plugin->values.valuesChanged, true);
    EXPECT_EQ(rig.plugin->values.framesSinceChange, 1) << "the frame of the change counts";
    EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0);
}

TEST(ColorRows, IndicesFromAHandEditedFileStayInsideTheirTables)
{
    PluginRig rig;
    // Values well outside the ranges and values just past the top: beard 23 against 22, eye 12
    // against 11.
    rig.writeFile("Save_QAV.txt", valueFileText(valuesWith({{ValueIndex::SkinTone, 40},
                                                            {ValueIndex::HairColor, 40},
                                                            {ValueIndex::BrowColor, -5},
                                                            {ValueIndex::BeardColor, 23},
                                                            {ValueIndex::EyeColor, 12}})));
    rig.frame();
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::HairColor], 40) << "kept as read";

    // Shown at the nearer end of the row.
    const int shown[] = {8, 22, 0, 22, 11};
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, Rows[k].sliderLabel)->value, shown[k]) << Rows[k].sliderLabel;
    rig.frame(3);
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::HairColor], 40) << "showing does not change it";

    rig.mark();
    rig.press("+##2");
    EXPECT_TRUE(rig.newConsole().empty()) << "already beyond the top";
    rig.press("-##3");
    EXPECT_TRUE(rig.newConsole().empty()) << "already below the bottom";
    // The step starts from the nearer end, not from the stored number: 40 counts as 22, and one
    // down gives 21, not 39.
    rig.press("-##2");
    EXPECT_EQ(rig.newConsole(), Lines{"SetHairColor blue"});
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::HairColor], 21);

    // Sending is bounded by the name table, not by the slider: skin tone 40 goes out as 9 although
    // its row stops at 8. Brow -5 becomes the first name, white, and eye 12 the last, dead.
    Appearance appearance = rig.appearance();
    applyAllValues(appearance);
    const Lines sent = rig.newConsole();
    // The five colour lines come last, after the morphs, so the end of the list is compared.
    EXPECT_EQ(Lines(sent.end() - 5, sent.end()), (Lines{"SetSkinTone 9", "SetHairColor blue", "SetEyebrowColor white",
                                                        "SetFacialHairColor teal", "SetEyeColor dead"}));
    EXPECT_EQ(lineOutsideItsTable(*rig.plugin, rig.host.consoleLines), "");
}
