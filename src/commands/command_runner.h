// Sends console command lines to the game through the host and records them in
// the log. The host may keep the line it is given, so every line handed over
// stays valid for the life of the plugin; identical lines share one copy, which
// keeps memory bounded over a long session of slider drags. A line longer than
// the host takes is never sent: it is logged as "logic error", then "error near "
// and the line, and the caller's action goes on.
#pragma once

#include <set>
#include <string>
#include <string_view>

struct Plugin;

struct CommandRunner {
    std::set<std::string, std::less<>> sentLines;  // nodes never move, so c_str() stays valid
    std::string scratch;                           // composition buffer, reused
};

// The stable copy of a line that is handed to the host.
const char* keepCommandLine(CommandRunner& runner, std::string_view line);

void sendCommand(Plugin& plugin, std::string_view line);
void sendCommandUnlogged(Plugin& plugin, std::string_view line);

// Composes prefix + argument (+ value) in the runner's buffer and sends it with sendCommand.
void sendComposedCommand(Plugin& plugin, std::string_view prefix, std::string_view argument,
                         std::string_view value = {});
