// Whether text is well-formed UTF-8: the tools report text that is not, and qav-sim says
// when a script was saved in another encoding.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, no surrogate,
// nothing above U+10FFFF), or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view text, size_t at);
bool isUtf8(std::string_view text);
// The code point of one well-formed sequence, as utf8SequenceLength measured it.
char32_t utf8CodePoint(std::string_view sequence);
