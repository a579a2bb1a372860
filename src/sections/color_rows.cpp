#include "sections/color_rows.h"

#include "base/integers.h"
#include "qav/host_api.h"

namespace qav {

static void storeColorChange(Appearance& appearance, const ColorRowDef& row, int32_t value)
{
    appearance.values.currentValues.values[row.valueIndex] = value;
    sendColorLine(appearance, row, value);
    markValuesChanged(appearance.values);
}

constexpr int32_t WidgetsPerColorRow = 3;

// Returns the row's widget that the user used: 0 minus, 1 plus, 2 the slider.
static int32_t drawColorRow(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance,
                            const ColorRowDef& row)
{
    int32_t pressed = NothingPressed;
    // A stored index outside the row, from a hand-edited file, shows and steps from the
    // row's nearer end. The stored value changes only when the user changes it.
    int32_t shown = clampIndex(appearance.values.currentValues.values[row.valueIndex], 0, row.topIndex);
    if (draw.button(row.minusLabel)) {
        pressed = 0;
        if (shown > 0)
            storeColorChange(appearance, row, --shown);
    }
    draw.sameLine();
    if (draw.button(row.plusLabel)) {
        pressed = 1;
        if (shown < row.topIndex)
            storeColorChange(appearance, row, ++shown);
    }
    draw.sameLine();
    if (draw.intSlider(labelText(labels, row.sliderLabel), &shown, 0, row.topIndex)) {
        pressed = 2;
        storeColorChange(appearance, row, clampIndex(shown, 0, row.topIndex));
    }
    draw.separator();
    return pressed;
}

int32_t drawColorSection(const SectionView& view)
{
    const HostDrawApi& draw = *view.panel.drawApi;
    const PanelSwitches& switches = view.panel.switches;
    int shown = 0;
    for (bool rowShown : switches.showColorRow)
        shown += rowShown ? 1 : 0;
    drawCountHeading(draw, view.labels, shown, LabelColorCommand, LabelColorCommands);
    int32_t pressed = NothingPressed;
    int drawn = 0;
    for (int i = 0; i < ColorRowCount; i++) {
        if (!switches.showColorRow[i])
            continue;
        const int32_t inRow = drawColorRow(draw, view.labels, view.appearance, ColorRows[i]);
        if (inRow != NothingPressed)
            pressed = drawn * WidgetsPerColorRow + inRow;
        drawn++;
    }
    return pressed;
}

// The minus and plus buttons' labels are fixed; the slider's comes from the language file.
void declareColorSectionWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (const ColorRowDef& row : ColorRows) {
        takeFixedId(widgets, OutsideRow, row.minusLabel);
        takeFixedId(widgets, OutsideRow, row.plusLabel);
        declareLabel(widgets, row.sliderLabel, OutsideRow);
    }
}

}  // namespace qav
