// The minilog and the one-line box under it: the input line with its keywords,
// or one of the two amount editors.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/config_buffer.h"
#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

// Draws into the inner split's first part, which the frame opens: the log and the box.
// Returns 0 when the box's text is confirmed.
int32_t drawMinilogSection(const SectionView& view);
void declareMinilogSectionWidgets(WidgetLabels& widgets, const ControlTable& controls);
// What a confirmed text does in each mode; the section calls these. A keyword only sets
// flags, though "initial" also empties the configuration lines. Any other text is sent.
void actOnInputLine(PanelState& panel, Appearance& appearance, ConfigBuffer& config);
void actOnAmountEditor(PanelState& panel, Appearance& appearance);

}  // namespace qav
