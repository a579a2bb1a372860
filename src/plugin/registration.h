// Registration with the console host and the hotkey dispatch.
#pragma once

#include <cstdint>
#include <string>

#include "qav/host_api.h"

namespace qav {

struct Plugin;

// The plain functions the host calls back; each routes to one Plugin instance.
struct PluginCallbacks {
    HostDrawCallback draw;
    HostExtraCallback extra;
    HostHotkeyCallback hotkey;
};

// The host keeps the mod's and the log buffer's name pointers: both are literals, which
// live as long as the library.
inline constexpr const char* ModName = "QAV";
inline constexpr const char* LogBufferName = "QAV";
inline constexpr int HotkeyCount = 6;
inline constexpr const char* HotkeyNames[HotkeyCount] = {"Toggle Game Pause", "Button morph 1", "Button morph 2",
                                                          "Button morph 3",    "Button morph 4", "Button morph 5"};

constexpr bool hotkeyNamesFit()
{
    for (const char* name : HotkeyNames) {
        const size_t length = std::char_traits<char>::length(name);
        if (length < 1 || length > HostHotkeyNameMaximum)
            return false;
    }
    return true;
}
static_assert(std::char_traits<char>::length(ModName) >= HostModNameMinimum &&
                  std::char_traits<char>::length(ModName) <= HostModNameMaximum,
              "the host takes a mod name of 3 to 31 bytes");
static_assert(hotkeyNamesFit(), "the host takes a hotkey name of 1 to 31 bytes");

// Returns false, registering nothing, when the table lacks a sub-table the plugin needs.
bool registerWithHost(Plugin& plugin, const HostApi* hostApi, const PluginCallbacks& callbacks);
// 0 pauses or resumes the game; 1 to 5 act as the quick-morph buttons, after the file
// work of a first frame that has not been drawn yet.
void onHotkey(Plugin& plugin, uintptr_t id);
// The host's settings callback: on "write", sent whenever the console closes, a change
// still waiting for its deferred save is written at once. Other actions do nothing.
void onSettings(Plugin& plugin, uint32_t action);

}  // namespace qav
