#include "plugin/callbacks.h"

#include <atomic>
#include <mutex>

#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "plugin/registration.h"

namespace qav {

namespace {

Plugin* boundPlugin = nullptr;

// Recursive, so that a host which calls back during registration finds it open. Made
// once and never destroyed, so that a callback during the game's exit still finds it.
std::recursive_mutex& entryLock()
{
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

using EntryLock = std::lock_guard<std::recursive_mutex>;

// Set when the library's static objects are destroyed: at its unload, or when the game
// exits while the host's input thread may still deliver a hotkey. Trivially destructible,
// so it can be read after that.
std::atomic<bool> unloaded{false};

struct UnloadMark {
    ~UnloadMark() { unloaded = true; }
} unloadMark;

// Every callback's entry: one at a time, nothing after unload, and no exception back into the host.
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
