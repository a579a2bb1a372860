/*
 * Builds the magnitude in 64 bits, apart from its sign, and writes `value` only once every digit
 * has passed the range check.
 */
#include "config/number_text.h"

#include <limits>

static bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool parseLeadingInteger(std::string_view text, int32_t& value)
{
    size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i]))
        i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i++;
    }
    if (i == text.size() || text[i] < '0' || text[i] > '9')
        return false;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is refused.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so even a very long run of digits cannot overflow the 64-bit
        // magnitude.
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}
