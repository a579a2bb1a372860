// The sliders the amount shows, each setting its morph from 0 up to as many tenths as its
// divider.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

// The heading and the shown sliders.
int32_t drawSliderSection(const SectionView& view);
void declareSliderSectionWidgets(WidgetLabels& widgets, const ControlTable& controls);

}  // namespace qav
