#include "log/message_log.h"

#include "base/integers.h"

#include "qav/host_api.h"
#include "plugin/plugin.h"

const char* composeMessage(MessageLog& log, std::string_view first, std::string_view second,
                           std::string_view third)
{
    log.scratch.clear();
    log.scratch.append(first).append(second).append(third);
    return log.scratch.c_str();
}

void logText(Plugin& plugin, const char* text)
{
    const HostApi* host = plugin.panel.hostApi;
    if (host == nullptr)
        return;  // nothing can be logged before the host has handed over its table
    host->logApi->appendLog(plugin.panel.logHandle, text);
}

void logLabel(Plugin& plugin, LabelId label) { logText(plugin, labelText(plugin.labels, label)); }

void logCoded(Plugin& plugin, const char* code, LabelId label)
{
    logText(plugin, composeMessage(plugin.log, code, plugin.labels.entries[label]));
}

void logJoined(Plugin& plugin, std::string_view first, std::string_view second, std::string_view third)
{
    logText(plugin, composeMessage(plugin.log, first, second, third));
}

void logNumber(Plugin& plugin, int32_t value) { logText(plugin, numberText(value).digits); }
