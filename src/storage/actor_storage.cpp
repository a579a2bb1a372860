/*
 * Carries the selected actor's values between memory and that actor's file, and holds a change
 * back until the edits have paused. A change enters by markValuesChanged, deferredSaveStep counts
 * frames from it, and settlePendingSave ends the wait once saveActorValues succeeds; the flags in
 * ValueStore link these calls. The files may stand in another layout than the drawn one, so
 * adoptLookLayouts has to run before the reads that use its pairing. The kept numbers of a
 * replaced look travel with the save.
 */
#include "storage/actor_storage.h"

#include <algorithm>
#include <cstring>

#include "log/message_log.h"
#include "storage/file_paths.h"
#include "storage/replace_file.h"

namespace qav {

// Indexed from 0, while loadedPreset and matchPreset count from 1 and use 0 for no preset: preset
// 2 is PresetSlots[1].
const PresetSlot PresetSlots[PresetSlotCount] = {
    {FilePath::USave1,
     {MessageCode::WritingPreset1Fails, LabelWritingToUSave1Successfully},
     {MessageCode::ReadingPreset1Fails, LabelReadingFromUSave1Successfully}},
    {FilePath::USave2,
     {MessageCode::WritingPreset2Fails, LabelWritingToUSave2Successfully},
     {MessageCode::ReadingPreset2Fails, LabelReadingFromUSave2Successfully}},
    {FilePath::USave3,
     {MessageCode::WritingPreset3Fails, LabelWritingToUSave3Successfully},
     {MessageCode::ReadingPreset3Fails, LabelReadingFromUSave3Successfully}},
};

static constexpr ValueMessages ActorWrite{MessageCode::WritingSaveFails, LabelWritingToSaveSuccessfully};
static constexpr ValueMessages ActorRead{MessageCode::ReadingSaveFails, LabelReadingFromSaveSuccessfully};

const char* actorValuePath(int selectedActor)
{
    return selectedActor == 0 ? FilePath::Save : CompanionTable[selectedActor - 1].valuePath;
}

// Skips the folder's length and points into the path itself, which holds only for a path that
// begins with PluginFolder, as Save does.
const char* actorFileName(int selectedActor) { return actorValuePath(selectedActor) + std::strlen(PluginFolder); }

bool giveKeptNumbers(const char* file, const KeptNumbers& look, std::string& before)
{
    before.clear();
    // Most looks keep nothing, in a folder without kept numbers: that costs no open.
    if (look.entries.empty() && !keptNumbersAt(FilePath::Kept))
        return true;
    const ValueFileOutcome outcome = readWholeFile(FilePath::Kept, before);
    KeptNumbers kept;
    // A missing file goes on as an empty list. One that cannot be read or parsed ends the call,
    // since a new list written over it would lose the other files' entries.
    if (outcome == ValueFileOutcome::Done ? !parseKeptNumbers(before, kept) : outcome != ValueFileOutcome::NotFound)
        return false;
    const KeptNumbers was = kept;
    replaceKeptNumbers(kept, file, look);
    // Nothing to write when the file keeps what it kept: most looks keep nothing.
    if (keptNumbersText(kept) == keptNumbersText(was))
        return true;
    return writeKeptNumbers(PluginFolder, kept) == ValueFileOutcome::Done;
}

void restoreKeptNumbers(const std::string& before)
{
    // An empty text stands for no file: one that giveKeptNumbers could parse holds at least its
    // heading.
    if (before.empty())
        removeFile(FilePath::Kept);
    else
        writeWholeFile(FilePath::Kept, before.data(), before.size());
}

bool keptLookOf(const char* from, const char* as, KeptNumbers& look, std::string& why)
{
    look.entries.clear();
    if (!keptNumbersAt(FilePath::Kept))
        return true;
    KeptNumbers kept;
    std::string fault;
    if (!readKeptNumbers(PluginFolder, kept, fault)) {
        why = std::string(KeptNumbersName) + ": " + fault;
        return false;
    }
    // For preset 1 loaded on the player, entries named uSave1_QAV.txt come out named Save_QAV.txt,
    // ready to go with that actor's values.
    look = keptNumbersOf(kept, from, as);
    return true;
}

ValueFileOutcome readActorValues(ValueStore& values, MessageLog& log, int selection)
{
    // Reads into a copy, so that a failed read leaves the current values whole. The selection is
    // not stored here: saves go by selectedActor, which the caller has to set as well.
    ValueRecord read = values.currentValues;
    const ValueFileOutcome outcome =
        transferValues(log, ValueTransfer::Read, read, ActorRead, actorValuePath(selection), selection - 1);
    if (contentWasRead(outcome)) {
        shiftToDrawnLayout(values, read);
        values.currentValues = read;
    }
    values.actorFileUnread = outcome == ValueFileOutcome::Unreadable;
    values.unreadFileTold = false;
    // This ends the wait of any earlier change, so settlePendingSave has to run first or that edit
    // is lost.
    values.valuesChanged = false;
    values.saveFailed = false;
    values.framesSinceChange = 0;
    values.lookKeptPending = false;
    return outcome;
}

static void keepWaiting(ValueStore& values)
{
    // The change stays pending, but saveFailed stops deferredSaveStep, so no frame tries again by
    // itself; settlePendingSave ignores that flag and does.
    values.valuesChanged = true;
    values.saveFailed = true;
    values.framesSinceChange = 0;
}

bool saveActorValues(ValueStore& values, MessageLog& log)
{
    // Returns true without a write, so that settlePendingSave ends the wait instead of trying
    // again.
    if (values.closestActorPicked) {
        values.lookKeptPending = false;  // the look went to another actor
        return true;
    }
    if (values.actorFileUnread || values.looksUnmoved) {
        if (!values.unreadFileTold)
            logValueFailure(log, ActorWrite, values.selectedActor - 1);
        values.unreadFileTold = true;
        keepWaiting(values);
        return false;
    }
    // The kept numbers first, so that a failure leaves the file and its kept numbers as they were.
    std::string keptBefore;
    if (values.lookKeptPending && !giveKeptNumbers(actorFileName(values.selectedActor), values.lookKept, keptBefore)) {
        logValueFailure(log, ActorWrite, values.selectedActor - 1);
        keepWaiting(values);
        return false;
    }
    if (transferValues(log, ValueTransfer::Write, values.currentValues, ActorWrite,
                       actorValuePath(values.selectedActor), values.selectedActor - 1) == ValueFileOutcome::Done) {
        values.lookKeptPending = false;
        return true;
    }
    // Only where giveKeptNumbers ran: otherwise keptBefore is empty, and restoring it would delete
    // the kept numbers' file.
    if (values.lookKeptPending)
        restoreKeptNumbers(keptBefore);
    keepWaiting(values);
    return false;
}

void markValuesChanged(ValueStore& values)
{
    values.valuesChanged = true;
    values.saveFailed = false;
    // Each further change starts the count over, so a run of quick edits ends in one write, at the
    // 160th frame after the last of them.
    values.framesSinceChange = 0;
    values.loadedPreset[values.selectedActor] = 0;
}

void deferredSaveStep(ValueStore& values, MessageLog& log)
{
    if (!values.valuesChanged || values.saveFailed)
        return;
    values.framesSinceChange++;
    if (values.framesSinceChange >= SaveDelayFrames)
        settlePendingSave(values, log);
}

void settlePendingSave(ValueStore& values, MessageLog& log)
{
    if (!values.valuesChanged || !saveActorValues(values, log))
        return;
    values.valuesChanged = false;
    values.saveFailed = false;
    values.framesSinceChange = 0;
}

void shiftToDrawnLayout(const ValueStore& values, ValueRecord& record)
{
    if (values.filesShifted)
        record = moveLook(values.filesToDrawn, values.filesLayout, values.drawnLayout, record);
}

// Moves a change that waits for its save from the layout drawn before to `drawn`. A
// position whose morph the old layout did not hold takes the number of the actor's file,
// so that a control the panel did not draw keeps its stored number.
static void moveWaitingChange(ValueStore& values, const LookLayout& drawn)
{
    // Needs drawnLayout to be the old layout still and filesToDrawn to lead to the new one
    // already, which is the order adoptLookLayouts keeps.
    const LookPlan plan = planLookMove(values.drawnLayout, drawn);
    ValueRecord moved = moveLook(plan, values.drawnLayout, drawn, values.currentValues);
    ValueRecord stored;
    if (readValueFile(actorValuePath(values.selectedActor), stored) == ValueFileOutcome::Done) {
        if (values.filesShifted)
            stored = moveLook(values.filesToDrawn, values.filesLayout, drawn, stored);
        // Both records stand in the new layout by now, so an index means the same position in
        // each. Without a readable file, these positions keep what moveLook gave them.
        for (int at = 0; at < LayoutPositions; at++)
            if (plan.source[at] == PositionSource::New || plan.source[at] == PositionSource::Cleared)
                moved.values[at] = stored.values[at];
    }
    values.currentValues = moved;
}

void adoptLookLayouts(ValueStore& values, const LookLayout& drawn, const LookLayout* filesLayout)
{
    values.filesShifted = filesLayout != nullptr && !sameLayout(*filesLayout, drawn);
    if (values.filesShifted) {
        values.filesLayout = *filesLayout;
        values.filesToDrawn = planLookMove(values.filesLayout, drawn);
    }
    // Must come before drawnLayout is replaced, as the move starts from it. On the first start
    // there is no earlier layout to move from.
    if (values.layoutDrawn && values.valuesChanged && !sameLayout(values.drawnLayout, drawn))
        moveWaitingChange(values, drawn);
    values.drawnLayout = drawn;
    values.layoutDrawn = true;
}

void confirmLoadedPreset(ValueStore& values, ValueFileOutcome ownFile)
{
    int32_t& shown = values.loadedPreset[values.selectedActor];
    if (shown == 0)
        return;
    ValueRecord slot;
    // When the actor's own file was not read, the current values are not known to be its content:
    // the slot is not even opened, and no preset is shown.
    const bool read =
        contentWasRead(ownFile) && readValueFile(PresetSlots[shown - 1].path, slot) == ValueFileOutcome::Done;
    if (read)
        shiftToDrawnLayout(values, slot);
    if (!read || slot.values != values.currentValues.values)
        shown = 0;
}

int matchPreset(ValueStore& values, MessageLog& log)
{
    // The lowest slot wins when two hold the same values.
    for (int slot = 0; slot < PresetSlotCount; slot++) {
        // A slot whose file is missing or short holds no preset: never a match.
        if (readComparisonValues(log, values.comparisonValues, values.selectedActor - 1, PresetSlots[slot].path) !=
            ValueFileOutcome::Done)
            continue;
        shiftToDrawnLayout(values, values.comparisonValues);
        if (std::equal(values.comparisonValues.values.begin(), values.comparisonValues.values.end(),
                       values.currentValues.values.begin()))
            return slot + 1;
    }
    return 0;
}

}  // namespace qav
