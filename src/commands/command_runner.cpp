#include "commands/command_runner.h"

#include "log/message_log.h"
#include "plugin/host_api.h"
#include "plugin/plugin.h"

const char* keepCommandLine(CommandRunner& runner, std::string_view line)
{
    auto found = runner.sentLines.find(line);
    if (found == runner.sentLines.end())
        found = runner.sentLines.emplace(line).first;
    return found->c_str();
}

void sendCommandUnlogged(Plugin& plugin, std::string_view line)
{
    const HostApi* host = plugin.panel.hostApi;
    if (host == nullptr)
        return;
    host->consoleApi->runCommand(keepCommandLine(plugin.commands, line));
}

void sendCommand(Plugin& plugin, std::string_view line)
{
    sendCommandUnlogged(plugin, line);
    logLabel(plugin, LabelCommandExecuted);
    const char* kept = keepCommandLine(plugin.commands, line);
    logText(plugin, kept);
}

void sendComposedCommand(Plugin& plugin, std::string_view prefix, std::string_view argument, std::string_view value)
{
    std::string& line = plugin.commands.scratch;
    line.clear();
    line.append(prefix).append(argument).append(value);
    sendCommand(plugin, line);
}
