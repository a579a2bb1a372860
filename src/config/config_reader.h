// Reads the configuration file into its line buffer; knows only the end mark.
#pragma once

struct Plugin;

void readConfigFile(Plugin& plugin, const char* path);
// Empties all 430 lines (the "initial" keyword).
void emptyConfigLines(Plugin& plugin);
// "A001 ", the expected and the actual length, on request.
void logConfigLengthReport(Plugin& plugin);
