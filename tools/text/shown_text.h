// How the tools show a file's text in a report: whether it is UTF-8, as the host draws
// it, and the text with every byte a reader could not see written out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text_lines.h"
#include "host_font.h"
#include "utf8_text.h"

namespace qav_config {

// What an editor may write before a UTF-8 file's first line; the host draws it as a "?".
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
bool startsWithByteOrderMark(std::string_view text);
// Whether a file's first line looks saved as UTF-16: a UTF-16 byte-order mark, or a NUL at
// every other byte. The plugin reads a file with the mark as UTF-16 where the file is whole
// UTF-16 (qav::startTextFile); this is for one it reads as bytes.
bool looksLikeUtf16(std::string_view start);
// How the plugin reads a file that starts with a byte-order mark, for a warning: it is read
// as meant, but an author may want to know; nullptr for a file without one.
const char* byteOrderMarkSentence(qav::TextEncoding encoding);
// The encoding of the file at `path`, as the plugin's reader finds it; Bytes when it cannot be opened.
qav::TextEncoding fileEncoding(const std::string& path);

// How much of a text a report shows: a line of a huge file can be megabytes long.
inline constexpr size_t ShownLineBytes = 512;
inline constexpr size_t ShownMorphBytes = 60;
inline constexpr size_t ShownUtf16Bytes = 24;

// Whether the text is empty or blanks alone.
bool isBlank(std::string_view text);
// Whether the text holds a control byte: one below 0x20, such as a CR or a tab, or DEL.
bool hasControlByte(std::string_view text);

// The text with control bytes shown as \r, \t or \xNN, the byte-order mark and bytes
// that are not UTF-8 as \xNN, and a backslash as \\, so that nothing in it is hidden.
std::string visibleText(std::string_view text);
// The same, cut after about `bytes` bytes (never inside a character) with "...".
std::string visibleStart(std::string_view text, size_t bytes);

// What the tools say about a text, gathered piece by piece so that a text too long to hold
// can be read in parts.
struct TextFacts {
    size_t bytes = 0;
    size_t characters = 0;  // as an editor counts them: a byte that is not UTF-8 is one
    bool utf8 = true;
    bool control = false;  // holds a control byte
    // Each character the game's font lacks, with its place: "character 3: the game shows '?'
    // for ę (U+0119); character 7: ...", the first UndrawnNamed of them, then how many more.
    std::string undrawn;
    size_t undrawnCount = 0;
};
inline constexpr size_t UndrawnNamed = 100;

// Adds a piece of the text, which ends where a character ends or where the text does.
void addTextPiece(TextFacts& facts, std::string_view piece);
// The length of `piece` up to the start of a character that its end cuts, if any.
size_t completeCharacters(std::string_view piece);
TextFacts textFacts(std::string_view text);
// The facts' list of undrawn characters, with the count of those it leaves out.
std::string undrawnCharacters(const TextFacts& facts);

}  // namespace qav_config
