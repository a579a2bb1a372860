// Registration with the console host and the hotkey dispatch.
#pragma once

#include <cstdint>
#include <string>

#include "qav/host_api.h"
#include "storage/value_record.h"

namespace qav {

struct Plugin;

// The plain functions that the host calls back. Each one routes to one Plugin instance.
struct PluginCallbacks {
    HostDrawCallback draw;
    HostExtraCallback extra;
    HostHotkeyCallback hotkey;
};

// The host keeps the pointers to the mod's name and the log buffer's name. Both are
// literals, so they live as long as the library.
inline constexpr const char* ModName = "QAV";
inline constexpr const char* LogBufferName = "QAV";
// The pause, then one hotkey per quick-morph button.
inline constexpr int HotkeyCount = 1 + ButtonCount;
inline constexpr const char* HotkeyNames[HotkeyCount] = {"Toggle Game Pause", "Button morph 1", "Button morph 2",
                                                         "Button morph 3",    "Button morph 4", "Button morph 5"};

constexpr bool hotkeyNamesFit()
{
    for (const char* name : HotkeyNames) {
        if (name == nullptr)
            return false;
        const size_t length = std::char_traits<char>::length(name);
        if (length < 1 || length > HostHotkeyNameMaximum)
            return false;
    }
    return true;
}
static_assert(std::char_traits<char>::length(ModName) >= HostModNameMinimum &&
                  std::char_traits<char>::length(ModName) <= HostModNameMaximum,
              "the host takes a mod name of 3 to 31 bytes");
static_assert(hotkeyNamesFit(), "every hotkey has a name, and the host takes one of 1 to 31 bytes");

// Returns false, registering nothing, when the table lacks a sub-table the plugin needs.
bool registerWithHost(Plugin& plugin, const HostApi* hostApi, const PluginCallbacks& callbacks);
// Hotkey 0 pauses or resumes the game. Hotkeys 1 to ButtonCount act as the quick-morph buttons.
// If no frame has been drawn yet, the first frame's file work runs before them.
void onHotkey(Plugin& plugin, uintptr_t id);
// The host's settings callback. The host sends "write" whenever the console closes;
// a change still waiting for its deferred save is then written at once. The other
// actions do nothing.
void onSettings(Plugin& plugin, uint32_t action);

}  // namespace qav
