// Looks by their morphs' names: the look files players keep in the `Looks` folder, share
// and load under any configuration, and the look each actor had before its last preset
// load, look load or reset, which `lookUndo` takes back. Each of these is a user's action:
// it reads and writes files, and never runs in a steady frame.
#pragma once

#include <string>
#include <string_view>

#include "commands/appearance.h"
#include "storage/look_file.h"

namespace qav {

// Why a look does not read, with its line where it names one: "line 4: its number does not read".
std::string lookFaultText(const LookFault& fault);
// The highest index of each colour row, as a look's colours are held.
LookColorTops colorRowTops();

// Whose look the panel holds, as a look file names it: "Player", a companion's name, or,
// after "Select actor", "closest actor".
const char* lookActorName(const ValueStore& values);

// Keeps `before`, the selected actor's look that a load or reset is about to replace, in
// the plugin's folder, by its morphs' names, for `lookUndo`. Once warm it allocates nothing.
// Logs E025 when it cannot, and then leaves the older look to take back as it was.
void keepUndoLook(Appearance& appearance, const ValueRecord& before);

// `lookSave`: writes the look the panel holds to the `Looks` folder, which it makes when
// it is missing. A look of that name is replaced, and the one it replaces is kept beside
// it as NAME.old. A name refused, or a file not written, logs E023 and writes nothing.
void saveLookFile(Appearance& appearance, std::string_view name, std::string_view configName, std::string_view version);
// `lookLoad`: sets the selected actor's look from the look of that name, as a preset load
// does. A look that is missing, unreadable or damaged, or a look from before that cannot be
// kept for lookUndo, logs E024 and changes nothing.
void loadLookFile(Appearance& appearance, std::string_view name);
// `lookUndo`: takes back the selected actor's last load or reset; a second one swaps back,
// so the look it replaces must be kept, else it logs E024 and changes nothing.
void takeBackLook(Appearance& appearance);

}  // namespace qav
