// Line reading for the configuration and language files. A line ends at LF, and a CR
// directly before that LF is not part of the line. Neither is a CR that ends the file,
// which is a CR LF cut short. A last line without LF still counts. All other bytes pass
// through unchanged, so CR LF and LF files give the same lines. Lines have no length limit.
#pragma once

#include <cstdio>
#include <string>

namespace qav {

// Opens a file for reading, with its bytes unchanged. A directory gives nullptr:
// Windows refuses to open one, and POSIX systems open it but then fail every read.
// The path is UTF-8 text. On Windows it is opened through the wide call, so that the
// authoring tools, which run this reader on any path a user names, open every path the
// system has (the plugin's own paths are ASCII, the same in every code page).
std::FILE* openFileForReading(const char* path);

#ifdef _WIN32
// UTF-8 text as the UTF-16 that Windows' wide calls take.
std::wstring wideFromUtf8(const std::string& text);
#endif

// Reads the next line into `line`. Returns false, leaving `line` untouched, when
// the file holds no further line.
bool readTextLine(std::FILE* file, std::string& line);

}  // namespace qav
