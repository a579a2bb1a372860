// Line reading for the configuration and language files. A line ends at LF, and a CR
// directly before that LF is not part of the line. Neither is a CR that ends the file,
// which is a CR LF cut short. A last line without LF still counts. All other bytes pass
// through unchanged, so CR LF and LF files give the same lines. Lines have no length limit.
// A byte-order mark is not part of the text (see startTextFile).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

// How a file's text is stored. A text file is read as UTF-8 bytes, unless it begins with a
// UTF-16 byte-order mark and the rest is whole UTF-16: then its characters are read as the
// same text in UTF-8, as Notepad's "Unicode" files must be for the host to draw them.
enum class TextEncoding : uint8_t { Bytes, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// Reads the file's byte-order mark, if any, and leaves the file at its first character: after
// a UTF-8 mark, after a UTF-16 mark where the rest of the file is valid UTF-16, and otherwise
// at its first byte, the mark then being part of the text. Run before the first line is read.
TextEncoding startTextFile(std::FILE* file);

// Appends the file's next character to `text` as UTF-8 (in a Bytes or UTF-8 file, its next
// byte). Returns false at the end of the file.
bool readTextCharacter(std::FILE* file, TextEncoding encoding, std::string& text);

// Reads the next line into `line`. Returns false, leaving `line` untouched, when
// the file holds no further line.
bool readTextLine(std::FILE* file, TextEncoding encoding, std::string& line);

// Appends a Unicode code point to `text` as UTF-8.
void appendUtf8(std::string& text, uint32_t point);

// The lines as one text, each followed by `end`: by default CR LF, as the plugin writes its
// own files and the game's files are saved.
std::string joinLines(const std::vector<std::string>& lines, std::string_view end = "\r\n");

}  // namespace qav
