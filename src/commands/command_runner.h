// Sends console command lines to the game through the host and records them in the
// log. The host may keep the line it is given, so every line handed over stays valid
// for the life of the plugin. Identical lines share one copy, which keeps memory
// bounded over a long session of slider drags. A line longer than the host accepts is
// never sent. It is logged instead, as "logic error" and then "error near " with the
// line, and the caller's action goes on.
#pragma once

#include <set>
#include <string>
#include <string_view>

struct HostConsoleApi;

namespace qav {

struct MessageLog;

struct CommandRunner {
    const HostConsoleApi* console = nullptr;       // null until the host hands over its table: nothing is sent
    std::set<std::string, std::less<>> sentLines;  // nodes never move, so c_str() stays valid
    std::string scratch;                           // composition buffer, reused
};

// Returns the kept copy of a line, which stays valid for the host.
const char* keepCommandLine(CommandRunner& runner, std::string_view line);

// Sends the line, then logs "Command executed:" and the line.
void sendCommand(CommandRunner& runner, MessageLog& log, std::string_view line);
// Sends the line without logging it.
void sendCommandUnlogged(CommandRunner& runner, MessageLog& log, std::string_view line);
// Joins prefix, argument and the optional value in the runner's buffer, and sends the
// result with sendCommand.
void sendComposedCommand(CommandRunner& runner, MessageLog& log, std::string_view prefix, std::string_view argument,
                         std::string_view value = {});

}  // namespace qav
