// The three preset slots, with their save and load buttons, and the lines that name the
// selected actor and the preset that its values match.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

// The Save row's buttons count 0 to 2, the Load row's 3 to 5.
int32_t drawPresetsSection(const SectionView& view);
void declarePresetsSectionWidgets(WidgetLabels& widgets, const ControlTable& controls);
void savePreset(Appearance& appearance, int slot);
void loadPreset(Appearance& appearance, int slot);

}  // namespace qav
