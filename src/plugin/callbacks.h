// The plain functions that the host calls back, and the receiver's work. The host's
// callbacks carry no context, so one plugin at a time is bound to them: the one that
// the exports own, or a test's or a fuzzer's own.
//
// The host draws on the game's render thread. It delivers hotkeys, and the close that a
// hotkey causes, from its input hook, which may run on another thread. So every entry
// below holds one lock, and two of them never touch the plugin's state at once. Every
// entry also catches everything, since the host cannot handle an exception. A callback
// that comes after the library's unload does nothing.
#pragma once

#include "qav/host_api.h"

namespace qav {

struct Plugin;

// Binds `plugin` to the callbacks and registers them with the host's table, as
// BetterConsoleReceiver does. If the table lacks a sub-table that the plugin needs,
// nothing is registered.
void receiveHostApi(Plugin& plugin, const HostApi* hostApi);
// Binds `plugin`, or none, to the callbacks without registering anything, and returns the
// plugin bound before: a plugin bound for a while only gives the callbacks back with it.
Plugin* swapBoundPlugin(Plugin* plugin);

// The callbacks as the host holds them, for hosts that call the bound plugin directly.
void drawCallback(void* context);
void extraCallback(uint32_t action);
void hotkeyCallback(uintptr_t id);

}  // namespace qav
