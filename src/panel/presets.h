// Three preset slots: save, load and apply, and the line naming the selection
// and the preset its values match.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "commands/panel_state.h"

namespace qav {

// The Save row's buttons count 0 to 2, the Load row's 3 to 5.
int32_t drawPresetsSection(const SectionView& view);
void savePreset(Appearance& appearance, int slot);
void loadPreset(Appearance& appearance, int slot);

}  // namespace qav
