// The plugin's one log buffer at the host, and the composition of its lines.
// A coded line is a five-character code ("E016 ") followed directly by its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/label_table.h"

struct HostLogApi;

namespace qav {

// Message codes: fixed texts, never translated. Each ends in its blank.
namespace MessageCode {
inline constexpr const char* E001 = "E001 ";
inline constexpr const char* E002 = "E002 ";
inline constexpr const char* E006 = "E006 ";
inline constexpr const char* E007 = "E007 ";
inline constexpr const char* E008 = "E008 ";
inline constexpr const char* E011 = "E011 ";
inline constexpr const char* E012 = "E012 ";
inline constexpr const char* E013 = "E013 ";
inline constexpr const char* E016 = "E016 ";
inline constexpr const char* E017 = "E017 ";
inline constexpr const char* E018 = "E018 ";
inline constexpr const char* E019 = "E019 ";
inline constexpr const char* E020 = "E020 ";
inline constexpr const char* E021 = "E021 ";
inline constexpr const char* E022 = "E022 ";
inline constexpr const char* C000 = "C000 ";
inline constexpr const char* C001 = "C001 ";
inline constexpr const char* C002 = "C002 ";
inline constexpr const char* C031 = "C031 ";
inline constexpr const char* C004 = "C004 ";
inline constexpr const char* C005 = "C005 ";
inline constexpr const char* C010 = "C010 ";
inline constexpr const char* C011 = "C011 ";
inline constexpr const char* C012 = "C012 ";
inline constexpr const char* C013 = "C013 ";
inline constexpr const char* C014 = "C014 ";
inline constexpr const char* C015 = "C015 ";
inline constexpr const char* C100 = "C100 ";
inline constexpr const char* A001 = "A001 ";
inline constexpr const char* A002 = "A002 ";
inline constexpr const char* A003 = "A003 ";
inline constexpr const char* A004 = "A004 ";
}  // namespace MessageCode

// The host's log view copies each line it shows into a 4,096-byte buffer, and a longer
// line ends the game. So a line longer than this limit is cut at a character boundary
// and ends in the cut mark, all within the limit.
inline constexpr size_t LogLineLimit = 4095;
inline constexpr std::string_view LogCutMark = " [...]";

struct MessageLog {
    const HostLogApi* host = nullptr;    // null until the host hands over its table: nothing is logged
    uint32_t handle = 0;                 // the buffer the host created for the plugin
    const LabelTable* labels = nullptr;  // labelled lines take the entry's text at the moment they are logged
    std::string scratch;                 // reused for every composed line, so logging does not allocate once warm
    uint32_t linesAppended = 0;          // every line handed to the host; may wrap, as it is only compared for a change
};

// How many bytes of `text` a log line keeps. Up to the limit, it keeps them all. Beyond
// it, it keeps as many as leave room for the cut mark, ending on a UTF-8 character boundary.
size_t keptLogBytes(std::string_view text);

// Joins two or three texts into the log's scratch line. The result stays valid until the
// next composition.
const char* composeMessage(MessageLog& log, std::string_view first, std::string_view second,
                           std::string_view third = {});
// The current text of a label, as labelled lines log it.
std::string_view labelOf(const MessageLog& log, LabelId label);

void logText(MessageLog& log, const char* text);
void logLabel(MessageLog& log, LabelId label);
void logCoded(MessageLog& log, const char* code, LabelId label);
void logJoined(MessageLog& log, std::string_view first, std::string_view second, std::string_view third = {});
void logNumber(MessageLog& log, int32_t value);

}  // namespace qav
