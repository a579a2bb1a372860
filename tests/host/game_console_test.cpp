// The game stand-in keeps its own list of the game's companions; it must be the plugin's.
#include <gtest/gtest.h>

#include "game_console.h"
#include "storage/companion_table.h"

using namespace qav;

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
