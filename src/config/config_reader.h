// Reads the configuration file into its line buffer. Of the file's layout, the reader
// knows only the end mark.
#pragma once

#include "config/config_buffer.h"

namespace qav {

struct MessageLog;

enum class ConfigReadOutcome { Read, NotFound };

// Logs "Reading from Config successfully", or E018 and E002 when the file cannot be opened.
ConfigReadOutcome readConfigFile(ConfigBuffer& config, MessageLog& log, const char* path);
// Empties every line of the buffer (the "initial" keyword).
void emptyConfigLines(ConfigBuffer& config);
// The "configLength" keyword's report: a complete file's length beside the lines the last
// read took, so that an author sees whether the end mark stands early, late or nowhere.
void logConfigLengthReport(const ConfigBuffer& config, MessageLog& log);

}  // namespace qav
