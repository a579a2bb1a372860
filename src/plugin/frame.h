// One frame of the panel. It first does any pending start-up or requested work, then
// draws every section from top to bottom. Each section acts on what the user did in
// this frame.
#pragma once

namespace qav {

struct Plugin;

void drawPanel(Plugin& plugin);
// Logs the header lines, reads and converts the configuration (with a detail line for
// every value it takes, if asked), logs the name banner and checks the controls. Then it
// picks the player and reads the player's values.
void runStartupSequence(Plugin& plugin, bool conversionDetails);
// The file work a frame does before it draws anything: the language file, if not yet
// read, then the start-up sequence, if not yet run. Each runs once per request.
void runPendingFileWork(Plugin& plugin);

}  // namespace qav
