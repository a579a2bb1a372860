/*
 * Checks UTF-8 strictly and decodes it, keeping no state between calls. isUtf8 walks a text by the
 * lengths that utf8SequenceLength returns, and utf8CodePoint decodes a span already measured that
 * way, since it checks nothing itself.
 */
#include "utf8_text.h"

namespace {

unsigned byteAt(std::string_view text, size_t at)
{
    // A 0 past the end fails the later bytes' range checks, so a sequence cut short by the end of
    // the text is rejected.
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
}

}  // namespace

char32_t utf8CodePoint(std::string_view sequence)
{
    // Indexed by length less one, so the sequence must hold 1 to 4 bytes. C3 A9 gives 03, then 03
    // << 6 | 29 = E9.
    static constexpr unsigned LeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = byteAt(sequence, 0) & LeadBits[sequence.size() - 1];
    for (size_t i = 1; i < sequence.size(); i++)
        point = point << 6 | (byteAt(sequence, i) & 0x3F);
    return point;
}

size_t utf8SequenceLength(std::string_view text, size_t at)
{
    if (at >= text.size())
        return 0;
    const unsigned lead = byteAt(text, at);
    if (lead < 0x80)
        return 1;
    // The second byte's range depends on the lead; the later ones are 80..BF.
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 9F BF would give 7FF, which fits in two bytes; 9F < A0 rejects it.
        low = lead == 0xE0 ? 0xA0 : low;    // below: an overlong form
        high = lead == 0xED ? 0x9F : high;  // above: a surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;    // below: an overlong form
        high = lead == 0xF4 ? 0x8F : high;  // above: beyond U+10FFFF
    } else {
        return 0;
    }
    const unsigned second = byteAt(text, at + 1);
    if (second < low || second > high)
        return 0;
    for (size_t i = 2; i < length; i++)
        if (byteAt(text, at + i) < 0x80 || byteAt(text, at + i) > 0xBF)
            return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8SequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}
