#include "commands/color_rows.h"

#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"

const ColorRowDef ColorRows[ColorRowCount] = {
    {&PanelState::showSkintone, "-##1", "+##1", LabelSkinTone, ValueIndex::SkinTone, CommandText::SetSkinTone,
     DigitTexts, DigitTextCount, 8},
    {&PanelState::showHaircolor, "-##2", "+##2", LabelHairColor, ValueIndex::HairColor, CommandText::SetHairColor,
     HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelState::showBrowcolor, "-##3", "+##3", LabelBrowColor, ValueIndex::BrowColor, CommandText::SetEyebrowColor,
     HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelState::showBeardcolor, "-##4", "+##4", LabelBeardColor, ValueIndex::BeardColor,
     CommandText::SetFacialHairColor, HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelState::showEyecolor, "-##5", "+##5", LabelEyeColor, ValueIndex::EyeColor, CommandText::SetEyeColor,
     EyeColorNames, EyeColorCount, EyeColorCount - 1},
};

void sendColorLine(Plugin& plugin, const ColorRowDef& row, int32_t value)
{
    sendComposedCommand(plugin, row.prefix, tableText(row.valueTexts, row.valueTextCount, value));
}

void drawColorSection(Plugin& plugin)
{
    const HostDrawApi& draw = *plugin.panel.drawApi;
    int shown = 0;
    for (const ColorRowDef& row : ColorRows)
        shown += plugin.panel.*row.showFlag ? 1 : 0;
    if (shown >= 2)
        drawPlainText(draw, labelText(plugin.labels, LabelColorCommands));
    else if (shown == 1)
        drawPlainText(draw, labelText(plugin.labels, LabelColorCommand));
    for (const ColorRowDef& row : ColorRows)
        if (plugin.panel.*row.showFlag)
            drawColorRow(plugin, row);
}

static void storeColorChange(Plugin& plugin, const ColorRowDef& row, int32_t value)
{
    plugin.values.currentValues.values[row.valueIndex] = value;
    sendColorLine(plugin, row, value);
    markValuesChanged(plugin);
}

void drawColorRow(Plugin& plugin, const ColorRowDef& row)
{
    const HostDrawApi& draw = *plugin.panel.drawApi;
    // A stored index outside the row (from a hand-edited file) shows and steps from
    // the row's nearer end; the stored value changes only when the user changes it.
    int32_t shown = clampIndex(plugin.values.currentValues.values[row.valueIndex], 0, row.topIndex);
    if (draw.button(row.minusLabel) && shown > 0)
        storeColorChange(plugin, row, --shown);
    draw.sameLine();
    if (draw.button(row.plusLabel) && shown < row.topIndex)
        storeColorChange(plugin, row, ++shown);
    draw.sameLine();
    if (draw.intSlider(labelText(plugin.labels, row.sliderLabel), &shown, 0, row.topIndex))
        storeColorChange(plugin, row, clampIndex(shown, 0, row.topIndex));
    draw.separator();
}
