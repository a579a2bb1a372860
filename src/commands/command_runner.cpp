#include "commands/command_runner.h"

#include "log/message_log.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"

const char* keepCommandLine(CommandRunner& runner, std::string_view line)
{
    auto found = runner.sentLines.find(line);
    if (found == runner.sentLines.end())
        found = runner.sentLines.emplace(line).first;
    return found->c_str();
}

// Hands the host the kept copy of the line and returns it; null, sending nothing,
// before the host has handed over its table or when the line is longer than the
// host takes (a longer line would end the game). Such a line is logged instead.
static const char* runKeptLine(Plugin& plugin, std::string_view line)
{
    const HostApi* host = plugin.panel.hostApi;
    if (host == nullptr)
        return nullptr;
    if (line.size() > HostCommandLineLimit) {
        logLabel(plugin, LabelLogicError);
        logJoined(plugin, plugin.labels.entries[LabelErrorNear], line);
        return nullptr;
    }
    const char* kept = keepCommandLine(plugin.commands, line);
    host->consoleApi->runCommand(kept);
    return kept;
}

void sendCommandUnlogged(Plugin& plugin, std::string_view line) { runKeptLine(plugin, line); }

void sendCommand(Plugin& plugin, std::string_view line)
{
    // One look-up of the kept lines serves both the console and the log.
    const char* kept = runKeptLine(plugin, line);
    if (kept == nullptr)
        return;  // nothing can be logged without the host either
    logLabel(plugin, LabelCommandExecuted);
    logText(plugin, kept);
}

void sendComposedCommand(Plugin& plugin, std::string_view prefix, std::string_view argument, std::string_view value)
{
    std::string& line = plugin.commands.scratch;
    line.clear();
    line.append(prefix).append(argument).append(value);
    sendCommand(plugin, line);
}
