// What the recording host's text slot shares with its texts.
#pragma once

#include <cstdarg>
#include <string>

namespace qav_sim {

// Formats into `out`, reusing its room: a text no longer than the last one allocates nothing.
void formatInto(std::string& out, const char* format, va_list arguments);

}  // namespace qav_sim
