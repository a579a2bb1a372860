// Up to five buttons that switch a morph between 0 and 1 and save at once.
#pragma once

#include <cstdint>

struct Plugin;

void drawQuickMorphSection(Plugin& plugin);
void toggleQuickMorph(Plugin& plugin, int buttonNumber);
void sendButtonMorph(Plugin& plugin, int buttonNumber, int32_t state);
