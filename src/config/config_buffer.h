// The configuration file's lines as the reader left them, and the configuration's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qav {

inline constexpr int ConfigBufferLines = 430;
inline constexpr int ExpectedConfigLength = 427;

struct ConfigBuffer {
    std::array<std::string, ConfigBufferLines> configLines;
    std::string configName;
    int32_t lineCount = 0;  // the reading steps of the last read, for the length report
};

void resetConfigBuffer(ConfigBuffer& buffer);

}  // namespace qav
