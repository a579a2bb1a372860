/*
 * Finds the code points above HostFontLast in a UTF-8 text and words each as a sentence. The finds
 * hold views into the scanned text, so it must outlive them.
 */
#include "host_font.h"

#include "utf8_text.h"

#include <cstdio>

namespace qav_sim {

std::vector<UndrawnCharacter> charactersOutsideHostFont(std::string_view text)
{
    std::vector<UndrawnCharacter> undrawn;
    size_t position = 1;
    // The header advances position, so a byte skipped by continue counts too.
    for (size_t at = 0; at < text.size(); position++) {
        const size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            at++;  // not UTF-8: one byte, one character, as an editor shows it
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        const char32_t point = utf8CodePoint(sequence);
        if (point > HostFontLast)
            undrawn.push_back({position, sequence, point});
        at += length;
    }
    return undrawn;
}

std::string undrawnCharacterSentence(const UndrawnCharacter& character)
{
    char code[16];
    // Pads to four hex digits: 0x119 becomes U+0119.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character.codePoint));
    return "the game shows '?' for " + std::string(character.text) + " (" + code + ")";
}

}  // namespace qav_sim
