#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "plugin/callbacks.h"

using namespace qav;
using namespace qav_sim;

namespace fs = std::filesystem;

static fs::path gameRoot;
static std::string pluginFolder;  // absolute, built once
static std::string fuzzerFolder;

// A run allocates little but often: a session about 250 KB in 470 blocks. The allocator
// keeps 4 MB of freed blocks poisoned (over ten sessions' worth, so a use after free is
// still caught) instead of 256 MB of ever-fresh pages, which keeps the pages warm, and
// records 5 frames where a block was allocated or freed instead of 30; the faulting access
// keeps its whole stack. ASAN_OPTIONS overrides both when replaying a finding. It holds
// for every target.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4:malloc_context_size=5"; }

static void removeGameRoot()
{
    std::error_code ignored;
    fs::remove_all(gameRoot, ignored);
}

// A memory file system where the machine has one: sessions write, replace and remove
// files all the time, and a disk makes that the slowest part of a run.
static fs::path fuzzTemporaryFolder()
{
    std::error_code ignored;
    return fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// Every input starts with an empty plugin folder. The plugin writes files there, so one
// unlink per entry is enough; a folder, a backup of moved looks, goes whole.
static void emptyPluginFolder()
{
    DIR* folder = ::opendir(pluginFolder.c_str());
    if (folder == nullptr)
        throw std::runtime_error("cannot open the fuzzing game folder " + pluginFolder);
    const int folderFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (::unlinkat(folderFd, entry->d_name, 0) != 0) {
            std::error_code ignored;
            fs::remove_all(fs::path(pluginFolder) / name, ignored);
        }
    }
    ::closedir(folder);
}

InGameFolder::InGameFolder()
{
    if (gameRoot.empty()) {
        fuzzerFolder = fs::current_path();
        gameRoot = fuzzTemporaryFolder() / ("qav-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(gameRoot);
        pluginFolder = gameRoot / "Data" / "SFSE" / "Plugins" / "QAV";
        fs::create_directories(pluginFolder);
        std::atexit(removeGameRoot);
    }
    emptyPluginFolder();
    if (::chdir(gameRoot.c_str()) != 0)
        throw std::runtime_error("cannot enter the fuzzing game folder " + gameRoot.string());
}

InGameFolder::~InGameFolder()
{
    if (::chdir(fuzzerFolder.c_str()) != 0)
        std::abort();  // libFuzzer would write its corpus into the game folder
}

void writeGameFile(const char* path, std::string_view content)
{
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return;
    for (size_t written = 0; written < content.size();) {
        const ssize_t wrote = ::write(file, content.data() + written, content.size() - written);
        if (wrote <= 0)
            break;
        written += static_cast<size_t>(wrote);
    }
    ::close(file);
}

void removeGameFile(const char* path) { ::unlink(path); }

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
