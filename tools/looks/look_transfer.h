// Look files out of the game: `export` writes one from a game folder's stored look, `import`
// puts one into a folder's value file, each by the morphs' names and the layout that the
// folder's files hold, as `lookSave` and `lookLoad` do in the game. A look file given alone
// shows what it holds, and `check CONFIG --look FILE` what of it the configuration lacks.
#pragma once

#include <ostream>
#include <string>

#include "storage/look_layout.h"

namespace qav_config {

// A stored look of a game folder: `place` is `player`, a companion's name or form id (in
// any letter case), or `slot1` to `slot3`.
struct LookTransfer {
    std::string lookPath;  // the look file written or read
    std::string gameFolder;
    std::string place;
    bool apply = false;   // import: write, rather than say what it would do
    std::string version;  // export: the version the look file names
};

// Each returns the exit status: 0 done, 1 refused (a look that does not read, a folder
// whose files wait for a move, a file that cannot be read or written) with nothing changed.
int exportLook(const LookTransfer& transfer, std::ostream& out, std::ostream& err);
int importLook(const LookTransfer& transfer, std::ostream& out, std::ostream& err);
// Shows what a look file holds and where it came from.
int showLookFile(const std::string& path, std::ostream& out);
// Names the look's morphs that `layout` lacks: the exit status of check, 1 for a damaged
// look, 2 for one that cannot be read.
int printLookAgainst(const std::string& path, const qav::LookLayout& layout, std::ostream& out);

}  // namespace qav_config
