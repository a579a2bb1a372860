// A host that throws from any call it offers: the built library's exported
// callbacks let nothing escape into the host, and the plugin carries on once the
// host behaves again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "plugin_library.h"
#include "plugin_rig.h"

#ifndef QAV_LIBRARY_PATH
#error "QAV_LIBRARY_PATH names the built plugin library"
#endif

using namespace qav_sim;

namespace fs = std::filesystem;

namespace {

[[noreturn]] void hostFails() { throw std::runtime_error("the host failed"); }

void throwingAppendLog(uint32_t, const char*) { hostFails(); }
void throwingRunCommand(const char*) { hostFails(); }
bool throwingButton(const char*) { hostFails(); }
int32_t throwingButtonRow(const char* const*, uint32_t) { hostFails(); }
bool throwingInputText(const char*, char*, uint32_t, bool) { hostFails(); }
bool throwingIntSlider(const char*, int32_t*, int32_t, int32_t) { hostFails(); }
void throwingRegisterHotkey(uint32_t, const char*, uintptr_t) { hostFails(); }

// Each throws after the host has done its own part of the call.
struct ThrowingSlot {
    const char* name;
    void (*install)(RecordingHooks& hooks);
    bool failsRegistration;  // the plugin then never takes the host's table and stays idle
};

const ThrowingSlot ThrowingSlots[] = {
    {"appendLog", [](RecordingHooks& hooks) { hooks.log.appendLog = throwingAppendLog; }, false},
    {"runCommand", [](RecordingHooks& hooks) { hooks.console.runCommand = throwingRunCommand; }, false},
    {"button", [](RecordingHooks& hooks) { hooks.draw.button = throwingButton; }, false},
    {"buttonRow", [](RecordingHooks& hooks) { hooks.draw.buttonRow = throwingButtonRow; }, false},
    {"inputText", [](RecordingHooks& hooks) { hooks.draw.inputText = throwingInputText; }, false},
    {"intSlider", [](RecordingHooks& hooks) { hooks.draw.intSlider = throwingIntSlider; }, false},
    {"registerHotkey", [](RecordingHooks& hooks) { hooks.registration.registerHotkey = throwingRegisterHotkey; }, true},
};

}  // namespace

TEST(HostExceptions, NothingLeavesTheExportedCallbacks)
{
    for (const ThrowingSlot& slot : ThrowingSlots) {
        SCOPED_TRACE(slot.name);
        // Each case loads its own copy of the library, so each starts with a fresh plugin.
        GameFolder folder;
        const fs::path copy = folder.root / (std::string("QAV-") + slot.name + ".so");
        fs::copy_file(QAV_LIBRARY_PATH, copy);
        PluginLibrary library;
        ASSERT_TRUE(openPluginLibrary(copy.string(), library)) << library.error;
        std::ofstream(folder.pluginFolder() / "Config_QAV.txt") << joinLines(validConfigLines(), "\n");

        RecordingHost host;
        bindRecordingHost(host);
        slot.install(host.hooks);
        EXPECT_NO_THROW(library.receiver(&host.api));
        ASSERT_NE(host.draw, nullptr);
        ASSERT_NE(host.hotkey, nullptr);
        // The user's actions that reach each throwing slot, with frames between them.
        // clang-format off
        const UserAction actions[] = {
            {UserAction::None, "", 0, ""},           {UserAction::Press, "Pause game", 0, ""},
            {UserAction::Press, "+##2", 0, ""},      {UserAction::Slide, "Slider 1", 40, ""},
            {UserAction::Type, "Input", 0, "SetScale 2"}, {UserAction::Press, "Button 1", 0, ""},
            {UserAction::Press, "Sam", 0, ""},       {UserAction::Press, "Safe 1", 0, ""},
        };
        // clang-format on
        for (const UserAction& action : actions) {
            host.action = action;
            EXPECT_NO_THROW(drawFrame(host));
        }
        for (uintptr_t id = 0; id < 7; id++)
            EXPECT_NO_THROW(fireHotkey(host, id));

        // The host behaves again: the panel draws whole and the plugin acts.
        host.hooks = RecordingHooks{};
        drawFrame(host);
        if (slot.failsRegistration) {
            EXPECT_TRUE(host.frameWidgets.empty());
            continue;
        }
        ASSERT_FALSE(host.frameWidgets.empty());
        EXPECT_EQ(host.frameWidgets.back().kind, WidgetKind::EndSplitA);
        host.consoleLines.clear();
        host.action = {UserAction::Type, "Input", 0, "ToggleGamePause"};
        drawFrame(host);
        EXPECT_EQ(host.consoleLines, std::vector<std::string>{"ToggleGamePause"});
    }
}
