// The minilog and the one-line box under it: the input line with its keywords,
// or one of the two amount editors.
#pragma once

struct Plugin;

// Draws "Minilog:", opens the inner split, shows the log and the box.
void drawMinilogSection(Plugin& plugin);
// What a confirmed text does in each mode; the draw code calls these.
void actOnInputLine(Plugin& plugin);
void actOnAmountEditor(Plugin& plugin);
