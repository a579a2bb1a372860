// The minilog and the one-line box under it: the input line with its keywords,
// or one of the two amount editors.
#pragma once

#include "commands/appearance.h"
#include "config/config_buffer.h"
#include "language/label_table.h"
#include "panel/panel_state.h"

namespace qav {

// Draws into the inner split's first part, which the frame opens: the log and the box.
void drawMinilogSection(PanelState& panel, const LabelTable& labels, Appearance& appearance, ConfigBuffer& config);
// What a confirmed text does in each mode; the draw code calls these. A keyword only
// sets flags ("initial" also empties the configuration lines); any other text is sent.
void actOnInputLine(PanelState& panel, Appearance& appearance, ConfigBuffer& config);
void actOnAmountEditor(PanelState& panel, Appearance& appearance);

}  // namespace qav
