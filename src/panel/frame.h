// One frame of the panel: pending start-up or requested work, then every section
// from top to bottom, each acting on what the user did in this frame.
#pragma once

struct Plugin;

void drawPanel(Plugin& plugin);
void runStartupSequence(Plugin& plugin);
