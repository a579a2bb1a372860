// The colour rows of ColorRows: minus, plus and a slider over the colour's index.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/color_row_table.h"
#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

// The heading and the shown rows. Each row counts three widgets: minus, plus, slider.
int32_t drawColorSection(const SectionView& view);
void declareColorSectionWidgets(WidgetLabels& widgets, const ControlTable& controls);

}  // namespace qav
