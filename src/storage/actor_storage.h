// Whose values the panel holds, the deferred save after changes, and the
// comparison with the preset slots.
#pragma once

#include "language/label_table.h"

struct Plugin;

inline constexpr int SaveDelayFrames = 160;
inline constexpr int PresetSlotCount = 3;

struct PresetSlot {
    const char* path;
    const char* writeFailCode;
    LabelId writeFail;
    LabelId writeSuccess;
    const char* readFailCode;
    LabelId readFail;
    LabelId readSuccess;
};

extern const PresetSlot PresetSlots[PresetSlotCount];

// The value file of the selected actor: the Save file or a companion's file.
const char* actorValuePath(int selectedActor);

// Reads the file of selection 0..27 into the current values, with the Save file's
// messages. Returns true when the file could not be opened.
bool readActorValues(Plugin& plugin, int selection);
void saveActorValues(Plugin& plugin);
void markValuesChanged(Plugin& plugin);
void deferredSaveStep(Plugin& plugin);
// Writes a pending deferred save to the actor it belongs to; run before any
// selection replaces the current values, so that no edit is lost.
void settlePendingSave(Plugin& plugin);
// The first slot whose file holds all 116 current values, or 0.
int matchPreset(Plugin& plugin);
