/*
 * Turns raw text bytes into something a report can print and gathers facts about them. One path
 * escapes text for display, unit by unit, where a unit is a UTF-8 character or a single byte that
 * fits none. The other folds a text into a TextFacts that the caller owns: a long text is split
 * with completeCharacters, each piece goes through addTextPiece in order, and undrawnCharacters
 * then words the result. The remaining functions detect byte-order marks and UTF-16.
 */
#include "text/shown_text.h"

#include <algorithm>

namespace qav_config {

namespace {

// Going through unsigned char keeps bytes from 0x80 up positive where char is signed; past the end
// it gives 0.
unsigned byteAt(std::string_view text, size_t at)
{
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
}

bool isControl(unsigned byte) { return byte < 0x20 || byte == 0x7F; }

// Takes a value up to 0xFF, as each half indexes Digits: 0x1B becomes \x1B.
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

bool looksLikeUtf16(std::string_view start)
{
    if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF")
        return true;
    if (start.size() < 2)
        return false;
    // Each flag survives only if all bytes at its parity are NUL. For 'a' 00 'b' 00 only oddNul
    // does, so the answer is true; a line of nothing but NULs keeps both and is not taken for
    // UTF-16.
    bool evenNul = true, oddNul = true;
    for (size_t i = 0; i < start.size(); i++)
        (i % 2 == 0 ? evenNul : oddNul) &= start[i] == '\0';
    return evenNul != oddNul;
}

const char* byteOrderMarkSentence(qav::TextEncoding encoding)
{
    switch (encoding) {
    case qav::TextEncoding::Bytes:
        return nullptr;
    case qav::TextEncoding::Utf8WithMark:
        return "starts with a UTF-8 byte-order mark, which the plugin drops: it reads the texts after it";
    case qav::TextEncoding::Utf16LittleEndian:
        return "is read as UTF-16 (little-endian, as Notepad saves \"Unicode\"), from its byte-order mark: the "
               "plugin takes the same texts as from the file saved as UTF-8";
    case qav::TextEncoding::Utf16BigEndian:
        return "is read as UTF-16 (big-endian), from its byte-order mark: the plugin takes the same texts as from "
               "the file saved as UTF-8";
    }
    return nullptr;
}

qav::TextEncoding fileEncoding(const std::string& path)
{
    std::FILE* file = qav::openFileForReading(path.c_str());
    if (file == nullptr)
        return qav::TextEncoding::Bytes;
    const qav::TextEncoding encoding = qav::startTextFile(file);
    std::fclose(file);
    return encoding;
}

// Only spaces count as blanks here, so a tab makes the text not blank.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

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
        // Doubling the backslash keeps a \x typed in the text distinct from an escape written
        // below.
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (isControl(byte) || length == 0) {
            // A byte that starts no valid sequence is escaped alone and the loop moves on by one,
            // so it cannot stall.
            appendByteCode(out, byte);
        } else if (text.substr(at, length) == ByteOrderMark) {
            // The mark is valid UTF-8 and would otherwise be copied as it is, unseen; this catches
            // it anywhere in the text.
            for (char mark : ByteOrderMark)
                appendByteCode(out, static_cast<unsigned char>(mark));
        } else {
            out += text.substr(at, length);
        }
        at += length == 0 ? 1 : length;
    }
    return out;
}

// The limit counts source bytes, so escapes can make the result longer. With a limit of 2, "aé"
// gives "a...", since é would need bytes 2 and 3.
std::string visibleStart(std::string_view text, size_t bytes)
{
    size_t cut = 0;
    while (cut < text.size() && cut + unitLength(text, cut) <= bytes)
        cut += unitLength(text, cut);
    return cut == text.size() ? visibleText(text) : visibleText(text.substr(0, cut)) + "...";
}

void addTextPiece(TextFacts& facts, std::string_view piece)
{
    facts.bytes += piece.size();
    // Checked piece by piece, so a character split between two pieces would turn this false for
    // good.
    facts.utf8 = facts.utf8 && isUtf8(piece);
    facts.control = facts.control || hasControlByte(piece);
    for (const qav_sim::UndrawnCharacter& character : qav_sim::charactersOutsideHostFont(piece)) {
        // The count goes on past the named ones, which lets undrawnCharacters tell how many were
        // left out while the list stays bounded.
        if (facts.undrawnCount++ >= UndrawnNamed)
            continue;
        facts.undrawn.append(facts.undrawn.empty() ? "" : "; ")
            .append("character ")
            .append(std::to_string(facts.characters + character.position))
            .append(": ")
            .append(qav_sim::undrawnCharacterSentence(character));
    }
    // Must come after the loop above, which adds the count of the earlier pieces to each position.
    for (size_t at = 0; at < piece.size(); at += unitLength(piece, at))
        facts.characters++;
}

size_t completeCharacters(std::string_view piece)
{
    // A character is at most four bytes: look for its lead among the last three.
    for (size_t back = 1; back <= std::min<size_t>(3, piece.size()); back++) {
        const unsigned byte = byteAt(piece, piece.size() - back);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: the lead is further back
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // For 'a' C3 the lead C3 announces two bytes but only one is there, so the result is 1 and
        // the caller keeps C3 for the next piece.
        return length > back ? piece.size() - back : piece.size();
    }
    // Reached with an empty piece or when the bytes looked at are all continuation bytes; nothing
    // is held back then.
    return piece.size();
}

TextFacts textFacts(std::string_view text)
{
    TextFacts facts;
    addTextPiece(facts, text);
    return facts;
}

std::string undrawnCharacters(const TextFacts& facts)
{
    // Returning here also keeps the unsigned subtraction below from wrapping; with 103 undrawn
    // characters the list ends in "; and 3 more".
    if (facts.undrawnCount <= UndrawnNamed)
        return facts.undrawn;
    return facts.undrawn + "; and " + std::to_string(facts.undrawnCount - UndrawnNamed) + " more";
}

}  // namespace qav_config
