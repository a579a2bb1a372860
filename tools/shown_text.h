// How the tools show a file's text in a report: whether it is UTF-8, as the host draws
// it, and the text with every byte a reader could not see written out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "utf8_text.h"

// What an editor may write before a UTF-8 file's first line; the host draws it as a "?".
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
bool startsWithByteOrderMark(std::string_view text);

// Whether the text holds a control byte: one below 0x20, such as a CR or a tab, or DEL.
bool hasControlByte(std::string_view text);

// The text with control bytes shown as \r, \t or \xNN, the byte-order mark and bytes
// that are not UTF-8 as \xNN, and a backslash as \\, so that nothing in it is hidden.
std::string visibleText(std::string_view text);
// The same, cut after about `bytes` bytes (never inside a character) with "...".
std::string visibleStart(std::string_view text, size_t bytes);
