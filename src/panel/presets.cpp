#include "panel/presets.h"

#include "commands/slider_morphs.h"
#include "qav/host_api.h"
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

// One row of the three slot buttons, whose labels follow each other in the label table.
// Returns the slot pressed, 1 to 3, or 0.
static int drawSlotRow(Plugin& plugin, LabelId firstLabel, int32_t& choice)
{
    const char* labels[PresetSlotCount];
    for (int i = 0; i < PresetSlotCount; i++)
        labels[i] = labelText(plugin.labels, static_cast<LabelId>(firstLabel + i));
    choice = plugin.panel.drawApi->buttonRow(labels, PresetSlotCount);
    return choice >= 0 && choice < PresetSlotCount ? choice + 1 : 0;
}

void drawPresetsSection(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const HostDrawApi& draw = *panel.drawApi;
    const LabelTable& labels = plugin.labels;

    drawPlainText(draw, labelText(labels, LabelPresets));
    if (const int slot = drawSlotRow(plugin, LabelSafe1, panel.saveChoice))
        savePreset(plugin, slot);
    drawPlainText(draw, " ");

    if (const int slot = drawSlotRow(plugin, LabelLoad1, panel.loadChoice))
        loadPreset(plugin, slot);
    drawPlainText(draw, " ");
    draw.separator();

    if (panel.showCompanions) {
        drawPlainText(draw, labelText(labels, LabelSelected));
        draw.sameLine();
        drawPlainText(draw, panel.selectedActor == 0 ? labelText(labels, LabelPlayer)
                                           : CompanionTable[panel.selectedActor - 1].name);
    }
    drawPlainText(draw, labelText(labels, LabelLoadedPreset));
    draw.sameLine();
    drawPlainText(draw, PresetNumberTexts[panel.loadedPreset[panel.selectedActor]]);
}
