// The "Controlls:" row and the two companion rows: pause, actor selection, reset.
#pragma once

#include "commands/appearance.h"
#include "language/label_table.h"
#include "panel/panel_state.h"

namespace qav {

void drawControlsRow(PanelState& panel, const LabelTable& labels, Appearance& appearance);
void drawCompanionRows(PanelState& panel, const LabelTable& labels, Appearance& appearance);

void togglePause(PanelState& panel, Appearance& appearance);
// The player becomes the selection: a pending change goes to its actor first, then
// "PickPlayer" and the player's values. Start-up does this too.
void pickPlayer(Appearance& appearance);
// pickPlayer, then the comparison with the presets.
void selectPlayer(Appearance& appearance);
void selectClosestActor(Appearance& appearance);
void selectCompanion(Appearance& appearance, int selection);

}  // namespace qav
