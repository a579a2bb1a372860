#include "commands/color_rows.h"

#include "commands/command_texts.h"
#include "qav/host_api.h"

const ColorRowDef ColorRows[ColorRowCount] = {
    {&PanelSwitches::showSkintone, "-##1", "+##1", LabelSkinTone, ValueIndex::SkinTone, CommandText::SetSkinTone,
     DigitTexts, DigitTextCount, 8},
    {&PanelSwitches::showHaircolor, "-##2", "+##2", LabelHairColor, ValueIndex::HairColor, CommandText::SetHairColor,
     HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelSwitches::showBrowcolor, "-##3", "+##3", LabelBrowColor, ValueIndex::BrowColor,
     CommandText::SetEyebrowColor, HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelSwitches::showBeardcolor, "-##4", "+##4", LabelBeardColor, ValueIndex::BeardColor,
     CommandText::SetFacialHairColor, HairColorNames, HairColorCount, HairColorCount - 1},
    {&PanelSwitches::showEyecolor, "-##5", "+##5", LabelEyeColor, ValueIndex::EyeColor, CommandText::SetEyeColor,
     EyeColorNames, EyeColorCount, EyeColorCount - 1},
};

void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value)
{
    sendComposedCommand(appearance.commands, appearance.log, row.prefix,
                        tableText(row.valueTexts, row.valueTextCount, value));
}

void drawColorSection(const HostDrawApi& draw, const LabelTable& labels, const PanelSwitches& switches,
                      Appearance& appearance)
{
    int shown = 0;
    for (const ColorRowDef& row : ColorRows)
        shown += switches.*row.showFlag ? 1 : 0;
    if (shown >= 2)
        drawPlainText(draw, labelText(labels, LabelColorCommands));
    else if (shown == 1)
        drawPlainText(draw, labelText(labels, LabelColorCommand));
    for (const ColorRowDef& row : ColorRows)
        if (switches.*row.showFlag)
            drawColorRow(draw, labels, appearance, row);
}

static void storeColorChange(Appearance& appearance, const ColorRowDef& row, int32_t value)
{
    appearance.values.currentValues.values[row.valueIndex] = value;
    sendColorLine(appearance, row, value);
    markValuesChanged(appearance.values);
}

void drawColorRow(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance, const ColorRowDef& row)
{
    // A stored index outside the row (from a hand-edited file) shows and steps from
    // the row's nearer end; the stored value changes only when the user changes it.
    int32_t shown = clampIndex(appearance.values.currentValues.values[row.valueIndex], 0, row.topIndex);
    if (draw.button(row.minusLabel) && shown > 0)
        storeColorChange(appearance, row, --shown);
    draw.sameLine();
    if (draw.button(row.plusLabel) && shown < row.topIndex)
        storeColorChange(appearance, row, ++shown);
    draw.sameLine();
    if (draw.intSlider(labelText(labels, row.sliderLabel), &shown, 0, row.topIndex))
        storeColorChange(appearance, row, clampIndex(shown, 0, row.topIndex));
    draw.separator();
}
