// Registration with the console host and the hotkey dispatch.
#pragma once

#include <cstdint>

#include "qav/host_api.h"

struct Plugin;

// The plain functions the host calls back; each routes to one Plugin instance.
struct PluginCallbacks {
    HostDrawCallback draw;
    HostExtraCallback extra;
    HostHotkeyCallback hotkey;
};

inline constexpr const char* ModName = "QAV";
inline constexpr const char* LogBufferName = "QAV";
inline constexpr int HotkeyCount = 6;
extern const char* const HotkeyNames[HotkeyCount];

// Returns false, registering nothing, when the table lacks a sub-table the plugin needs.
bool registerWithHost(Plugin& plugin, const HostApi* hostApi, const PluginCallbacks& callbacks);
// 0 pauses or resumes the game; 1 to 5 act as the quick-morph buttons, after the file
// work of a first frame that has not been drawn yet.
void onHotkey(Plugin& plugin, uintptr_t id);
// The host's settings callback: on "write", sent whenever the console closes, a change
// still waiting for its deferred save is written at once. Other actions do nothing.
void onSettings(Plugin& plugin, uint32_t action);
