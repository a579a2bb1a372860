#include "sim_host.h"

static GameConsole* activeGame = nullptr;

static void runOnGame(const char* line) { applyConsoleLine(*activeGame, line); }

void bindSimHost(RecordingHost& host, GameConsole& game)
{
    bindRecordingHost(host);
    host.hooks.console.runCommand = runOnGame;
    activeGame = &game;
}
