#include "sections/slider_morphs.h"

#include "commands/command_texts.h"
#include "qav/host_api.h"
#include "sections/color_rows.h"
#include "sections/quick_morphs.h"

namespace qav {

// Kept out of drawSlider, so that the path that every slider takes in every frame stays short.
[[gnu::noinline]] static void changeSlider(Appearance& appearance, int sliderNumber, int32_t position)
{
    const int32_t held = clampIndex(position, 0, appearance.controls.sliderTops[sliderNumber - 1]);
    appearance.values.currentValues.values[ValueIndex::FirstSlider + sliderNumber - 1] = held;
    sendSliderMorph(appearance, sliderNumber, held);
    markValuesChanged(appearance.values);
}

// Static, so that the compiler inlines it into the section's loop. It takes the controls
// and the values as references of their own rather than through the view, so that they
// stay in registers across the host's calls. Returns whether the user moved the slider.
static bool drawSlider(const HostDrawApi& draw, const ControlTable& controls, const ValueRecord& current,
                       Appearance& appearance, int sliderNumber)
{
    const int32_t top = controls.sliderTops[sliderNumber - 1];
    // A stored position outside the slider (from a hand-edited file) shows at the nearer end.
    int32_t shown = clampIndex(current.values[ValueIndex::FirstSlider + sliderNumber - 1], 0, top);
    const bool moved = draw.intSlider(controls.sliderCaptions[sliderNumber - 1], &shown, 0, top);
    if (moved)
        changeSlider(appearance, sliderNumber, shown);
    draw.separator();
    return moved;
}

int32_t drawSliderSection(const SectionView& view)
{
    // Read from the view once, before the loop: the compiler cannot know that the host's
    // calls leave the view alone, and would read it again for every slider.
    const HostDrawApi& draw = *view.panel.drawApi;
    Appearance& appearance = view.appearance;
    const ControlTable& controls = appearance.controls;
    const int shown = shownSliderCount(controls);
    drawCountHeading(draw, view.labels, shown, LabelSliderMorphCommand, LabelSliderMorphCommands);
    if (shown == 0)
        return NothingPressed;
    const ValueRecord& current = appearance.values.currentValues;
    int32_t pressed = NothingPressed;
    for (int i = 1; i <= shown; i++)
        if (drawSlider(draw, controls, current, appearance, i))
            pressed = i - 1;
    return pressed;
}

void sendSliderMorph(Appearance& appearance, int sliderNumber, int32_t position)
{
    const ControlTable& controls = appearance.controls;
    const int32_t held = clampIndex(position, 0, controls.sliderTops[sliderNumber - 1]);
    sendComposedCommand(appearance.commands, appearance.log, CommandText::ApplyChargenMorph,
                        controls.sliders[sliderNumber - 1].morph, TenthTexts[held / 10]);
}

void applyAllValues(Appearance& appearance)
{
    const ValueRecord& current = appearance.values.currentValues;
    for (int n = 1; n <= shownButtonCount(appearance.controls); n++)
        sendButtonMorph(appearance, n, current.values[ValueIndex::FirstButton + n - 1]);
    for (int i = 1; i <= shownSliderCount(appearance.controls); i++)
        sendSliderMorph(appearance, i, current.values[ValueIndex::FirstSlider + i - 1]);
    // Every colour is sent, whether its row is shown or not. The skin tone may send the
    // last entry of its table, one past the top that its row reaches.
    for (const ColorRowDef& row : ColorRows)
        sendColorLine(appearance, row, current.values[row.valueIndex]);
}

void resetAllMorphs(Appearance& appearance)
{
    ValueRecord& current = appearance.values.currentValues;
    for (int n = 1; n <= shownButtonCount(appearance.controls); n++) {
        current.values[ValueIndex::FirstButton + n - 1] = 0;
        sendButtonMorph(appearance, n, 0);
    }
    for (int i = 1; i <= shownSliderCount(appearance.controls); i++)
        sendSliderMorph(appearance, i, 0);
    for (int i = 0; i < SliderCount; i++)
        current.values[ValueIndex::FirstSlider + i] = 0;
    // The stored values now match what was sent. They are saved like any other change,
    // and they no longer match a loaded preset.
    markValuesChanged(appearance.values);
}

}  // namespace qav
