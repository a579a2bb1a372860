// The panel of the last frame as readable text, in drawing order, showing each
// label as a host does: only the part before "##".
#pragma once

#include <string>

#include "sim_host.h"

// `logLines` is how many of the log's last lines the minilog shows.
std::string renderPanel(const SimHost& host, int logLines);
