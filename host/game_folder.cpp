/*
 * Checks a game folder for the plugin's folder and copies that folder alone into a new temporary
 * game folder. freshGameCopy has newFolderIn claim an unused name, rebuilds the plugin's path
 * below it, then fills it. A copy that succeeds stays on disk; nothing here deletes it.
 */
#include "game_folder.h"

#include <filesystem>
#include <random>

#include "script_text.h"
#include "utf8_paths.h"

namespace qav_sim {

namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary folder: a name that is taken is never reused,
// so two sessions at once get two copies.
fs::path newFolderIn(const fs::path& base, std::error_code& error)
{
    std::random_device seed;
    std::mt19937 numbers(seed());
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; attempt++) {
        fs::path folder = base / ("qav-sim-game-" + std::to_string(numbers() % 1000000000));
        if (fs::create_directory(folder, error))
            return folder;
        // A folder that already exists gives false without an error, so the next number is tried;
        // a real error ends the loop.
        if (error)
            return {};
    }
    // The last clash left `error` clear, and the caller would take the empty path for a new
    // folder.
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

}  // namespace

bool holdsPluginFolder(const std::string& gameFolder)
{
    std::error_code error;
    return fs::is_directory(pathFromUtf8(gameFolder) / sim_script::PluginFolder, error);
}

std::string freshGameCopy(const std::string& gameFolder, std::string& error)
{
    std::error_code failure;
    const fs::path base = fs::temp_directory_path(failure);
    const fs::path copy = failure ? fs::path() : newFolderIn(base, failure);
    if (failure) {
        error = "cannot make a folder for a fresh copy of " + gameFolder + " in the temporary folder " +
                (base.empty() ? "(TMPDIR, TEMP)" : utf8FromPath(base)) + ": " + failure.message();
        return "";
    }
    const fs::path pluginFolder = copy / sim_script::PluginFolder;
    // The copy below does not create missing parent folders.
    fs::create_directories(pluginFolder, failure);
    if (!failure)
        fs::copy(pathFromUtf8(gameFolder) / sim_script::PluginFolder, pluginFolder, fs::copy_options::recursive,
                 failure);
    if (failure) {
        error = "cannot copy " + utf8FromPath(pathFromUtf8(gameFolder) / sim_script::PluginFolder) + " to " +
                utf8FromPath(pluginFolder) + ": " + failure.message();
        // Removes the half-filled copy, after the message is built because this call overwrites
        // `failure`.
        fs::remove_all(copy, failure);
        return "";
    }
    return utf8FromPath(copy);
}

}  // namespace qav_sim
