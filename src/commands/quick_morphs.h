// Up to five buttons that switch a morph between 0 and 1 and save at once.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "language/label_table.h"

struct HostDrawApi;

namespace qav {

// Draws the heading and the row; `choice` receives the row's result of this frame.
void drawQuickMorphSection(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance,
                           int32_t& choice);
void toggleQuickMorph(Appearance& appearance, int buttonNumber);
void sendButtonMorph(Appearance& appearance, int buttonNumber, int32_t state);

}  // namespace qav
