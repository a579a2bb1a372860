#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "plugin/callbacks.h"

using namespace qav;

namespace fs = std::filesystem;

static fs::path gameRoot;
static fs::path fuzzerFolder;

static void removeGameRoot()
{
    std::error_code ignored;
    fs::remove_all(gameRoot, ignored);
}

static fs::path pluginFolder() { return gameRoot / "Data" / "SFSE" / "Plugins" / "QAV"; }

// A memory file system where the machine has one: sessions write, replace and remove
// files all the time, and a disk makes that the slowest part of a run.
static fs::path fuzzTemporaryFolder()
{
    std::error_code ignored;
    return fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

InGameFolder::InGameFolder()
{
    fuzzerFolder = fs::current_path();
    if (gameRoot.empty()) {
        gameRoot = fuzzTemporaryFolder() / ("qav-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(gameRoot);
        fs::create_directories(pluginFolder());
        std::atexit(removeGameRoot);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(pluginFolder()))
        fs::remove_all(entry.path());
    fs::current_path(gameRoot);
}

InGameFolder::~InGameFolder() { fs::current_path(fuzzerFolder); }

void writeGameFile(const char* path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void removeGameFile(const char* path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The real host ends the game on a console line, or a drawn log line, longer than it
// takes: so does every fuzz target, at the very call.
static void abortOnGameEnd(const RecordingHost& host)
{
    std::fprintf(stderr, "the game ends: %s: %.80s...\n", gameEndingCause(host.ending).c_str(),
                 host.ending.line.c_str());
    std::abort();
}

// Widgets that share an ID act together in the real host, and an empty ID is an error
// of its widget library: both abort, with the drawing code on the stack.
static void abortOnIdFault(const RecordingHost&, const std::string& fault)
{
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

void startFuzzSession(FuzzSession& session)
{
    bindSimHost(session.host, session.game);
    session.host.hooks.gameEnded = abortOnGameEnd;
    session.host.hooks.idFault = abortOnIdFault;
    receiveHostApi(session.plugin, &session.host.api);
}

void drawFrames(FuzzSession& session, int count)
{
    for (int i = 0; i < count; i++)
        drawFrame(session.host);
}
