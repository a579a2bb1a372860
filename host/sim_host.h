// The simulator's host: the recording host with the game console stand-in behind its
// console slot, so that every line the plugin sends acts on the game as well.
#pragma once

#include "game_console.h"
#include "recording_host.h"

// F1 onward fire the plugin's hotkeys in the order it registered them: the pause and
// one per quick-morph button.
inline constexpr size_t HotkeyKeys = 1 + qav::ButtonCount;

// Fills the host's tables, makes it the active one and runs every console line it takes
// on `game`. Both must outlive the session.
void bindSimHost(RecordingHost& host, GameConsole& game);
