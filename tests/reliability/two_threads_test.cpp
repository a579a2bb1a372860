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

#include "plugin_library.h"
#include "plugin_rig.h"

#ifndef QAV_LIBRARY_PATH
#error "QAV_LIBRARY_PATH names the built plugin library"
#endif

namespace {

// What the host records is touched only from inside the plugin's calls, which the
// plugin serializes; the callbacks are set once, before the second thread starts.
struct ThreadedHost {
    HostDrawCallback draw = nullptr;
    HostExtraCallback extra = nullptr;
    HostHotkeyCallback hotkey = nullptr;
    long logLines = 0;
    long consoleLines = 0;
    int32_t slideTo = -1;  // set by the drawing thread between its frames: the next slider change
};

ThreadedHost threadedHost;

namespace calls {
uint32_t registerMod(const char*) { return 1; }
void registerDraw(uint32_t, HostDrawCallback draw) { threadedHost.draw = draw; }
void registerExtra(uint32_t, HostExtraCallback extra) { threadedHost.extra = extra; }
void registerHotkeyCallback(uint32_t, HostHotkeyCallback hotkey) { threadedHost.hotkey = hotkey; }
void registerHotkey(uint32_t, const char*, uintptr_t) {}
uint32_t createLogBuffer(const char*, const char*) { return 1; }
void appendLog(uint32_t, const char*) { threadedHost.logLines++; }
void runCommand(const char*) { threadedHost.consoleLines++; }
void separator() {}
void text(const char*, ...) {}
bool button(const char*) { return false; }
bool inputText(const char*, char*, uint32_t, bool) { return false; }
void split(float, float) {}
void next() {}
bool intSlider(const char*, int32_t* value, int32_t, int32_t maximum)
{
    if (threadedHost.slideTo < 0)
        return false;
    *value = threadedHost.slideTo % (maximum + 1);
    threadedHost.slideTo = -1;
    return true;
}
void showLog(uint32_t, bool) {}
int32_t buttonRow(const char* const*, uint32_t) { return -1; }
}  // namespace calls

const HostRegistrationApi RegistrationApi = {calls::registerMod, calls::registerDraw, calls::registerExtra,
                                             calls::registerHotkeyCallback, calls::registerHotkey};
const HostLogApi LogApi = {calls::createLogBuffer, nullptr, nullptr, calls::appendLog};
const HostConsoleApi ConsoleApi = {calls::runCommand};
const HostDrawApi DrawApi = {calls::separator, calls::text,   calls::button,    nullptr,         calls::inputText,
                             calls::split,     calls::next,   calls::next,      calls::split,    calls::next,
                             calls::next,      calls::intSlider, nullptr,       calls::showLog,  nullptr,
                             nullptr,          nullptr,       nullptr,          calls::buttonRow, nullptr,
                             calls::next};
const HostApi Api = {nullptr, &LogApi, &DrawApi, &RegistrationApi, nullptr, nullptr, &ConsoleApi};

}  // namespace

TEST(TwoThreads, HotkeysAndClosesDuringFramesTouchNothingAtOnce)
{
    GameFolder folder;
    std::vector<std::string> config = validConfigLines();
    config[6] = "5";  // every button hotkey acts
    std::ofstream(folder.pluginFolder() / "Config_QAV.txt", std::ios::binary) << joinLines(config);

    PluginLibrary library;
    ASSERT_TRUE(openPluginLibrary(QAV_LIBRARY_PATH, library)) << library.error;
    library.receiver(&Api);
    ASSERT_NE(threadedHost.draw, nullptr);
    ASSERT_NE(threadedHost.extra, nullptr);
    ASSERT_NE(threadedHost.hotkey, nullptr);

    // Each side does a fixed amount of work, and the frames go on until the input is done.
    constexpr int InputEvents = 14000;
    constexpr int LeastFrames = 20000;
    std::atomic<bool> inputDone{false};
    std::thread input([&] {
        for (int event = 0; event < InputEvents; event++) {
            const uintptr_t id = static_cast<uintptr_t>(event % 7);
            if (id == 6)
                threadedHost.extra(HostSettingsWrite);
            else
                threadedHost.hotkey(id);
        }
        inputDone = true;
    });
    for (int frame = 0; frame < LeastFrames || !inputDone.load(); frame++) {
        if (frame % 5 == 0)
            threadedHost.slideTo = frame;
        threadedHost.draw(nullptr);
    }
    input.join();

    // Both threads wrote the player's file; it is whole: 116 lines ending in CR LF.
    std::ifstream save(folder.pluginFolder() / "Save_QAV.txt", std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(save), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 116);
}
