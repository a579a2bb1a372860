#include "panel/presets.h"

#include "commands/slider_morphs.h"
#include "qav/host_api.h"
#include "storage/actor_storage.h"

namespace qav {

static const char* const PresetNumberTexts[PresetSlotCount + 1] = {"", "1", "2", "3"};

void savePreset(Appearance& appearance, int slot)
{
    ValueStore& values = appearance.values;
    const PresetSlot& preset = PresetSlots[slot - 1];
    if (transferValues(appearance.log, ValueTransfer::Write, values.currentValues, preset.write, preset.path,
                       NoCompanion) == ValueFileOutcome::Done)
        values.loadedPreset[values.selectedActor] = slot;
}

void loadPreset(Appearance& appearance, int slot)
{
    ValueStore& values = appearance.values;
    const PresetSlot& preset = PresetSlots[slot - 1];
    // An empty slot, or one whose file cannot be opened, holds nothing to load: the game,
    // the actor's file and the line under the buttons stay as they were.
    if (!contentWasRead(transferValues(appearance.log, ValueTransfer::Read, values.currentValues, preset.read,
                                       preset.path, NoCompanion)))
        return;
    applyAllValues(appearance);
    values.loadedPreset[values.selectedActor] = slot;
    saveActorValues(values, appearance.log);
}

// One row of the three slot buttons, whose labels follow each other in the label table.
// Returns the slot pressed, 1 to 3, or 0.
static int drawSlotRow(const HostDrawApi& draw, const LabelTable& labels, LabelId firstLabel, int32_t& choice)
{
    const char* captions[PresetSlotCount];
    for (int i = 0; i < PresetSlotCount; i++)
        captions[i] = labelText(labels, static_cast<LabelId>(firstLabel + i));
    choice = draw.buttonRow(captions, PresetSlotCount);
    return choice >= 0 && choice < PresetSlotCount ? choice + 1 : 0;
}

void drawPresetsSection(PanelState& panel, const LabelTable& labels, Appearance& appearance)
{
    const HostDrawApi& draw = *panel.drawApi;
    const ValueStore& values = appearance.values;

    drawPlainText(draw, labelText(labels, LabelPresets));
    if (const int slot = drawSlotRow(draw, labels, LabelSave1, panel.saveChoice))
        savePreset(appearance, slot);
    drawPlainText(draw, " ");

    if (const int slot = drawSlotRow(draw, labels, LabelLoad1, panel.loadChoice))
        loadPreset(appearance, slot);
    drawPlainText(draw, " ");
    draw.separator();

    if (panel.switches.showCompanions) {
        drawPlainText(draw, labelText(labels, LabelSelected));
        draw.sameLine();
        drawPlainText(draw, values.selectedActor == 0 ? labelText(labels, LabelPlayer)
                                                      : CompanionTable[values.selectedActor - 1].name);
    }
    drawPlainText(draw, labelText(labels, LabelLoadedPreset));
    draw.sameLine();
    drawPlainText(draw, PresetNumberTexts[values.loadedPreset[values.selectedActor]]);
}

}  // namespace qav
