/*
 * Converts 32-bit numbers from text through scanInteger and to text through std::to_chars.
 */
#include "base/integers.h"

#include <charconv>

namespace qav {

bool parseLeadingInteger(std::string_view text, int32_t& value)
{
    TextCharacters characters{text};
    return scanInteger(characters, value);
}

NumberText numberText(int32_t value)
{
    // The longest, -2147483648, fills 11 of the 12 characters, which leaves one for the
    // terminator.
    NumberText text{};
    *std::to_chars(text.digits, text.digits + sizeof(text.digits) - 1, value).ptr = '\0';
    return text;
}

}  // namespace qav
