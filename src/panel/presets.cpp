#include "panel/presets.h"

#include "commands/slider_morphs.h"
#include "plugin/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"
#include "storage/value_files.h"

static const char* const PresetNumberTexts[PresetSlotCount + 1] = {"", "1", "2", "3"};

void savePreset(Plugin& plugin, int slot)
{
    const PresetSlot& preset = PresetSlots[slot - 1];
    plugin.panel.loadedPreset[plugin.panel.selectedActor] = slot;
    writeValues(plugin, preset.writeFail, preset.writeFailCode, preset.writeSuccess, preset.path, NoCompanion);
}

void loadPreset(Plugin& plugin, int slot)
{
    const PresetSlot& preset = PresetSlots[slot - 1];
    readValues(plugin, preset.readFail, preset.readFailCode, preset.readSuccess, preset.path, NoCompanion);
    applyAllValues(plugin);
    plugin.panel.loadedPreset[plugin.panel.selectedActor] = slot;
    saveActorValues(plugin);
}

void drawPresetsSection(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const HostDrawApi& draw = *panel.drawApi;
    const LabelTable& labels = plugin.labels;

    draw.text(labelText(labels, LabelPresets));
    const char* saveLabels[PresetSlotCount] = {labelText(labels, LabelSafe1), labelText(labels, LabelSafe2),
                                               labelText(labels, LabelSafe3)};
    panel.saveChoice = draw.buttonRow(saveLabels, PresetSlotCount);
    if (panel.saveChoice >= 0 && panel.saveChoice < PresetSlotCount)
        savePreset(plugin, panel.saveChoice + 1);
    draw.text(" ");

    const char* loadLabels[PresetSlotCount] = {labelText(labels, LabelLoad1), labelText(labels, LabelLoad2),
                                               labelText(labels, LabelLoad3)};
    panel.loadChoice = draw.buttonRow(loadLabels, PresetSlotCount);
    if (panel.loadChoice >= 0 && panel.loadChoice < PresetSlotCount)
        loadPreset(plugin, panel.loadChoice + 1);
    draw.text(" ");
    draw.separator();

    if (panel.showCompanions) {
        draw.text(labelText(labels, LabelSelected));
        draw.sameLine();
        draw.text(panel.selectedActor == 0 ? labelText(labels, LabelPlayer)
                                           : CompanionTable[panel.selectedActor - 1].name);
    }
    draw.text(labelText(labels, LabelLoadedPreset));
    draw.sameLine();
    draw.text(PresetNumberTexts[panel.loadedPreset[panel.selectedActor]]);
}
