// Reads a whole number from the start of a text: optional leading white space,
// an optional sign, decimal digits; whatever follows the digits is ignored.
#pragma once

#include <cstdint>
#include <string_view>

// False when the text does not begin with a number or the number lies outside
// the signed 32-bit range; `value` is then left as it was.
bool parseLeadingInteger(std::string_view text, int32_t& value);
