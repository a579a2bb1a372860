// Quick-morph buttons and their hotkeys: the row, a press that sends and saves at
// once, amounts outside 0..5 and states from hand-edited files.
#include <gtest/gtest.h>

#include <algorithm>

#include "plugin/version.h"
#include "plugin_rig.h"
#include "sent_lines.h"
#include "storage/value_record.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_sim;

namespace {

// The row is found by its first label: rfind with position 0 is a prefix test for "-##". It
// therefore suits the default captions alone; a row whose first button has a configured name gives
// nullptr, just as an amount of 0 does. The pointer leads into frameWidgets, so fetch it again
// after each frame.
const Widget* quickMorphRow(const PluginRig& rig)
{
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::ButtonRow && !widget.labels.empty() && widget.labels[0].rfind("-##", 0) == 0)
            return &widget;
    return nullptr;
}

// Buttons count from 1: the first lies at FirstButton itself, index 100 in the value lists below,
// so n = 2 reads index 101. The state comes from the live record, not from the file.
int buttonState(const PluginRig& rig, int n)
{
    return rig.plugin->values.currentValues.values[ValueIndex::FirstButton + n - 1];
}

}  // namespace

TEST(QuickMorphs, DefaultRowHasFourButtonsUnderAPluralHeading)
{
    PluginRig rig;
    rig.frame();
    const Widget* row = quickMorphRow(rig);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labels, (Lines{"-##6", "-##7", "-##8", "-##9"}));
    const Lines texts = rig.frameTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Quick morph commands:"), texts.end());
}

TEST(QuickMorphs, TwoPressesSendOneThenZeroAndWriteTheFileTwice)
{
    PluginRig rig;
    rig.frame();
    // Sets the start-up lines aside. From here each newConsole() or newLog() call returns what was
    // added since the previous call of the same kind.
    rig.mark();
    rig.press("-##6");
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph -1"});
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "ApplyChargenMorph -1", "Writing to Save successfully"}));
    // The file holds the state after the press: index 100, the first button, went from 0 to 1. The
    // second press takes it back, which leaves a file of zeros.
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{100, 1}})));

    rig.press("-##6");
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph -0"});
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "ApplyChargenMorph -0", "Writing to Save successfully"}));
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(uniformValues(0)));
    EXPECT_EQ(rig.plugin->values.valuesChanged, false) << "a press takes no change mark";
}

TEST(QuickMorphs, PressWritesTheSelectedCompanionsFileWithTheConfiguredMorph)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    rig.press("Sam");
    // Marked after the companion is chosen, so that lines sent by that choice are not counted as
    // the button's.
    rig.mark();
    rig.press("Button 2");
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph MorphB2 1"});
    // Button 2 is index 101. The missing Save_QAV.txt shows that the player's file was not written
    // along the way.
    EXPECT_EQ(rig.readFile("0029D488_QAV.txt"), valueFileText(valuesWith({{101, 1}})));
    EXPECT_FALSE(rig.fileExists("Save_QAV.txt"));
}

TEST(QuickMorphs, AmountDecidesButtonsWithinFive)
{
    // The amount is held to 0..5: 7 draws five buttons and -1 draws none. It is set directly on
    // the controls, past the editor, so both the row and the hotkeys have to cope with the raw
    // number.
    const struct {
        int amount;
        size_t buttons;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {7, 5}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("buttonAmount " + std::to_string(c.amount));
        PluginRig rig;
        rig.frame();
        rig.plugin->controls.buttonAmount = c.amount;
        rig.frame();
        const Widget* row = quickMorphRow(rig);
        EXPECT_EQ(row == nullptr ? 0u : row->labels.size(), c.buttons);

        // The hotkeys act only for buttons that exist.
        rig.mark();
        for (uintptr_t id = 1; id <= 5; id++)
            rig.hotkey(id);
        // With an amount of 2, ids 1 and 2 send one line each while 3, 4 and 5 are refused, so
        // refusals and sent lines add up to five.
        const Lines log = rig.newLog();
        EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), "this combo is not provided!")),
                  5 - c.buttons);
        EXPECT_EQ(rig.newConsole().size(), c.buttons);
        EXPECT_EQ(lineOutsideItsTable(*rig.plugin, rig.host.consoleLines), "");
    }
}

TEST(QuickMorphs, HotkeyBeyondTheTypedAmountIsNotProvided)
{
    PluginRig rig;
    rig.type("buttonAmount");
    rig.frame();  // the editor's box appears in the next frame
    rig.type("2");
    rig.type("x");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 2);
    rig.mark();
    // Every button beyond the amount, and ids that no hotkey was registered for.
    for (uintptr_t id : {3u, 4u, 5u, 6u, 99u}) {
        rig.hotkey(id);
        EXPECT_EQ(rig.newLog(), Lines{"this combo is not provided!"}) << "hotkey " << id;
        EXPECT_TRUE(rig.newConsole().empty()) << "hotkey " << id;
    }
    // A refused hotkey must leave the state alone as well, or a later save would store a switch
    // that was never sent.
    EXPECT_EQ(buttonState(rig, 3), 0);

    rig.hotkey(2);  // acts like a press of the second button, without a frame
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph -1"});
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "ApplyChargenMorph -1", "Writing to Save successfully"}));
    EXPECT_EQ(buttonState(rig, 2), 1);
}

// Before the panel was ever opened a button hotkey first reads what the first frame
// reads, so it sends the configured morph and saves onto the player's stored values;
// the first frame then reads nothing again.
TEST(QuickMorphs, HotkeyBeforeTheFirstFrameReadsTheFilesFirst)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile("Save_QAV.txt", valueFileText(valuesWith({{0, 60}, {100, 1}})));
    // The stored state of button 1 is 1, so the hotkey flips it and sends 0. Without reading first
    // it would start from state 0, send 1 under the placeholder name, and overwrite the stored 60
    // of the first slider.
    rig.hotkey(1);
    EXPECT_EQ(rig.newConsole(), (Lines{"PickPlayer", "ApplyChargenMorph MorphB1 0"}));
    const Lines log = rig.newLog();
    EXPECT_NE(std::find(log.begin(), log.end(), VersionLine), log.end());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Writing to Save successfully");
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{0, 60}})));

    rig.frame();
    EXPECT_TRUE(rig.newLog().empty()) << "the start-up sequence ran once, for the hotkey";
    EXPECT_TRUE(rig.newConsole().empty());
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), valuesWith({{0, 60}}));
    rig.hotkey(0);
    EXPECT_EQ(rig.newConsole(), Lines{"ToggleGamePause"});
}

TEST(QuickMorphs, StatesFromAHandEditedFileSendOnlyZeroOrOne)
{
    PluginRig rig;
    // Button 1 holds 7 and sends 1, button 2 holds -1 and sends 0; neither is toggled. Button 3
    // holds a proper 1, so its press flips it to 0 and sends that.
    rig.writeFile("Save_QAV.txt", valueFileText(valuesWith({{100, 7}, {101, -1}, {102, 1}})));
    rig.frame();
    rig.mark();
    rig.press("-##6");
    rig.press("-##7");
    rig.press("-##8");
    EXPECT_EQ(rig.newConsole(), (Lines{"ApplyChargenMorph -1", "ApplyChargenMorph -0", "ApplyChargenMorph -0"}));
    EXPECT_EQ(buttonState(rig, 1), 7) << "a state other than 0 or 1 stays as it is";
    EXPECT_EQ(buttonState(rig, 2), -1);
    EXPECT_EQ(buttonState(rig, 3), 0);
}
