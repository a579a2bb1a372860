/*
 * Draws the colour rows that the panel switches show and turns each change into a command. A row's
 * two buttons and slider work on one stored index, read afresh at every draw, and pass a new index
 * to storeColorChange, which stores it, sends the command and marks the values changed.
 */
#include "commands/color_rows.h"

#include "commands/command_texts.h"
#include "qav/host_api.h"

namespace qav {

void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value)
{
    sendComposedCommand(appearance.commands, appearance.log, row.commandText,
                        tableText(row.valueTexts, row.valueTextCount, value));
}

void drawColorSection(const HostDrawApi& draw, const LabelTable& labels, const PanelSwitches& switches,
                      Appearance& appearance)
{
    int shown = 0;
    for (bool rowShown : switches.showColorRow)
        shown += rowShown ? 1 : 0;
    drawCountHeading(draw, labels, shown, LabelColorCommand, LabelColorCommands);
    // The same i picks the switch and the row, so both tables must keep one order.
    for (int i = 0; i < ColorRowCount; i++)
        if (switches.showColorRow[i])
            drawColorRow(draw, labels, appearance, ColorRows[i]);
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
    // With topIndex 5, a stored 9 shows as 5: minus stores 4, and plus does nothing.
    if (draw.button(row.minusLabel) && shown > 0)
        storeColorChange(appearance, row, --shown);
    draw.sameLine();
    if (draw.button(row.plusLabel) && shown < row.topIndex)
        storeColorChange(appearance, row, ++shown);
    draw.sameLine();
    // The slider writes into shown itself, so the result is clamped again before it is stored.
    if (draw.intSlider(labelText(labels, row.sliderLabel), &shown, 0, row.topIndex))
        storeColorChange(appearance, row, clampIndex(shown, 0, row.topIndex));
    draw.separator();
}

}  // namespace qav
