// Paths and arguments as UTF-8 text in the programs beside the plugin (qav-sim and
// qav-config). On Windows the text turns into UTF-16 at every call that takes a path
// or gives the command line, so folders such as C:\Users\José\ or "Ünï côde" work;
// the narrow calls would read the text in the ANSI code page instead. Elsewhere a
// path is bytes and passes through unchanged. The plugin itself does not use this: it
// opens its files by relative paths that are plain ASCII.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The program's arguments after the program name, as UTF-8. On Windows they come from
// the wide command line, and argv is not read.
std::vector<std::string> programArguments(int argc, char** argv);
// The program's own file, as UTF-8: on Windows its whole path, elsewhere argv[0].
std::string programPath(int argc, char** argv);
// Console output and input in UTF-8 on Windows (translated texts and paths show as they
// are, typed letters arrive whole), the console's code pages restored at exit. Nothing
// elsewhere.
void useUtf8Console();

// Writes `text` to standard output byte for byte, as a file would hold it. On Windows
// standard output is in text mode, which would turn each "\r\n" into "\r\r\n".
void writeStandardOutputBytes(const std::string& text);

// What reading a line typed at the console gave.
enum class ConsoleLine { Read, End, NotConsole };
// On Windows, where standard input is the console, reads one typed line as UTF-16 and
// gives it as UTF-8 without its line end: the console's input code page would lose every
// letter outside it. Elsewhere, and for redirected input, gives NotConsole.
ConsoleLine readConsoleLine(std::string& line);
// On Windows, when the program has its console window to itself (it was started by a
// double-click or by a file dropped on it, not from a prompt), asks for a key before the
// window closes, so that what the program said can be read. Nothing elsewhere.
void keepOwnConsoleWindowOpen();

std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);
std::FILE* openFileUtf8(const std::string& path, const char* mode);
// False when the folder cannot be entered.
bool enterFolderUtf8(const std::string& path);
