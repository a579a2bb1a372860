/*
 * Writes a file's text so that a reader of a report can see every byte that matters. visibleText
 * goes through the text unit by unit, a unit being a whole UTF-8 character or one byte that
 * belongs to none, and escapes what would not show. visibleStart steps by the same units to find
 * its cut and hands the kept part to visibleText.
 */
#include "shown_text.h"

#include <algorithm>

namespace {

unsigned byteAt(std::string_view text, size_t at)
{
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
}

bool isControl(unsigned byte) { return byte < 0x20 || byte == 0x7F; }

// 0x1B becomes \x1B, from its high and low four bits; a value above 0xFF would index past Digits.
void appendByteCode(std::string& out, unsigned byte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0xF];
}

// The length of what `visibleText` shows as one unit at `at`: a character, or one byte.
size_t unitLength(std::string_view text, size_t at)
{
    const size_t length = utf8SequenceLength(text, at);
    return length == 0 ? 1 : length;
}

}  // namespace

bool startsWithByteOrderMark(std::string_view text) { return text.substr(0, ByteOrderMark.size()) == ByteOrderMark; }

bool hasControlByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char byte) { return isControl(static_cast<unsigned char>(byte)); });
}

std::string visibleText(std::string_view text)
{
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const unsigned byte = byteAt(text, at);
        const size_t length = utf8SequenceLength(text, at);
        // Doubled so that a backslash in the text cannot be taken for the start of an escape.
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (isControl(byte) || length == 0) {
            appendByteCode(out, byte);
        } else if (text.substr(at, length) == ByteOrderMark) {
            for (char mark : ByteOrderMark)
                appendByteCode(out, static_cast<unsigned char>(mark));
        } else {
            out += text.substr(at, length);
        }
        at += length == 0 ? 1 : length;
    }
    return out;
}

// The limit counts bytes of the text, not of the longer escaped result: with a limit of 4, "abc"
// and a two-byte character give "abc...".
std::string visibleStart(std::string_view text, size_t bytes)
{
    size_t cut = 0;
    while (cut < text.size() && cut + unitLength(text, cut) <= bytes)
        cut += unitLength(text, cut);
    return cut == text.size() ? visibleText(text) : visibleText(text.substr(0, cut)) + "...";
}
