// What the host's font can draw. The host loads no font of its own: its widget library's
// default font, with the default glyph ranges, draws U+0020 to U+00FF (Latin-1), and a '?'
// for every other character, in labels, texts and the log alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qav_sim {

inline constexpr char32_t HostFontFirst = 0x20;
inline constexpr char32_t HostFontLast = 0xFF;

// A character of a UTF-8 text that the host's font draws as '?'.
struct UndrawnCharacter {
    size_t position;  // 1-based, counting characters as a text editor does
    std::string_view text;
    char32_t codePoint;
};

// The characters above U+00FF in `text`, in order. Control characters and bytes that are
// not UTF-8 are not among them: they are faults of their own.
std::vector<UndrawnCharacter> charactersOutsideHostFont(std::string_view text);
// "the game shows '?' for ę (U+0119)"
std::string undrawnCharacterSentence(const UndrawnCharacter& character);

}  // namespace qav_sim
