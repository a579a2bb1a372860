// The recording host's texts: what its text slot formats, why a game ended, what a label
// shows, and what a slider's text field and a text box make of typed text.
#include "host_texts.h"

#include <algorithm>
#include <cstdio>

#include "recording_host.h"

namespace qav_sim {

// Formats into `out`, reusing its room: a text no longer than the last one allocates nothing.
void formatInto(std::string& out, const char* format, va_list arguments)
{
    va_list measuring;
    va_copy(measuring, arguments);
    out.resize(out.capacity());
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): va_copy has just initialised it
    const int length = std::vsnprintf(out.data(), out.size() + 1, format, measuring);
    va_end(measuring);
    if (length <= 0) {
        out.clear();
        return;
    }
    const bool fitted = static_cast<size_t>(length) <= out.size();
    out.resize(static_cast<size_t>(length));
    if (!fitted)
        std::vsnprintf(out.data(), out.size() + 1, format, arguments);
}

std::string gameEndingCause(const GameEnding& ending)
{
    const std::string size = std::to_string(ending.line.size());
    if (ending.inLog)
        return "the host's log view drew a log line of " + size + " bytes, and it takes at most " +
               std::to_string(HostLogLineLimit) + " (its copy into a 4,096-byte buffer fails)";
    return "the plugin sent a console line of " + size + " bytes, and the host takes at most " +
           std::to_string(HostCommandLineLimit) + " (its copy into a 512-byte buffer fails)";
}

std::string formatHostText(const char* format, va_list arguments)
{
    std::string text;
    formatInto(text, format, arguments);
    return text;
}

std::string shownLabel(const std::string& label) { return std::string(shownPartOfLabel(label)); }

bool typedSliderValue(const std::string& text, int32_t& value)
{
    size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos)
        return false;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        at++;
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    int64_t number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; at++)
        number = std::min<int64_t>(number * 10 + (text[at] - '0'), int64_t{INT32_MAX} + 1);
    number = negative ? -number : number;
    value = static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
    return true;
}

size_t boxedTextBytes(std::string_view text, size_t room)
{
    if (text.size() <= room)
        return text.size();
    // text[room] is the first byte left out. Where it continues a character, that
    // character's first byte lies at most three bytes before it, and is left out too.
    const auto continues = [text](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    const size_t lowest = room > 3 ? room - 3 : 0;
    for (size_t taken = room; taken > lowest; taken--)
        if (!continues(taken))
            return taken;
    return continues(lowest) ? room : lowest;
}

}  // namespace qav_sim
