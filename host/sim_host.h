// The simulator's host: the recording host with the game console stand-in behind its
// console slot, so that every line the plugin sends acts on the game as well.
#pragma once

#include "game_console.h"
#include "recording_host.h"

namespace qav_sim {

// What the simulator tells of the plugin, which it sees only through its exports; a test
// holds both to the plugin's own constants.
// F1 onward fire the plugin's hotkeys in the order it registered them: the pause and
// one per quick-morph button.
inline constexpr size_t HotkeyKeys = 6;
// The frame, counted from a change's own, in which the panel saves it.
inline constexpr int PluginSaveDelayFrames = 160;

// Fills the host's tables, makes it the active one and runs every console line it takes
// on `game`. Both must outlive the session.
void bindSimHost(RecordingHost& host, GameConsole& game);

}  // namespace qav_sim
