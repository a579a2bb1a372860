#include "log/message_log.h"

#include "base/integers.h"
#include "qav/host_api.h"

namespace qav {

const char* composeMessage(MessageLog& log, std::string_view first, std::string_view second, std::string_view third)
{
    log.scratch.clear();
    log.scratch.append(first).append(second).append(third);
    return log.scratch.c_str();
}

std::string_view labelOf(const MessageLog& log, LabelId label) { return log.labels->entries[label]; }

size_t keptLogBytes(std::string_view text)
{
    if (text.size() <= HostLogLineLimit)
        return text.size();
    // Where text[mostKept] continues a character, the cut goes before that character's
    // first byte. A character has at most three continuation bytes: in a longer run of them
    // there is no character to keep whole, and the cut stays where it is.
    const size_t mostKept = HostLogLineLimit - LogCutMark.size();
    const auto continues = [text](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    for (size_t kept = mostKept; kept > mostKept - 4; kept--)
        if (!continues(kept))
            return kept;
    return mostKept;
}

void logText(MessageLog& log, const char* text)
{
    if (log.host == nullptr)
        return;  // nothing can be logged before the host has handed over its table
    const std::string_view line(text);
    const size_t kept = keptLogBytes(line);
    log.linesAppended++;
    if (kept == line.size()) {
        log.host->appendLog(log.handle, text);
        return;
    }
    // This is rare enough to build the cut line in a string of its own. It cannot reuse
    // the scratch line, since `text` may be the scratch line itself.
    std::string cut(line.substr(0, kept));
    cut.append(LogCutMark);
    log.host->appendLog(log.handle, cut.c_str());
}

void logLabel(MessageLog& log, LabelId label) { logText(log, labelText(*log.labels, label)); }

void logCoded(MessageLog& log, MessageCode code)
{
    const MessageRow& row = messageRow(code);
    logText(log, composeMessage(log, row.code, labelOf(log, row.label)));
}

void logJoined(MessageLog& log, std::string_view first, std::string_view second, std::string_view third)
{
    logText(log, composeMessage(log, first, second, third));
}

void logNumber(MessageLog& log, int32_t value) { logText(log, numberText(value).digits); }

}  // namespace qav
