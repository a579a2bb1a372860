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
// Console output in UTF-8 on Windows (translated texts and paths show as they are),
// the console's code page restored at exit. Nothing elsewhere.
void useUtf8Console();

std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);
std::FILE* openFileUtf8(const std::string& path, const char* mode);
// False when the folder cannot be entered.
bool enterFolderUtf8(const std::string& path);
// A spelling of `path` that the C runtime's narrow calls (fopen with a char path) open,
// for code that takes a char path and must not change, such as the plugin's own file
// reader: on Windows the path in the ANSI code page where it fits, else its short
// (8.3) form; the path itself where neither exists.
std::string pathForNarrowCalls(const std::string& path);
