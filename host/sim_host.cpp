/*
 * Console lines reach the game through a file-wide pointer, since the slot's callback carries only
 * the line.
 */
#include "sim_host.h"

namespace qav_sim {

static GameConsole* activeGame = nullptr;

static void runOnGame(const char* line) { applyConsoleLine(*activeGame, line); }

void bindSimHost(RecordingHost& host, GameConsole& game)
{
    bindRecordingHost(host);
    host.hooks.console.runCommand = runOnGame;
    activeGame = &game;
}

}  // namespace qav_sim
