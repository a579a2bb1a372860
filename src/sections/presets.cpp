#include "sections/presets.h"

#include <cstring>
#include <string>

#include "commands/appearance.h"
#include "commands/looks.h"
#include "qav/host_api.h"
#include "storage/actor_storage.h"
#include "storage/file_paths.h"

namespace qav {

static const char* const PresetNumberTexts[PresetSlotCount + 1] = {"", "1", "2", "3"};

void savePreset(Appearance& appearance, int slot)
{
    ValueStore& values = appearance.values;
    const PresetSlot& preset = PresetSlots[slot - 1];
    if (values.looksUnmoved) {
        logValueFailure(appearance.log, preset.write, NoCompanion);
        return;
    }
    // The slot takes the actor's look whole, its kept numbers with it.
    const char* slotFile = preset.path + std::strlen(PluginFolder);
    KeptNumbers look;
    std::string why;
    if (values.lookKeptPending)
        look = values.lookKept;
    else if (!keptLookOf(actorFileName(values.selectedActor), slotFile, look, why)) {
        logValueFailure(appearance.log, preset.write, NoCompanion);
        return;
    }
    std::string keptBefore;
    if (!giveKeptNumbers(slotFile, look, keptBefore)) {
        logValueFailure(appearance.log, preset.write, NoCompanion);
        return;
    }
    if (transferValues(appearance.log, ValueTransfer::Write, values.currentValues, preset.write, preset.path,
                       NoCompanion) == ValueFileOutcome::Done)
        values.loadedPreset[values.selectedActor] = slot;
    else
        restoreKeptNumbers(keptBefore);
}

void loadPreset(Appearance& appearance, int slot)
{
    ValueStore& values = appearance.values;
    const PresetSlot& preset = PresetSlots[slot - 1];
    // A missing slot, one whose file cannot be opened, and one that gives no value hold
    // nothing to load. The game, the actor's file and the line under the buttons then
    // stay as they were.
    ValueRecord read = values.currentValues;
    if (!contentWasRead(
            transferValues(appearance.log, ValueTransfer::Read, read, preset.read, preset.path, NoCompanion)))
        return;
    shiftToDrawnLayout(values, read);
    keepUndoLook(appearance, values.currentValues);
    values.currentValues = read;
    // Kept numbers that cannot be read are not made to wait for the save, which would
    // write none in place of the actor's.
    std::string why;
    values.lookKeptPending =
        keptLookOf(preset.path + std::strlen(PluginFolder), actorFileName(values.selectedActor), values.lookKept, why);
    applyAllValues(appearance);
    // After "Select actor" the values go to the actor picked in the game, while the panel
    // still names the actor selected before, whose look and file stay as they were. So
    // does the preset shown for it.
    if (!values.closestActorPicked)
        values.loadedPreset[values.selectedActor] = slot;
    saveActorValues(values, appearance.log);
}

// One row of the three slot buttons, whose labels follow each other in the label table.
// Returns the slot pressed, 1 to 3, or 0.
static int drawSlotRow(const HostDrawApi& draw, const LabelTable& labels, LabelId firstLabel)
{
    const char* captions[PresetSlotCount];
    for (int i = 0; i < PresetSlotCount; i++)
        captions[i] = labelText(labels, static_cast<LabelId>(firstLabel + i));
    const int32_t pressed = draw.buttonRow(captions, PresetSlotCount);
    return pressed >= 0 && pressed < PresetSlotCount ? pressed + 1 : 0;
}

int32_t drawPresetsSection(const SectionView& view)
{
    const HostDrawApi& draw = *view.panel.drawApi;
    const LabelTable& labels = view.labels;
    Appearance& appearance = view.appearance;
    const ValueStore& values = appearance.values;
    int32_t pressed = NothingPressed;

    drawPlainText(draw, labelText(labels, LabelPresets));
    if (const int slot = drawSlotRow(draw, labels, LabelSave1)) {
        savePreset(appearance, slot);
        pressed = slot - 1;
    }
    drawPlainText(draw, " ");

    if (const int slot = drawSlotRow(draw, labels, LabelLoad1)) {
        loadPreset(appearance, slot);
        pressed = PresetSlotCount + slot - 1;
    }
    drawPlainText(draw, " ");
    draw.separator();

    if (view.panel.switches.showCompanions) {
        drawPlainText(draw, labelText(labels, LabelSelected));
        draw.sameLine();
        drawPlainText(draw, values.selectedActor == 0 ? labelText(labels, LabelPlayer)
                                                      : CompanionTable[values.selectedActor - 1].name);
    }
    drawPlainText(draw, labelText(labels, LabelLoadedPreset));
    draw.sameLine();
    drawPlainText(draw, PresetNumberTexts[values.loadedPreset[values.selectedActor]]);
    return pressed;
}

// The "Safe" row above the "Load" row.
void declarePresetsSectionWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (const LabelId firstLabel : {LabelSave1, LabelLoad1})
        for (int i = 0; i < PresetSlotCount; i++)
            declareLabel(widgets, static_cast<LabelId>(firstLabel + i), i);
}

}  // namespace qav
