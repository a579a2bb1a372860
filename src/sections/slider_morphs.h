// Up to a hundred sliders, each setting a morph from 0 to 1 in tenths.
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
