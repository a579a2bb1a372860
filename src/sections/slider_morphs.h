// Up to a hundred sliders, each setting a morph from 0 to 1 in tenths; and the
// operations that send or reset all values at once.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "sections/panel_state.h"

namespace qav {

// The heading and the shown sliders.
int32_t drawSliderSection(const SectionView& view);
void sendSliderMorph(Appearance& appearance, int sliderNumber, int32_t position);
// Sends every shown button and slider and all five colours from the current values.
void applyAllValues(Appearance& appearance);
// Sends 0 for every shown button and slider, sets their states and every slider's value
// to 0 and marks the values changed. The colours stay as they are.
void resetAllMorphs(Appearance& appearance);

}  // namespace qav
