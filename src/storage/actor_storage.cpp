#include "storage/actor_storage.h"

#include <algorithm>

#include "log/message_log.h"
#include "plugin/plugin.h"
#include "storage/file_paths.h"
#include "storage/value_files.h"

const PresetSlot PresetSlots[PresetSlotCount] = {
    {FilePath::USave1, MessageCode::E006, LabelWritingToUSave1Fails, LabelWritingToUSave1Successfully,
     MessageCode::E011, LabelReadingFromUSave1Fails, LabelReadingFromUSave1Successfully},
    {FilePath::USave2, MessageCode::E007, LabelWritingToUSave2Fails, LabelWritingToUSave2Successfully,
     MessageCode::E012, LabelReadingFromUSave2Fails, LabelReadingFromUSave2Successfully},
    {FilePath::USave3, MessageCode::E008, LabelWritingToUSave3Fails, LabelWritingToUSave3Successfully,
     MessageCode::E013, LabelReadingFromUSave3Fails, LabelReadingFromUSave3Successfully},
};

const char* actorValuePath(int selectedActor)
{
    return selectedActor == 0 ? FilePath::Save : CompanionTable[selectedActor - 1].valuePath;
}

bool readActorValues(Plugin& plugin, int selection)
{
    return readValues(plugin, LabelReadingFromSaveFails, MessageCode::E017, LabelReadingFromSaveSuccessfully,
                      actorValuePath(selection), selection - 1);
}

void saveActorValues(Plugin& plugin)
{
    const PanelState& panel = plugin.panel;
    if (panel.closestActorPicked)
        return;
    writeValues(plugin, LabelWritingToSaveFails, MessageCode::E016, LabelWritingToSaveSuccessfully,
                actorValuePath(panel.selectedActor), panel.selectedActor - 1);
}

void markValuesChanged(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    panel.valuesChanged = 1;
    panel.framesSinceChange = 0;
    panel.loadedPreset[panel.selectedActor] = 0;
}

void deferredSaveStep(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    if (panel.valuesChanged == 0)
        return;
    panel.framesSinceChange++;
    if (panel.framesSinceChange >= SaveDelayFrames)
        settlePendingSave(plugin);
}

void settlePendingSave(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    if (panel.valuesChanged == 0)
        return;
    saveActorValues(plugin);
    panel.valuesChanged = 0;
    panel.framesSinceChange = 0;
}

int matchPreset(Plugin& plugin)
{
    ValueStore& store = plugin.values;
    for (int slot = 0; slot < PresetSlotCount; slot++) {
        // A slot whose file is missing or short holds no preset: never a match.
        if (readComparisonValues(plugin, plugin.panel.selectedActor - 1, PresetSlots[slot].path) != ReadOutcome::Read)
            continue;
        if (std::equal(store.comparisonValues.values.begin(), store.comparisonValues.values.end(),
                       store.currentValues.values.begin()))
            return slot + 1;
    }
    return 0;
}
