/*
 * Drives the controls above the colour and morph sections through a simulated host: a test builds
 * a PluginRig, draws a frame, presses a widget by its caption and then checks three traces, namely
 * log lines, console commands and the plugin's values. mark() goes before the action under test,
 * so that newLog() and newConsole() return just what it caused. Both also move on past what they
 * returned, so a later read needs no new mark. The checks compare whole lists, so one extra or
 * missing line fails a test.
 */
#include <gtest/gtest.h>

#include "plugin_rig.h"

using namespace qav_sim;

TEST(Controls, BarrettIsPickedLoggedAndRead)
{
    PluginRig rig;
    // The file's stem is the id that the pick command carries, which is how the plugin finds this
    // companion's values.
    rig.writeFile("00005788_QAV.txt", valueFileText(uniformValues(1)));
    rig.frame();
    rig.mark();
    rig.press("Barrett");
    // The file was found, so the three preset slots are compared; none exists here.
    const std::string noSlot = "E021 Storage for comparison not found!";
    // The log says "Save" for a companion's file too, although the file is named after the id.
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "PickRefByID 00005788", "Barrett",
                                                      "Reading from Save successfully", noSlot, noSlot, noSlot}));
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickRefByID 00005788"});
    EXPECT_EQ(rig.plugin->values.selectedActor, 1);
    EXPECT_EQ(rig.plugin->values.currentValues.values[0], 1) << "the values are read, not sent";
}

// A companion without a file is selected all the same and keeps the values shown before.
TEST(Controls, SophiaWithoutAFileIsTheLastSelection)
{
    PluginRig rig;
    // This is the player's file, read by the first frame. It puts 2 into the values, so the check
    // for 2 at the end shows that the missing companion file replaced nothing.
    rig.writeFile("Save_QAV.txt", valueFileText(uniformValues(2)));
    rig.frame();
    rig.mark();
    rig.press("Sophia");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickRefByID 00147954"});
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "PickRefByID 00147954", "Sophia",
                                                      "E001 Storage not found!"}));
    EXPECT_EQ(rig.plugin->values.selectedActor, 27);
    // The selection number is also the index into loadedPreset, and 0 there means that no preset
    // is loaded.
    EXPECT_EQ(rig.plugin->values.loadedPreset[27], 0);
    EXPECT_EQ(rig.plugin->values.currentValues.values[0], 2);
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Sophia"), nullptr) << "the presets section names her in this frame";
}

// The ends of both companion rows map to their selection numbers.
TEST(Controls, CompanionRowsMapToSelectionNumbers)
{
    // Number 0 is the player, so the 13 companions of the first row take 1 to 13 and the 14 of the
    // second take 14 to 27.
    const struct {
        const char* name;
        const char* pickLine;
        int32_t selection;
    } cases[] = {
        {"Barrett", "PickRefByID 00005788", 1},
        {"Simeon", "PickRefByID 00015063", 13},
        {"Andreja", "PickRefByID 000059A9", 14},
        {"Sophia", "PickRefByID 00147954", 27},
    };
    PluginRig rig;
    rig.frame();
    for (const auto& c : cases) {
        rig.mark();
        rig.press(c.name);
        EXPECT_EQ(rig.newConsole(), std::vector<std::string>{c.pickLine}) << c.name;
        EXPECT_EQ(rig.plugin->values.selectedActor, c.selection) << c.name;
    }
}

// The button keeps a flag that chooses its log line, while the command it sends is the same toggle
// both times. The flag can therefore differ from the real state of the game.
TEST(Controls, PauseButtonTogglesItsOwnNotionOnly)
{
    PluginRig rig;
    rig.frame();
    rig.mark();
    rig.press("Pause game");
    rig.press("Pause game");
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Game paused", "Game running"}));
    EXPECT_EQ(rig.newConsole(), (std::vector<std::string>{"ToggleGamePause", "ToggleGamePause"}));

    // The hotkey pauses the game without logging and without touching the button's notion:
    // the button still says "Game paused".
    rig.hotkey(0);
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ToggleGamePause"});
    EXPECT_TRUE(rig.newLog().empty());
    // Two presses brought the flag back to running, so this third one logs a pause even though the
    // hotkey has toggled the game in between.
    rig.press("Pause game");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Game paused"});
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ToggleGamePause"});
}

// The row has four buttons with companions and three without. "Reset all morphs"
// clears the loaded preset in both rows.
TEST(Controls, RowWithAndWithoutCompanions)
{
    struct RowCase {
        bool companions;
        std::vector<std::string> labels;
    };
    const RowCase cases[] = {
        {true, {"Pause game", "Select player", "Select actor", "Reset all morphs"}},
        {false, {"Pause game", "Select player", "Reset all morphs"}},
    };
    for (const RowCase& c : cases) {
        PluginRig rig;
        rig.frame();
        // The button row is drawn above the input box, so the keyword shows in it one frame later,
        // which is the frame of the press below.
        if (!c.companions)
            rig.type("companionOff");
        // A value and a preset other than 0 are set directly, so that the reset has something to
        // clear.
        rig.plugin->values.currentValues.values[0] = 70;
        rig.plugin->values.loadedPreset[0] = 2;
        rig.mark();
        rig.press("Reset all morphs");
        const std::vector<std::string> console = rig.newConsole();
        // The default panel shows 4 buttons and 43 sliders, so one reset sends 47 lines.
        EXPECT_EQ(console.size(), 4u + 43u) << "every shown button and slider is reset";
        EXPECT_EQ(console.front(), "ApplyChargenMorph -0");
        EXPECT_EQ(rig.plugin->values.currentValues.values[0], 0);
        EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0) << "a reset clears the loaded preset in both rows";

        const Widget* row = nullptr;
        // The first button row of the frame is the control row. The pointer refers into
        // frameWidgets, so no further frame may be drawn before the checks on it.
        for (const Widget& widget : rig.host.frameWidgets)
            if (widget.kind == WidgetKind::ButtonRow && row == nullptr)
                row = &widget;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->labels, c.labels);
        // Comparing with the flag demands the caption in one case and its absence in the other.
        EXPECT_EQ(rig.findWidget(WidgetKind::Text, "Select a specific companion:") != nullptr, c.companions);
        EXPECT_EQ(rig.findWidget(WidgetKind::Text, "Selected:      ") != nullptr, c.companions);
        EXPECT_NE(rig.findWidget(WidgetKind::Text, "Loaded Preset: "), nullptr);
    }
}

TEST(Controls, CompanionRowsHold13And14ButtonsInTableOrder)
{
    PluginRig rig;
    rig.frame();
    std::vector<std::vector<std::string>> rows;
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::ButtonRow)
            rows.push_back(widget.labels);
    // Row 0 is the control row and the companions follow as rows 1 and 2. Later sections add
    // button rows of their own, hence a lower bound instead of an exact count.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1].size(), 13u);
    EXPECT_EQ(rows[1].front(), "Barrett");
    EXPECT_EQ(rows[1].back(), "Simeon");
    EXPECT_EQ(rows[2].size(), 14u);
    EXPECT_EQ(rows[2].front(), "Andreja");
    EXPECT_EQ(rows[2].back(), "Sophia");
}

// Selecting the closest actor only picks it: the panel still names the actor before.
TEST(Controls, SelectActorChangesNothingButThePick)
{
    PluginRig rig;
    rig.writeFile("00005639_QAV.txt", valueFileText(uniformValues(4)));
    rig.frame();
    rig.press("Lin");
    // A preset other than 0 is planted for Lin, so that a pick which cleared or moved the entry
    // would be noticed.
    rig.plugin->values.loadedPreset[23] = 3;
    rig.mark();
    rig.press("Select actor");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickClosestActor"});
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "PickClosestActor"}));
    EXPECT_EQ(rig.plugin->values.selectedActor, 23);
    EXPECT_EQ(rig.plugin->values.loadedPreset[23], 3);
    EXPECT_EQ(rig.plugin->values.currentValues.values[0], 4);
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Lin"), nullptr);

    // Unlike the closest actor, the player has a selection number, so this press does change the
    // selection and the name drawn.
    rig.press("Select player");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickPlayer"});
    EXPECT_EQ(rig.plugin->values.selectedActor, 0);
    EXPECT_NE(rig.findWidget(WidgetKind::Text, "Player"), nullptr);
}
