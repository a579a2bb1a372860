// One frame of the panel: pending start-up or requested work, then every section
// from top to bottom, each acting on what the user did in this frame.
#pragma once

namespace qav {

struct Plugin;

void drawPanel(Plugin& plugin);
// The header lines, the configuration read and converted, the name banner and the
// control check, then the player picked and their values read.
void runStartupSequence(Plugin& plugin);
// The file work a frame does before it draws anything: the language file if not yet
// read, then the start-up sequence if not yet run. Each runs once per request.
void runPendingFileWork(Plugin& plugin);

}  // namespace qav
