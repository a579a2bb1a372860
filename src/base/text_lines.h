// Line reading shared by the configuration and language files: a line ends at LF,
// a CR directly before that LF is not part of it, nor is a CR that ends the file
// (a CR LF cut short), a last line without LF is taken, and other bytes pass through
// unchanged, so CR LF and LF files give the same lines. Lines have no length limit.
#pragma once

#include <cstdio>
#include <string>

namespace qav {

// Opens a file for reading, bytes unchanged. A directory is no file: POSIX systems
// open one (and then fail every read) where Windows refuses, so it gives nullptr here too.
std::FILE* openFileForReading(const char* path);

// Reads the next line into `line`. Returns false, leaving `line` untouched, when
// the file holds no further line.
bool readTextLine(std::FILE* file, std::string& line);

}  // namespace qav
