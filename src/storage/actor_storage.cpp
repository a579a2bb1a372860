/*
 * Edits gather in memory and reach the selected actor's file after a pause. A change marks the
 * store and restarts a frame count; the frame step settles it when the count is full, and settling
 * goes through the same save routine. A failed or withheld write leaves the change waiting, but no
 * longer counted. The path comes from the selected actor, so a pending save must be settled before
 * that selection changes.
 */
#include "storage/actor_storage.h"

#include <algorithm>

#include "log/message_log.h"
#include "storage/file_paths.h"

namespace qav {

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

// Selection 3 opens table entry 2, Fan's file. The player is picked out first, because 0 would
// index entry -1.
const char* actorValuePath(int selectedActor)
{
    return selectedActor == 0 ? FilePath::Save : CompanionTable[selectedActor - 1].valuePath;
}

ValueFileOutcome readActorValues(ValueStore& values, MessageLog& log, int selection)
{
    const ValueFileOutcome outcome = transferValues(log, ValueTransfer::Read, values.currentValues, ActorRead,
                                                    actorValuePath(selection), selection - 1);
    // Only an unreadable file blocks later saves; after any other outcome the file may still be
    // written.
    values.actorFileUnread = outcome == ValueFileOutcome::Unreadable;
    values.unreadFileTold = false;
    values.valuesChanged = false;
    values.saveFailed = false;
    values.framesSinceChange = 0;
    return outcome;
}

// The two flags together mean pending but not counted: deferredSaveStep returns early, while
// settlePendingSave still tries the write.
static void keepWaiting(ValueStore& values)
{
    values.valuesChanged = true;
    values.saveFailed = true;
    values.framesSinceChange = 0;
}

bool saveActorValues(ValueStore& values, MessageLog& log)
{
    // Success is reported without a write, so settlePendingSave drops the change instead of
    // keeping it for another actor.
    if (values.closestActorPicked)
        return true;
    if (values.actorFileUnread || values.looksUnmoved) {
        if (!values.unreadFileTold)
            logValueFailure(log, ActorWrite, values.selectedActor - 1);
        values.unreadFileTold = true;
        keepWaiting(values);
        return false;
    }
    if (transferValues(log, ValueTransfer::Write, values.currentValues, ActorWrite,
                       actorValuePath(values.selectedActor), values.selectedActor - 1) == ValueFileOutcome::Done)
        return true;
    keepWaiting(values);
    return false;
}

// Each change restarts the count, so a run of quick edits ends in one write. Clearing saveFailed
// lets the count run again after a failure.
void markValuesChanged(ValueStore& values)
{
    values.valuesChanged = true;
    values.saveFailed = false;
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

// Overwrites comparisonValues as it goes. If slots 2 and 3 hold equal values, the result is 2.
int matchPreset(ValueStore& values, MessageLog& log)
{
    for (int slot = 0; slot < PresetSlotCount; slot++) {
        // A slot whose file is missing or short holds no preset: never a match.
        if (readComparisonValues(log, values.comparisonValues, values.selectedActor - 1, PresetSlots[slot].path) !=
            ValueFileOutcome::Done)
            continue;
        if (std::equal(values.comparisonValues.values.begin(), values.comparisonValues.values.end(),
                       values.currentValues.values.begin()))
            return slot + 1;
    }
    return 0;
}

}  // namespace qav
