// The "Controlls:" row and the two companion rows: pause, actor selection, reset.
#pragma once

#include <cstdint>

#include "commands/panel_state.h"

namespace qav {

int32_t drawControlsRow(const SectionView& view);
// Drawn only while the companion selection is shown. Both rows count as one, so the
// result is the pressed companion's place in CompanionTable.
int32_t drawCompanionRows(const SectionView& view);

void togglePause(PanelState& panel, Appearance& appearance);
// The player becomes the selection: a pending change goes to its actor first, then
// "PickPlayer" and the player's values. Start-up does this too.
void pickPlayer(Appearance& appearance);
// pickPlayer, then the comparison with the presets.
void selectPlayer(Appearance& appearance);
void selectClosestActor(Appearance& appearance);
void selectCompanion(Appearance& appearance, int selection);

}  // namespace qav
