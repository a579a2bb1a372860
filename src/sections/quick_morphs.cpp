/*
 * Draws the quick-morph heading and buttons, and toggles the morph of a pressed button in the same
 * frame.
 */
#include "sections/quick_morphs.h"

#include "qav/host_api.h"

namespace qav {

int32_t drawQuickMorphSection(const SectionView& view)
{
    const HostDrawApi& draw = *view.panel.drawApi;
    const ControlTable& controls = view.appearance.controls;
    const int shown = shownButtonCount(controls);
    drawCountHeading(draw, view.labels, shown, LabelQuickMorphCommand, LabelQuickMorphCommands);
    if (shown == 0)
        return NothingPressed;
    const int32_t pressed = draw.buttonRow(controls.buttonCaptions.data(), static_cast<uint32_t>(shown));
    if (pressed < 0 || pressed >= shown)
        return NothingPressed;
    // The host counts buttons from 0 and toggleQuickMorph from 1, so index 2 toggles morph 3.
    toggleQuickMorph(view.appearance, pressed + 1);
    return pressed;
}

}  // namespace qav
