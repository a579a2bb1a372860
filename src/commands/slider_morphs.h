// Up to a hundred sliders, each setting a morph from 0 to 1 in tenths; and the
// operations that send or reset all values at once.
#pragma once

#include <cstdint>

struct Plugin;

void drawSliderSection(Plugin& plugin);
void sendSliderMorph(Plugin& plugin, int sliderNumber, int32_t position);
void applyAllValues(Plugin& plugin);
void resetAllMorphs(Plugin& plugin);
