// Up to five buttons that switch a morph between 0 and 1 and save at once.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "sections/panel_state.h"

namespace qav {

// The heading and the row of the shown buttons.
int32_t drawQuickMorphSection(const SectionView& view);

}  // namespace qav
