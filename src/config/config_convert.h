// Turns the configuration lines into the panel's switches and control table,
// reporting every fault as two coded lines and closing with one line.
#pragma once

struct Plugin;

void convertConfig(Plugin& plugin);
// Five lines around the name, unless the name is exactly "#-#".
void logNameBanner(Plugin& plugin);
