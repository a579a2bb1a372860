#include "sections/slider_morphs.h"

#include "base/integers.h"
#include "qav/host_api.h"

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

// Every slider of the table, shown or not, as the control table points every slider's
// caption at the labels built here.
void declareSliderSectionWidgets(WidgetLabels& widgets, const ControlTable& controls)
{
    for (int i = 0; i < SliderCount; i++) {
        widgets.sliders[i] = controls.sliders[i].name;
        declareCaption(widgets, widgets.sliders[i], OutsideRow, "slider", i + 1);
    }
}

}  // namespace qav
