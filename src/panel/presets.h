// Three preset slots: save, load and apply, and the line naming the selection
// and the preset its values match.
#pragma once

struct Plugin;

void drawPresetsSection(Plugin& plugin);
void savePreset(Plugin& plugin, int slot);
void loadPreset(Plugin& plugin, int slot);
