// Whose values the panel holds, the deferred save after changes, the preset
// slots and the comparison with them.
#pragma once

#include <cstdint>
#include <string>

#include "storage/companion_table.h"
#include "storage/kept_numbers.h"
#include "storage/look_file.h"
#include "storage/value_files.h"
#include "storage/value_record.h"

namespace qav {

struct MessageLog;

inline constexpr int SaveDelayFrames = 160;
inline constexpr int PresetSlotCount = 3;

// The values of the selected actor, and what the panel knows about them.
struct ValueStore {
    ValueRecord currentValues;
    ValueRecord comparisonValues;
    int32_t selectedActor = 0;                      // 0 the player, 1..27 a companion
    int32_t loadedPreset[CompanionCount + 1] = {};  // per selection: the preset its values match, or 0
    bool valuesChanged = false;                     // a change waits for the deferred save
    int32_t framesSinceChange = 0;
    // The last save of the waiting change failed. The frame count stops for it, so the
    // failure shows once. The next save, the console's close or a change of actor tries again.
    bool saveFailed = false;
    // The selected actor's file exists but could not be read on this selection, for lack
    // of permission or because another program holds it open. Its content is unknown, so
    // it is never replaced while this selection lasts. The player is told so at the first save.
    bool actorFileUnread = false;
    bool unreadFileTold = false;
    // After "Select actor", the game edits an actor that has no file of its own. Its
    // changes must not land in the file of the actor selected before.
    bool closestActorPicked = false;
    // The files wait for a move to the configuration in force, which a start could not
    // finish. Their numbers stand where the old configuration put them, so no value is
    // written over them until a start moves them.
    bool looksUnmoved = false;
    // The layout the current values stand in: the one the panel draws, sends and resets.
    LookLayout drawnLayout;
    bool layoutDrawn = false;  // set by the first start
    // The files hold another layout than the drawn one (a move that stopped, or a
    // configuration with a fault): every read moves their numbers to the drawn layout by
    // the pairing a move uses, so that each number stands at its morph on the panel.
    bool filesShifted = false;
    LookLayout filesLayout;
    LookPlan filesToDrawn;
    // A look that replaced the actor's as a whole (a preset load, "Reset all morphs")
    // brings its own kept numbers: they replace those of the actor's file when the values
    // are written there, and go when another selection is read.
    bool lookKeptPending = false;
    KeptNumbers lookKept;  // entries named as the actor's file
    // Reused to write the look that lookUndo takes back, so that a preset load or a reset
    // allocates nothing once warm.
    LookLayout undoLayout;
    LookOrigin undoOrigin;
    std::string undoText;
};

struct PresetSlot {
    const char* path;
    ValueMessages write;
    ValueMessages read;
};

extern const PresetSlot PresetSlots[PresetSlotCount];

// The value file of the selected actor: the Save file or a companion's file.
const char* actorValuePath(int selectedActor);
// Its name in the plugin's folder, as the kept numbers name it.
const char* actorFileName(int selectedActor);
// Makes the kept numbers of the plugin's folder give `file` those of `look`, and returns
// the file's text from before, for a way back. False when the file cannot be read or written.
bool giveKeptNumbers(const char* file, const KeptNumbers& look, std::string& before);
// Puts the kept numbers' file back to the text giveKeptNumbers returned.
void restoreKeptNumbers(const std::string& before);
// Sets `look` to the kept numbers of the plugin's folder for `from`, named as those of
// `as`; none when there is no kept numbers' file. False with why, and none, when the file
// cannot be read or is damaged.
bool keptLookOf(const char* from, const char* as, KeptNumbers& look, std::string& why);

// Reads the file of selection 0..27 into the current values, with the Save file's
// messages. A change whose save failed stops waiting, since the values now belong to
// this selection.
ValueFileOutcome readActorValues(ValueStore& values, MessageLog& log, int selection);
// Writes the current values to the selected actor's file, unless the closest actor is
// picked. If the write fails, or is withheld from a file that could not be read, the
// values wait for the next chance, and it returns false.
bool saveActorValues(ValueStore& values, MessageLog& log);
// Records a change of the current values. The deferred save counts from here, and the
// values no longer match a preset.
void markValuesChanged(ValueStore& values);
// Counts one drawn frame towards the save of a change; frame SaveDelayFrames writes it.
void deferredSaveStep(ValueStore& values, MessageLog& log);
// Writes a pending deferred save to the actor it belongs to. It runs before any
// selection replaces the current values, and when the console closes, so that no edit
// is lost.
void settlePendingSave(ValueStore& values, MessageLog& log);
// Takes the layout the panel draws from this start on, and `filesLayout`, the one the
// files hold where it differs (null where they hold the drawn one, or where it is not
// known). A change still waiting moves from the layout drawn before to the new one; a
// position that layout did not hold takes the number the actor's file holds.
void adoptLookLayouts(ValueStore& values, const LookLayout& drawn, const LookLayout* filesLayout);
// Moves a record just read from a file to the drawn layout, where the files hold another.
void shiftToDrawnLayout(const ValueStore& values, ValueRecord& record);
// Keeps the preset shown for the selected actor only while its slot still holds the
// actor's values, which `ownFile` read; the slot is read without a message.
void confirmLoadedPreset(ValueStore& values, ValueFileOutcome ownFile);
// Reads the three preset slots into the comparison values, in turn, and returns
// the first slot that holds every current value, or 0.
int matchPreset(ValueStore& values, MessageLog& log);

}  // namespace qav
