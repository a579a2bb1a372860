/*
 * Lists each panel part's sections as pairs of a draw function and an optional declare function.
 * drawPanelPart runs the draw functions of one part. buildWidgetLabels runs the declare functions
 * from the same tables and closes the ID scope after each part.
 */
#include "sections/panel_parts.h"

#include "qav/host_api.h"
#include "sections/color_rows.h"
#include "sections/controls.h"
#include "sections/minilog_input.h"
#include "sections/presets.h"
#include "sections/quick_morphs.h"
#include "sections/slider_morphs.h"

namespace qav {

namespace {

// The line between the quick morphs and the sliders.
int32_t drawSeparator(const SectionView& view)
{
    view.panel.drawApi->separator();
    return NothingPressed;
}

const Section WindowSections[] = {
    {drawControlsRow, declareControlsRowWidgets},
    {drawCompanionRows, declareCompanionRowWidgets},
};
// The quick-morph row is the part's only row, so its buttons never meet another ID.
const Section AppearanceSections[] = {
    {drawColorSection, declareColorSectionWidgets},
    {drawQuickMorphSection, nullptr},
    {drawSeparator, nullptr},
    {drawSliderSection, declareSliderSectionWidgets},
};
const Section MinilogSections[] = {
    {drawMinilogSection, declareMinilogSectionWidgets},
};
const Section PresetsSections[] = {
    {drawPresetsSection, declarePresetsSectionWidgets},
};

}  // namespace

// Indexed by PanelPart, so the entries must keep the enum's order.
constinit const std::array<std::span<const Section>, PanelPartCount> PanelParts = {
    WindowSections,
    AppearanceSections,
    MinilogSections,
    PresetsSections,
};

int32_t drawPanelPart(const SectionView& view, PanelPart part)
{
    int32_t pressed = NothingPressed;
    // A press does not end the loop, since the later sections must still be drawn. If the quick
    // morphs return 1 and the sliders 4, the result is 4.
    for (const Section& section : PanelParts[part])
        if (const int32_t used = section.draw(view); used != NothingPressed)
            pressed = used;
    return pressed;
}

}  // namespace qav
