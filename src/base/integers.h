// Whole numbers in and out of text, and the clamp every table lookup goes through.
// The one number rule of the plugin's files and boxes: optional leading white space,
// an optional sign, decimal digits; whatever follows the digits is not part of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace qav {

// Reads one number by the rule from `source`, which gives characters (EOF at its end)
// with next() and takes back the one after the digits with unread(). False when no
// number stands there or it lies outside the signed 32-bit range; `value` is then
// left as it was.
template <typename Source>
bool scanInteger(Source& source, int32_t& value)
{
    const auto isWhiteSpace = [](int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    int c = source.next();
    while (isWhiteSpace(c))
        c = source.next();
    const bool negative = c == '-';
    if (c == '+' || c == '-')
        c = source.next();
    if (c < '0' || c > '9')
        return false;
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; c >= '0' && c <= '9'; c = source.next()) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return false;
    }
    source.unread(c);
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

// The number at the start of a text, by the rule above.
bool parseLeadingInteger(std::string_view text, int32_t& value);
// The next number of an open file, by the rule above, as a formatted stream extraction reads it.
bool readInteger(std::FILE* file, int32_t& value);

// A 32-bit number in decimal, with a leading "-" when negative, held in place.
struct NumberText {
    char digits[12];
    std::string_view view() const { return std::string_view(digits); }
};
NumberText numberText(int32_t value);

// Values can come from hand-edited files: every table lookup goes through here,
// so an index outside a table selects its nearest end instead of reading past it.
inline int32_t clampIndex(int32_t value, int32_t lowest, int32_t highest)
{
    return value < lowest ? lowest : (value > highest ? highest : value);
}

}  // namespace qav
