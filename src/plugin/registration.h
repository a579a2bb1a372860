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
void onHotkey(Plugin& plugin, uintptr_t id);
