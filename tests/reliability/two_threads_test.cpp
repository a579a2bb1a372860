// The real host draws on the game's render thread and delivers hotkeys, and the
// close a hotkey causes, from its input hook on another. Here the built library
// draws frames with slider changes on one thread while a second one fires every
// hotkey and closes the console, over and over. The thread sanitizer build
// (scripts/checks/55-threads.sh) reports any access the plugin does not serialize;
// every build checks that the session ends with its files whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "minimal_host.h"
#include "plugin_library.h"
#include "plugin_rig.h"

#ifndef QAV_LIBRARY_PATH
#error "QAV_LIBRARY_PATH names the built plugin library"
#endif

using namespace qav_sim;

namespace {

// The minimal host, with a slider that moves when the drawing thread asks.
// What the host counts is touched only from inside the plugin's calls, which the
// plugin serializes; the callbacks are set once, before the second thread starts.
int32_t slideTo = -1;  // set by the drawing thread between its frames: the next slider change

bool slideWhenAsked(const char*, int32_t* value, int32_t, int32_t maximum)
{
    if (slideTo < 0)
        return false;
    *value = slideTo % (maximum + 1);
    slideTo = -1;
    return true;
}

}  // namespace

TEST(TwoThreads, HotkeysAndClosesDuringFramesTouchNothingAtOnce)
{
    GameFolder folder;
    std::vector<std::string> config = validConfigLines();
    config[6] = "5";  // every button hotkey acts
    std::ofstream(folder.pluginFolder() / "Config_QAV.txt", std::ios::binary) << joinLines(config, "\n");

    PluginLibrary library;
    ASSERT_TRUE(openPluginLibrary(QAV_LIBRARY_PATH, library)) << library.error;
    bindMinimalHost();
    minimalHost.hooks.draw.intSlider = slideWhenAsked;
    library.receiver(&minimalHost.api);
    ASSERT_NE(minimalHost.draw, nullptr);
    ASSERT_NE(minimalHost.extra, nullptr);
    ASSERT_NE(minimalHost.hotkey, nullptr);

    // Each side does a fixed amount of work, and the frames go on until the input is done.
    constexpr int InputEvents = 14000;
    constexpr int LeastFrames = 20000;
    std::atomic<bool> inputDone{false};
    std::thread input([&] {
        for (int event = 0; event < InputEvents; event++) {
            const uintptr_t id = static_cast<uintptr_t>(event % 7);
            if (id == 6)
                minimalHost.extra(HostSettingsWrite);
            else
                minimalHost.hotkey(id);
        }
        inputDone = true;
    });
    for (int frame = 0; frame < LeastFrames || !inputDone.load(); frame++) {
        if (frame % 5 == 0)
            slideTo = frame;
        minimalHost.draw(nullptr);
    }
    input.join();

    // Both threads wrote the player's file; it is whole: a line for every value, each ending in CR LF.
    std::ifstream save(folder.pluginFolder() / "Save_QAV.txt", std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(save), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), qav::ValueCount);
}
