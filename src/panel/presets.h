// Three preset slots: save, load and apply, and the line naming the selection
// and the preset its values match.
#pragma once

#include "commands/appearance.h"
#include "language/label_table.h"
#include "panel/panel_state.h"

namespace qav {

void drawPresetsSection(PanelState& panel, const LabelTable& labels, Appearance& appearance);
void savePreset(Appearance& appearance, int slot);
void loadPreset(Appearance& appearance, int slot);

}  // namespace qav
