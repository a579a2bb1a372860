// The minilog and the one-line box under it: the input line, whose keywords the frame
// runs (plugin/keywords.h), or one of the two amount editors.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands/appearance.h"
#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

// Draws into the inner split's first part, which the frame opens: the log and the box.
// Returns 0 when the box's text is confirmed; the frame then acts on it, since the input
// line's keywords ask for the frame's work (plugin/keywords.h).
int32_t drawMinilogSection(const SectionView& view);
void declareMinilogSectionWidgets(WidgetLabels& widgets, const ControlTable& controls);
// The text in the box, up to its end.
std::string_view typedText(const PanelState& panel);
// What a confirmed text does in an amount editor: "x" leaves it, and a number up to the
// table's size sets the amount.
void actOnAmountEditor(PanelState& panel, Appearance& appearance);

}  // namespace qav
