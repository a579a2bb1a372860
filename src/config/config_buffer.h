// The configuration file's lines as the reader left them, and the configuration's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/config_layout.h"

namespace qav {

// The lines the reader takes past a complete file's length. A file with its end mark a few
// lines late is read up to it, so the length report ("configLength") shows where the mark
// stands; a read that fills the whole buffer met no end mark.
inline constexpr int ConfigBufferSpare = 3;
inline constexpr int ConfigBufferLines = ExpectedConfigLength + ConfigBufferSpare;

struct ConfigBuffer {
    std::array<std::string, ConfigBufferLines> configLines;
    std::string configName;
    int32_t lineCount = 0;  // the reading steps of the last read, for the length report
};

void resetConfigBuffer(ConfigBuffer& buffer);

}  // namespace qav
