// The simulator's own logic: the script commands against a small stand-in panel,
// the panel printout, and the game console stand-in.
#include <gtest/gtest.h>

#include <sstream>

#include "game_console.h"
#include "panel_text.h"
#include "script.h"
#include "sim_host.h"

namespace {

// What the stand-in panel saw in its last frame.
struct PanelSeen {
    std::string pressed;
    int32_t shade = 3;
    bool shadeChanged = false;
    char input[8] = "";
    bool confirmed = false;
    std::vector<uintptr_t> hotkeys;
};

SimHost* panelHost = nullptr;
PanelSeen seen;

// Two buttons show "-", one "+", a row shows two more; a slider and an input box.
void drawStandInPanel(void*)
{
    const HostDrawApi& draw = panelHost->drawApi;
    seen.pressed.clear();
    draw.text("Heading:");
    if (draw.button("-##1"))
        seen.pressed = "-##1";
    draw.sameLine();
    if (draw.button("+##1"))
        seen.pressed = "+##1";
    draw.sameLine();
    seen.shadeChanged = draw.intSlider("Shade", &seen.shade, 0, 10);
    if (draw.button("-##2"))
        seen.pressed = "-##2";
    const char* const row[] = {"Wide jaw", "Narrow chin"};
    const int32_t choice = draw.buttonRow(row, 2);
    if (choice >= 0 && choice < 2)
        seen.pressed = row[choice];
    seen.confirmed = draw.inputText("Input", seen.input, sizeof seen.input, true);
}

void onHotkey(uintptr_t id) { seen.hotkeys.push_back(id); }

struct ScriptRig {
    SimHost host;
    std::ostringstream out;
    ScriptSession session{host, out};

    ScriptRig()
    {
        seen = PanelSeen{};
        panelHost = &host;
        bindSimHost(host);
        host.draw = drawStandInPanel;
        host.hotkey = onHotkey;
        host.hotkeys = {{"Toggle Game Pause", 0}, {"Button morph 1", 1}, {"Button morph 2", 2}};
    }
    std::string run(const std::string& line)
    {
        out.str("");
        runScriptLine(session, line);
        return out.str();
    }
};

}  // namespace

TEST(Script, PressFindsButtonsByShownTextOrWholeLabel)
{
    const struct {
        const char* line;
        const char* pressed;  // empty: nothing pressed, and an error naming `error`
        const char* error;
    } cases[] = {
        {"press +", "+##1", ""},
        {"press -##2", "-##2", ""},
        {"press \"Narrow chin\"", "Narrow chin", ""},
        {"press Wide jaw", "Wide jaw", ""},
        {"press -", "", "name one by its whole label: -##1, -##2"},
        {"press wide", "", "did you mean: Wide jaw?"},
        {"press Nothing", "", "no button shows \"Nothing\""},
        {"press", "", "usage: press LABEL"},
        {"press Shade", "", "no button shows \"Shade\""},
    };
    for (const auto& c : cases) {
        ScriptRig rig;
        rig.run("frame");
        const std::string output = rig.run(c.line);
        EXPECT_EQ(seen.pressed, c.pressed) << c.line;
        EXPECT_EQ(rig.session.errors, c.pressed[0] == '\0' ? 1 : 0) << c.line;
        EXPECT_NE(output.find(c.error), std::string::npos) << c.line << " printed: " << output;
    }
}

TEST(Script, SlideClampsToTheRangeAndTypeConfirmsWithinTheBuffer)
{
    ScriptRig rig;
    rig.run("slide Shade 7");
    EXPECT_EQ(seen.shade, 7);
    EXPECT_TRUE(seen.shadeChanged);
    rig.run("slide Shade 99");
    EXPECT_EQ(seen.shade, 10);
    rig.run("slide Shade 10");
    EXPECT_FALSE(seen.shadeChanged) << "the same value again is no change";
    EXPECT_NE(rig.run("slide Shade x").find("usage: slide LABEL VALUE"), std::string::npos);
    EXPECT_NE(rig.run("slide shade 3").find("did you mean: Shade?"), std::string::npos);
    EXPECT_EQ(seen.shade, 10);

    rig.run("type \" too long for eight\"");
    EXPECT_TRUE(seen.confirmed);
    EXPECT_STREQ(seen.input, " too lo") << "cut to the buffer, NUL included, blanks kept";
    rig.run("frame");
    EXPECT_FALSE(seen.confirmed) << "an action lands in one frame only";
}

TEST(Script, HotkeysGoByNumberNameOrKey)
{
    ScriptRig rig;
    for (const char* line : {"hotkey 0", "hotkey F3", "hotkey button morph 1", "hotkey 9"})
        rig.run(line);
    EXPECT_EQ(seen.hotkeys, (std::vector<uintptr_t>{0, 2, 1, 9})) << "an unregistered number still reaches the plugin";
    for (const char* line : {"hotkey pause", "hotkey F4", "hotkey -1", "hotkey"})
        EXPECT_NE(rig.run(line).find("2  F3  Button morph 2"), std::string::npos) << line;
    EXPECT_EQ(seen.hotkeys.size(), 4u);
    EXPECT_EQ(rig.session.errors, 4);
}

TEST(Script, UnknownCommandsAndCommentsChangeNothing)
{
    ScriptRig rig;
    EXPECT_EQ(rig.run("# a comment"), "");
    EXPECT_EQ(rig.run("   "), "");
    EXPECT_NE(rig.run("jump").find("unknown command \"jump\" (type 'help' for the list)"), std::string::npos);
    EXPECT_NE(rig.run("frame 0").find("usage: frame [N]"), std::string::npos);
    EXPECT_EQ(rig.host.framesDrawn, 0);
    EXPECT_EQ(rig.session.errors, 2);
    rig.run("quit");
    EXPECT_TRUE(rig.session.quit);
}

TEST(PanelText, ShowsTextsBeforeTheMarkAndWholeLabelsWhereTextsRepeat)
{
    ScriptRig rig;
    rig.run("slide Shade 7");
    const std::string panel = renderPanel(rig.host, 8);
    for (const char* expected : {"Heading:\n", "[-](-##1) [+] Shade = 7  (0..10)\n", "[-](-##2)\n",
                                 "[Wide jaw] [Narrow chin]\n", "Input: []\n",
                                 "[-](-##1): a text that several buttons show,", "presses this one: press -##1\n"})
        EXPECT_NE(panel.find(expected), std::string::npos) << expected << "\nin:\n" << panel;
    EXPECT_EQ(panel.find("+##1"), std::string::npos) << "a text shown once needs no whole label";
}

TEST(GameConsole, KeepsTheLookOfEachReferenceByThePickBeforeIt)
{
    GameConsole game;
    for (const char* line : {"SetHairColor auburn", "ApplyChargenMorph JawWide 1", "PickRefByID 00005986",
                             "SetEyeColor grey", "SetSkinTone 3", "ApplyChargenMorph Cheek Bones 0.5", "PickPlayer",
                             "SetHairColor black", "ToggleGamePause", "PickClosestActor", "tgm"})
        applyConsoleLine(game, line);
    EXPECT_EQ(describeGame(game),
              "The game is paused; colour and morph lines act on closest actor, the reference picked last.\n"
              "player:\n"
              "  colours: hair black\n"
              "  morphs:  JawWide 1\n"
              "00005986:\n"
              "  colours: skin tone 3, eyes grey\n"
              "  morphs:  Cheek Bones 0.5\n"
              "1 other console line ran without changing a look.\n");
    EXPECT_EQ(describeGame(GameConsole{}),
              "The game is running; colour and morph lines act on player, the reference picked last.\n"
              "No look has been changed yet.\n");
}
