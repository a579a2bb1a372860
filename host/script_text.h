// What the script's commands share to speak: lines printed (each cut to what a terminal
// shows), errors and notes, and the reading of arguments: trimming, quotes and numbers.
#pragma once

#include <string>
#include <vector>

#include "script.h"

namespace qav_sim {

namespace sim_script {

// The most of one line that qav-sim prints: every console line the host takes shows
// whole, and a huge one (a 50 MB line in a file, say) does not flood the terminal.
inline constexpr size_t LineShown = HostCommandLineLimit + 1;

// The plugin's folder in the game folder, as the session opens it.
inline constexpr const char* PluginFolder = QAV_PLUGIN_FOLDER_JOINED("/");

// The text, or its first LineShown bytes (not cutting a UTF-8 character) and the count of the rest.
std::string shortened(const std::string& text);
void printLine(ScriptSession& session, const char* prefix, const std::string& text);
// Text of several lines, each line shortened.
void printText(ScriptSession& session, const std::string& text);
void printLines(ScriptSession& session, const char* prefix, const std::vector<std::string>& lines, size_t from);
// An error: printed and counted.
void fail(ScriptSession& session, const std::string& message);
void say(ScriptSession& session, const std::string& message);

std::string trim(const std::string& text);
// A quoted argument keeps its blanks; the quotes themselves are dropped.
std::string unquote(const std::string& text);
bool parseInteger(const std::string& text, long& value);
// Splits "LABEL WORD" at its last blank; false when there is none or no label before it.
bool splitLastWord(const std::string& text, std::string& label, std::string& word);

// A path as messages show it: with the system's own separators.
std::string shownPath(std::string path);
std::string lowered(std::string text);
std::string joined(const std::vector<std::string>& texts);
std::string plural(long count, const std::string& one, const std::string& many);

}  // namespace sim_script

}  // namespace qav_sim
