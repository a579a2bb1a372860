#include "plugin/callbacks.h"

#include <mutex>

#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "plugin/registration.h"

namespace {

Plugin* boundPlugin = nullptr;

// Recursive, so that a host which calls back during registration finds it open.
std::recursive_mutex& entryLock()
{
    static std::recursive_mutex lock;
    return lock;
}

using EntryLock = std::lock_guard<std::recursive_mutex>;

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

void drawCallback(void*)
{
    try {
        const EntryLock held(entryLock());
        if (boundPlugin != nullptr)
            drawPanel(*boundPlugin);
    } catch (...) {
    }
}

void extraCallback(uint32_t action)
{
    try {
        const EntryLock held(entryLock());
        if (boundPlugin != nullptr)
            onSettings(*boundPlugin, action);
    } catch (...) {
    }
}

void hotkeyCallback(uintptr_t id)
{
    try {
        const EntryLock held(entryLock());
        if (boundPlugin != nullptr)
            onHotkey(*boundPlugin, id);
    } catch (...) {
    }
}
