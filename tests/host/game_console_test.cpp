// The game stand-in keeps its own lists of the game's companions and colour commands, and
// the simulator its own hotkey count and save delay; they must be the plugin's.
#include <gtest/gtest.h>

#include "config/color_row_table.h"
#include "game_console.h"
#include "plugin/registration.h"
#include "sim_host.h"
#include "storage/actor_storage.h"
#include "storage/companion_table.h"

using namespace qav;
using namespace qav_sim;

TEST(GameConsole, KnowsThePluginsCompanionsInTheirOrder)
{
    const std::span<const GameCompanion> game = gameCompanions();
    ASSERT_EQ(game.size(), static_cast<size_t>(CompanionCount));
    for (int k = 0; k < CompanionCount; k++) {
        EXPECT_EQ(game[k].formId, CompanionTable[k].formId) << k;
        EXPECT_EQ(game[k].name, CompanionTable[k].name) << k;
        EXPECT_EQ(companionName(CompanionTable[k].formId), CompanionTable[k].name);
    }
}

TEST(GameConsole, KnowsThePluginsColourCommandsInTheirOrder)
{
    ASSERT_EQ(GameColorCommandCount, static_cast<size_t>(ColorRowCount));
    for (int i = 0; i < ColorRowCount; i++) {
        EXPECT_EQ(GameColorCommands[i].command, ColorRows[i].commandText) << i;
        GameConsole game;
        applyConsoleLine(game, std::string(ColorRows[i].commandText) + ColorRows[i].valueTexts[0]);
        ASSERT_EQ(game.looks.size(), 1u) << i;
        EXPECT_EQ(game.looks[0].second.colors[i], ColorRows[i].valueTexts[0]) << i;
        EXPECT_EQ(game.lookLines, 1) << i;
    }
}

TEST(GameConsole, SimulatorKnowsThePluginsHotkeysAndSaveDelay)
{
    EXPECT_EQ(HotkeyKeys, static_cast<size_t>(HotkeyCount));
    EXPECT_EQ(PluginSaveDelayFrames, SaveDelayFrames);
}
