// The "Controlls:" row and the two companion rows: pause, actor selection, reset.
#pragma once

#include <cstdint>

#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

int32_t drawControlsRow(const SectionView& view);
// Drawn only while the companion selection is shown. Both rows count as one, so the
// result is the pressed companion's place in CompanionTable.
int32_t drawCompanionRows(const SectionView& view);
void declareControlsRowWidgets(WidgetLabels& widgets, const ControlTable& controls);
void declareCompanionRowWidgets(WidgetLabels& widgets, const ControlTable& controls);

void togglePause(PanelState& panel, Appearance& appearance);
// Makes the player the selection. A pending change is first saved to its own actor;
// then "PickPlayer" is sent and the player's values are read. Start-up does this too.
// Returns how the read of the player's file went.
ValueFileOutcome pickPlayer(Appearance& appearance);
// Runs pickPlayer, then compares the current values with the presets. The match is
// shown only when the player's values were read.
void selectPlayer(Appearance& appearance);
void selectClosestActor(Appearance& appearance);
void selectCompanion(Appearance& appearance, int selection);

}  // namespace qav
