#include "plugin/callbacks.h"

#include <atomic>
#include <mutex>

#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "plugin/registration.h"

namespace qav {

namespace {

Plugin* boundPlugin = nullptr;

// Recursive, so that a host that calls back during registration finds the lock open.
// Made once and never destroyed, so that a callback during the game's exit still finds it.
std::recursive_mutex& entryLock()
{
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

using EntryLock = std::lock_guard<std::recursive_mutex>;

// Set when the library's static objects are destroyed. That happens at its unload, or
// when the game exits while the host's input thread may still deliver a hotkey. The flag
// is trivially destructible, so it can still be read after that.
std::atomic<bool> unloaded{false};

struct UnloadMark {
    ~UnloadMark() { unloaded = true; }
} unloadMark;

// Runs a callback's work on the bound plugin. Callbacks run one at a time, do nothing
// after unload, and let no exception back into the host.
template <typename Work>
void enterBoundPlugin(Work work)
{
    try {
        const EntryLock held(entryLock());
        if (boundPlugin != nullptr && !unloaded)
            work(*boundPlugin);
    } catch (...) {
    }
}

}  // namespace

void receiveHostApi(Plugin& plugin, const HostApi* hostApi)
{
    try {
        const EntryLock held(entryLock());
        boundPlugin = &plugin;
        registerWithHost(plugin, hostApi, PluginCallbacks{drawCallback, extraCallback, hotkeyCallback});
    } catch (...) {
    }
}

Plugin* swapBoundPlugin(Plugin* plugin)
{
    Plugin* before = nullptr;
    try {
        const EntryLock held(entryLock());
        before = boundPlugin;
        boundPlugin = plugin;
    } catch (...) {
    }
    return before;
}

void drawCallback(void*)
{
    enterBoundPlugin([](Plugin& plugin) { drawPanel(plugin); });
}

void extraCallback(uint32_t action)
{
    enterBoundPlugin([action](Plugin& plugin) { onSettings(plugin, action); });
}

void hotkeyCallback(uintptr_t id)
{
    enterBoundPlugin([id](Plugin& plugin) { onHotkey(plugin, id); });
}

}  // namespace qav
