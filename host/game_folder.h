// The game folder a session plays: the one named with --game as it is, or a fresh copy of
// the plugin's folder of another one in a new temporary folder, so that a drop or a
// double-click never changes the files it came from.
#pragma once

#include <string>

namespace qav_sim {

// Whether `gameFolder` holds the plugin's folder (Data/SFSE/Plugins/QAV/).
bool holdsPluginFolder(const std::string& gameFolder);

// Copies the plugin's folder of `gameFolder`, with everything in it, into a new folder
// under the system's temporary folder, and gives that new game folder; empty, with
// `error` saying why, when it cannot be made or filled.
std::string freshGameCopy(const std::string& gameFolder, std::string& error);

}  // namespace qav_sim
