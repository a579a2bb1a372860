// qav-config migrate: moves the stored looks of a game folder to a new configuration with
// the plugin's own move, from what the folder's files hold. The folder's record says that;
// a configuration the author gives must agree with it, and is needed only where the
// folder has none. A move cut short there is finished first, as the plugin's next start
// would finish it. Applied, the move also puts the new configuration in place, so that the
// plugin's next start finds the files already under it.
#pragma once

#include <ostream>
#include <string>

namespace qav_config {

struct MigrateRequest {
    std::string oldPath;  // empty: the folder's record tells what its files hold
    std::string newPath;
    std::string gameFolder;
    bool apply = false;
};

// Makes the game folder the working folder, as the plugin runs from the game's, since the
// plugin's file calls take its own folder's relative path. Says on `err` when the folder,
// or the plugin's folder in it, cannot be entered.
bool enterGameFolder(const std::string& gameFolder, std::ostream& err);

// Reports on `out`, and on `err` a game folder that cannot be entered. Returns the exit
// status: 0 done, 1 refused or stopped with nothing changed.
int migrateGameFolder(const MigrateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace qav_config
