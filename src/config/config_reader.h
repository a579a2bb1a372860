// Reads the configuration file into its line buffer; knows only the end mark.
#pragma once

#include "config/config_buffer.h"

namespace qav {

struct MessageLog;

enum class ConfigReadOutcome { Read, NotFound };

// Logs "Reading from Config successfully", or E018 and E002 when the file cannot be opened.
ConfigReadOutcome readConfigFile(ConfigBuffer& config, MessageLog& log, const char* path);
// Empties all 430 lines (the "initial" keyword).
void emptyConfigLines(ConfigBuffer& config);
// "A001 ", the expected and the actual length, on request.
void logConfigLengthReport(const ConfigBuffer& config, MessageLog& log);

}  // namespace qav
