#include "log/message_log.h"

#include "base/integers.h"
#include "qav/host_api.h"

const char* composeMessage(MessageLog& log, std::string_view first, std::string_view second,
                           std::string_view third)
{
    log.scratch.clear();
    log.scratch.append(first).append(second).append(third);
    return log.scratch.c_str();
}

std::string_view labelOf(const MessageLog& log, LabelId label) { return log.labels->entries[label]; }

void logText(MessageLog& log, const char* text)
{
    if (log.host == nullptr)
        return;  // nothing can be logged before the host has handed over its table
    log.host->appendLog(log.handle, text);
}

void logLabel(MessageLog& log, LabelId label) { logText(log, labelText(*log.labels, label)); }

void logCoded(MessageLog& log, const char* code, LabelId label)
{
    logText(log, composeMessage(log, code, labelOf(log, label)));
}

void logJoined(MessageLog& log, std::string_view first, std::string_view second, std::string_view third)
{
    logText(log, composeMessage(log, first, second, third));
}

void logNumber(MessageLog& log, int32_t value) { logText(log, numberText(value).digits); }
