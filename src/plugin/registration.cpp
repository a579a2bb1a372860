#include "plugin/registration.h"

#include "commands/appearance.h"
#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "log/message_log.h"
#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"

namespace qav {

bool registerWithHost(Plugin& plugin, const HostApi* hostApi, const PluginCallbacks& callbacks)
{
    if (hostApi == nullptr || hostApi->logApi == nullptr || hostApi->drawApi == nullptr ||
        hostApi->registrationApi == nullptr || hostApi->consoleApi == nullptr)
        return false;
    const HostRegistrationApi& registration = *hostApi->registrationApi;
    const uint32_t mod = registration.registerMod(ModName);
    registration.registerDrawCallback(mod, callbacks.draw);
    registration.registerExtraCallback(mod, callbacks.extra);
    plugin.log.handle = hostApi->logApi->createLogBuffer(LogBufferName, nullptr);
    registration.registerHotkeyCallback(mod, callbacks.hotkey);
    for (int id = 0; id < HotkeyCount; id++)
        registration.registerHotkey(mod, HotkeyNames[id], static_cast<uintptr_t>(id));
    plugin.log.host = hostApi->logApi;
    plugin.commands.console = hostApi->consoleApi;
    plugin.panel.drawApi = hostApi->drawApi;
    return true;
}

void onHotkey(Plugin& plugin, uintptr_t id)
{
    if (id == 0) {
        sendCommandUnlogged(plugin.commands, plugin.log, CommandText::ToggleGamePause);
        return;
    }
    if (id > static_cast<uintptr_t>(ButtonCount)) {
        logLabel(plugin.log, LabelComboNotProvided);
        return;
    }
    // The host delivers hotkeys even before the panel was ever opened. The button's morph
    // and the player's stored values come from the files that the first frame reads, so
    // that work runs first.
    if (!plugin.panel.firstFileWorkDone)
        runPendingFileWork(plugin);
    if (plugin.controls.buttonAmount >= static_cast<int32_t>(id)) {
        Appearance appearance = appearanceOf(plugin);
        toggleQuickMorph(appearance, static_cast<int>(id));
    } else {
        logLabel(plugin.log, LabelComboNotProvided);
    }
}

void onSettings(Plugin& plugin, uint32_t action)
{
    // The draw callback stops while the console is closed, and so does the deferred
    // save's count. A change still waiting would be lost if the player quit now.
    if (action == HostSettingsWrite)
        settlePendingSave(plugin.values, plugin.log);
}

}  // namespace qav
