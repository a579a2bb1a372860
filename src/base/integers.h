// Whole numbers read from text and written as text, and the clamp that every table
// lookup goes through. The plugin's files and boxes share one rule for a number:
// optional leading white space, an optional sign, then decimal digits. Whatever follows
// the digits is not part of the number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace qav {

// Reads one number from `source` by the rule above. The source hands out characters
// with next(), and EOF at its end; unread() takes back the character after the digits.
// Returns false when no number stands there or it lies outside the signed 32-bit range,
// and then leaves `value` as it was.
template <typename Source>
bool scanInteger(Source& source, int32_t& value)
{
    const auto isWhiteSpace = [](int c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    int c = source.next();
    while (isWhiteSpace(c))
        c = source.next();
    const bool negative = c == '-';
    if (c == '+' || c == '-')
        c = source.next();
    if (c < '0' || c > '9')
        return false;
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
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

// The characters of a text for scanInteger, from `position` on; after a number, `position`
// stands at the character that ends it, so that numbers can be read one after another.
struct TextCharacters {
    std::string_view text;
    size_t position = 0;
    int next() { return position < text.size() ? static_cast<unsigned char>(text[position++]) : EOF; }
    void unread(int c)
    {
        if (c != EOF)
            position--;
    }
};

// The characters of an open file for scanInteger, as a formatted stream extraction (`>>`)
// would read them.
struct FileCharacters {
    std::FILE* file;
    int next() { return std::getc(file); }
    void unread(int c)
    {
        if (c != EOF)
            std::ungetc(c, file);
    }
};

// The number at the start of a text, by the rule above.
bool parseLeadingInteger(std::string_view text, int32_t& value);

// A 32-bit number written in decimal, with a leading "-" when negative. The digits are
// held in the record itself, so writing a number allocates nothing.
struct NumberText {
    char digits[12];
    std::string_view view() const { return std::string_view(digits); }
};
NumberText numberText(int32_t value);

// Values can come from hand-edited files. Every table lookup goes through here, so an
// index outside a table selects the table's nearest end instead of reading past it.
inline int32_t clampIndex(int32_t value, int32_t lowest, int32_t highest)
{
    return value < lowest ? lowest : (value > highest ? highest : value);
}

}  // namespace qav
