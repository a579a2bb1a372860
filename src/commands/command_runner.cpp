#include "commands/command_runner.h"

#include "log/message_log.h"
#include "qav/host_api.h"

namespace qav {

const char* keepCommandLine(CommandRunner& runner, std::string_view line)
{
    auto found = runner.sentLines.find(line);
    if (found == runner.sentLines.end())
        found = runner.sentLines.emplace(line).first;
    return found->c_str();
}

// Hands the host the kept copy of the line and returns that copy. It sends nothing and
// returns null before the host has handed over its table. It does the same for a line
// longer than the host accepts, since that line would end the game; it logs such a
// line instead.
static const char* runKeptLine(CommandRunner& runner, MessageLog& log, std::string_view line)
{
    if (runner.console == nullptr)
        return nullptr;
    if (line.size() > HostCommandLineLimit) {
        logLabel(log, LabelLogicError);
        logJoined(log, labelOf(log, LabelErrorNear), line);
        return nullptr;
    }
    const char* kept = keepCommandLine(runner, line);
    runner.console->runCommand(kept);
    return kept;
}

void sendCommandUnlogged(CommandRunner& runner, MessageLog& log, std::string_view line)
{
    runKeptLine(runner, log, line);
}

void sendCommand(CommandRunner& runner, MessageLog& log, std::string_view line)
{
    // One look-up of the kept lines serves both the console and the log.
    const char* kept = runKeptLine(runner, log, line);
    if (kept == nullptr)
        return;
    logLabel(log, LabelCommandExecuted);
    logText(log, kept);
}

void sendComposedCommand(CommandRunner& runner, MessageLog& log, std::string_view prefix, std::string_view argument,
                         std::string_view value)
{
    std::string& line = runner.scratch;
    line.clear();
    line.append(prefix).append(argument).append(value);
    sendCommand(runner, log, line);
}

}  // namespace qav
