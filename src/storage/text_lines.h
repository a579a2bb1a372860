// Line reading shared by the configuration and language files: a line ends at LF,
// a CR directly before that LF is not part of it, a last line without LF is taken
// whole, and bytes pass through unchanged. Lines have no length limit.
#pragma once

#include <cstdio>
#include <string>

// Opens a file for reading, bytes unchanged. A directory is no file: POSIX systems
// open one (and then fail every read) where Windows refuses, so it gives nullptr here too.
std::FILE* openFileForReading(const char* path);

// Reads the next line into `line`. Returns false, leaving `line` untouched, when
// the file holds no further line.
bool readTextLine(std::FILE* file, std::string& line);
