// The host may call the plugin's callbacks after the library's static objects are gone,
// for example from its input thread while the game exits. The plugin's record outlives
// every callback, and a callback that comes after the unload does nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "plugin_library.h"
#include "plugin_rig.h"

#ifndef QAV_LIBRARY_PATH
#error "QAV_LIBRARY_PATH names the built plugin library"
#endif

using namespace qav_sim;

namespace {

enum ChildResult { Quiet = 0, NotLoaded = 2, CalledAfterUnload = 3, NeverDrew = 4 };

RecordingHost* exitingHost = nullptr;

// Registered before the library is loaded, so it runs after the library's static objects are destroyed.
void callbacksAfterUnload()
{
    RecordingHost& host = *exitingHost;
    const size_t logged = pluginLog(host).size();
    const size_t sent = host.consoleLines.size();
    drawFrame(host);
    fireHotkey(host, 0);
    fireHotkey(host, 1);
    closeConsole(host);
    const bool quiet =
        host.frameWidgets.empty() && pluginLog(host).size() == logged && host.consoleLines.size() == sent;
    std::_Exit(quiet ? Quiet : CalledAfterUnload);
}

}  // namespace

TEST(AfterUnload, CallbacksDuringTheGamesExitDoNothing)
{
    // A copy of its own, so that its static objects are made in the child, after the handler.
    GameFolder folder;
    const std::filesystem::path copy = folder.root / "QAV-unload.so";
    std::filesystem::copy_file(QAV_LIBRARY_PATH, copy);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atexit(callbacksAfterUnload);
        PluginLibrary library;
        if (!openPluginLibrary(copy.string(), library))
            std::_Exit(NotLoaded);
        exitingHost = new RecordingHost;
        bindRecordingHost(*exitingHost);
        library.receiver(&exitingHost->api);
        drawFrame(*exitingHost);
        if (exitingHost->frameWidgets.empty())
            std::_Exit(NeverDrew);
        std::exit(0);  // the game exits: static objects are destroyed, then the host calls again
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), Quiet);
}
