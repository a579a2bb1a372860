// What every fuzz target shares: one game folder per fuzzing process, emptied
// before each input, and a fresh plugin registered with a fresh host per input,
// so that no run sees what an earlier one left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plugin/plugin.h"
#include "sim_host.h"

// For one input: enters the process's game folder with its plugin folder empty,
// and returns to the fuzzer's own working folder after it, where libFuzzer keeps
// reading and writing its corpus. The folder is removed when the process ends.
struct InGameFolder {
    InGameFolder();
    ~InGameFolder();
    InGameFolder(const InGameFolder&) = delete;
    InGameFolder& operator=(const InGameFolder&) = delete;
};
// Writes a file of the plugin's folder, given by its path relative to the game folder.
void writeGameFile(const char* path, std::string_view content);
void removeGameFile(const char* path);

struct FuzzSession {
    qav_sim::RecordingHost host;
    qav_sim::GameConsole game;
    qav::Plugin plugin;
};

// Binds the host and registers the plugin with it, as the console host's receiver call does.
// A console line or a drawn log line too long for the host aborts the process, as it
// ends the game; so does a shared or empty widget ID.
void startFuzzSession(FuzzSession& session);
void drawFrames(FuzzSession& session, int count);

inline std::string_view bytesText(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}
