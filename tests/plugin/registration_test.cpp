/*
 * Checks what the plugin asks of its host at registration: the exact calls in their order, and the
 * refusal of a table that is null or has no draw table.
 */
#include <gtest/gtest.h>

#include "plugin/registration.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;

TEST(Registration, RegistersInItsFixedOrder)
{
    PluginRig rig;
    const std::vector<std::string> expected = {
        "registerMod QAV",
        "registerDrawCallback",
        "registerExtraCallback",
        "createLogBuffer QAV (no file)",
        "registerHotkeyCallback",
        "registerHotkey Toggle Game Pause 0",
        "registerHotkey Button morph 1 1",
        "registerHotkey Button morph 2 2",
        "registerHotkey Button morph 3 3",
        "registerHotkey Button morph 4 4",
        "registerHotkey Button morph 5 5",
    };
    // Comparing the whole list makes an extra, missing or moved call fail. The pause hotkey is 0
    // and the button morphs are 1 to 5.
    EXPECT_EQ(rig.host.registrationCalls, expected);
    EXPECT_TRUE(rig.log().empty()) << "nothing is logged before the first frame";
}

TEST(Registration, RefusesATableWithoutItsSubTables)
{
    RecordingHost host;
    bindRecordingHost(host);
    host.api.drawApi = nullptr;
    Plugin plugin;
    EXPECT_FALSE(registerWithHost(plugin, &host.api, PluginCallbacks{nullptr, nullptr, nullptr}));
    // The refusal must come before the first call, so that no half-registered plugin stays behind.
    EXPECT_TRUE(host.registrationCalls.empty());
    EXPECT_FALSE(registerWithHost(plugin, nullptr, PluginCallbacks{nullptr, nullptr, nullptr}));
}
