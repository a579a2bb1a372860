/*
 * Checks the names of looks and brings them into the form in which they compare, working on code
 * points instead of bytes. decodeUtf8 refuses malformed text, composedPoints joins letters with
 * their accents, and upperCase turns the result into the key that lookNameKey gives. findLookFile
 * compares such keys with those of the files in a folder. Bytes that are not UTF-8 give an empty
 * key, the same as an empty name, so lookNameFault has to pass a name before its key means
 * anything.
 */
#include "storage/look_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/text_lines.h"

namespace qav {

namespace {

// A UTF-8 text as code points. Returns false for bytes that are not UTF-8: a stray or
// missing continuation, an overlong form, a surrogate or a point past U+10FFFF.
bool decodeUtf8(std::string_view text, std::vector<char32_t>& points)
{
    points.clear();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong
        // forms, and 0xF5 upwards would pass U+10FFFF, so they get length 0 and are refused.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; k++) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length, so entry 0 only fills its place. E0 80 80 decodes to 0, below 0x800,
        // and is refused as overlong.
        const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < lowest[length] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000))
            return false;
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return true;
}

// Each combining accent with the Latin letters it joins, and the characters they make,
// for every such character of Latin-1 and Latin Extended-A.
struct Composition {
    char32_t accent;
    // Letter i makes joined[i] with the accent, so both lists must keep the same order. The
    // longest rows fill all 24 places.
    const char* letters;
    std::array<char32_t, 24> joined;
};
// clang-format off
constexpr Composition Compositions[] = {
    {0x300, "AEIOUaeiou", {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9}},
    {0x301, "AEIOUYaeiouyCcLlNnRrSsZz", {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFD, 0x106, 0x107, 0x139, 0x13A, 0x143, 0x144, 0x154, 0x155, 0x15A, 0x15B, 0x179, 0x17A}},
    {0x302, "AEIOUaeiouCcGgHhJjSsWwYy", {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB, 0x108, 0x109, 0x11C, 0x11D, 0x124, 0x125, 0x134, 0x135, 0x15C, 0x15D, 0x174, 0x175, 0x176, 0x177}},
    {0x303, "ANOanoIiUu", {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5, 0x128, 0x129, 0x168, 0x169}},
    {0x304, "AaEeIiOoUu", {0x100, 0x101, 0x112, 0x113, 0x12A, 0x12B, 0x14C, 0x14D, 0x16A, 0x16B}},
    {0x306, "AaEeGgIiOoUu", {0x102, 0x103, 0x114, 0x115, 0x11E, 0x11F, 0x12C, 0x12D, 0x14E, 0x14F, 0x16C, 0x16D}},
    {0x307, "CcEeGgIZz", {0x10A, 0x10B, 0x116, 0x117, 0x120, 0x121, 0x130, 0x17B, 0x17C}},
    {0x308, "AEIOUaeiouyY", {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF, 0x178}},
    {0x30A, "AaUu", {0xC5, 0xE5, 0x16E, 0x16F}},
    {0x30B, "OoUu", {0x150, 0x151, 0x170, 0x171}},
    {0x30C, "CcDdEeLlNnRrSsTtZz", {0x10C, 0x10D, 0x10E, 0x10F, 0x11A, 0x11B, 0x13D, 0x13E, 0x147, 0x148, 0x158, 0x159, 0x160, 0x161, 0x164, 0x165, 0x17D, 0x17E}},
    {0x327, "CcGgKkLlNnRrSsTt", {0xC7, 0xE7, 0x122, 0x123, 0x136, 0x137, 0x13B, 0x13C, 0x145, 0x146, 0x156, 0x157, 0x15E, 0x15F, 0x162, 0x163}},
    {0x328, "AaEeIiUu", {0x104, 0x105, 0x118, 0x119, 0x12E, 0x12F, 0x172, 0x173}},
};
// clang-format on

char32_t composed(char32_t letter, char32_t accent)
{
    for (const Composition& row : Compositions) {
        if (row.accent != accent)
            continue;
        for (int i = 0; row.letters[i] != '\0'; i++)
            if (static_cast<char32_t>(row.letters[i]) == letter)
                return row.joined[static_cast<size_t>(i)];
    }
    return 0;
}

std::vector<char32_t> composedPoints(std::string_view name)
{
    std::vector<char32_t> points;
    if (!decodeUtf8(name, points))
        return {};
    std::vector<char32_t> joined;
    for (const char32_t point : points) {
        // Only the last character can take an accent: e and U+0301 become 0xE9. A second accent
        // finds no row, as the letters are all ASCII, and stays a character of its own.
        const char32_t both = joined.empty() ? 0 : composed(joined.back(), point);
        if (both != 0)
            joined.back() = both;
        else
            joined.push_back(point);
    }
    return joined;
}

char32_t upperCase(char32_t c)
{
    const bool odd = (c & 1) != 0;
    // 0xF7 is the division sign, which stands among the letters. 0x3C2 less 0x20 would give 0x3A2,
    // which is no letter, so it has its own case below.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F) ||
        (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x3C2)  // the final sigma
        return 0x3A3;
    if (c == 0x3AC)  // the Greek letters with a stress mark
        return 0x386;
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 0x25;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;
    // Here a capital is even and its small letter the odd number after it: 0x107 gives 0x106. The
    // dotless i, 0x131, would become the dotted capital 0x130, so it is left alone.
    if (((c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177)) && odd)
        return c - 1;
    // In these two ranges the small letter is the even one: 0x13A gives 0x139.
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !odd)
        return c - 1;
    return c;
}

bool isReservedDeviceName(std::string_view name)
{
    // Windows takes the part before the first dot, without the blanks at its end.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    std::string upper;
    for (const char c : stem)
        upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
    static constexpr std::string_view Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const std::string_view device : Devices)
        if (upper == device)
            return true;
    // Past this test the name has the three characters that substr(3) skips. COM alone leaves an
    // empty number and COM10 one of two digits, so neither is reserved.
    if (!upper.starts_with("COM") && !upper.starts_with("LPT"))
        return false;
    // A digit, or the superscript one, two or three, which Windows takes as digits here.
    const std::string_view number = std::string_view(upper).substr(3);
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

}  // namespace

PlainTextFault plainTextFault(std::string_view text)
{
    std::vector<char32_t> points;
    if (!decodeUtf8(text, points))
        return PlainTextFault::NotUtf8;
    const bool control = std::any_of(points.begin(), points.end(), [](char32_t c) { return c < 0x20 || c == 0x7F; });
    return control ? PlainTextFault::Control : PlainTextFault::None;
}

const char* lookNameFault(std::string_view name)
{
    std::vector<char32_t> points;
    // The empty name goes first, because front() and back() below need a character.
    if (name.empty())
        return "it is empty";
    if (const PlainTextFault fault = plainTextFault(name); fault != PlainTextFault::None)
        return fault == PlainTextFault::NotUtf8 ? "it is not UTF-8" : "it holds a control character";
    decodeUtf8(name, points);
    for (const char32_t c : points) {
        if (c == '/' || c == '\\')
            return "it holds a path separator";
        if (c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*')
            return "it holds a character that Windows refuses in file names: < > : \" | ? *";
    }
    if (name.find("..") != std::string_view::npos)
        return "it holds \"..\"";
    if (name.front() == ' ' || name.back() == ' ')
        return "it begins or ends with a blank";
    if (name.back() == '.')
        return "it ends with a dot";
    if (isReservedDeviceName(name))
        return "it is a name Windows keeps for a device (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9, "
               "LPT0 to LPT9, COM\xC2\xB9 to COM\xC2\xB3, LPT\xC2\xB9 to LPT\xC2\xB3)";
    return nullptr;
}

bool isOldLookName(std::string_view name)
{
    const std::string key = lookNameKey(name);
    // Without the size test, a shorter key would wrap the subtraction and make substr throw.
    // Mine.OLD has the key MINE.OLD, whose last four bytes match.
    return key.size() >= OldLookSuffix.size() &&
           std::string_view(key).substr(key.size() - OldLookSuffix.size()) == lookNameKey(OldLookSuffix);
}

std::string composedLookName(std::string_view name)
{
    std::string text;
    for (const char32_t point : composedPoints(name))
        appendUtf8(text, point);
    return text;
}

std::string lookNameKey(std::string_view name)
{
    std::string key;
    for (const char32_t point : composedPoints(name))
        appendUtf8(key, upperCase(point));
    return key;
}

std::string findLookFile(const std::string& folder, std::string_view name)
{
    const std::string key = lookNameKey(name);
    std::error_code error;
    // Built from char8_t text, the path is read as UTF-8 and not in a Windows code page.
    const std::u8string folderText(folder.begin(), folder.end());
    // A folder that cannot be opened, or a step that fails, sets error and ends the loop, so the
    // caller gets an empty text as for a look that is not there.
    for (std::filesystem::directory_iterator it(std::filesystem::path(folderText), error), end; !error && it != end;
         it.increment(error)) {
        const std::u8string fileName = it->path().filename().u8string();
        std::string text(fileName.begin(), fileName.end());
        // A file named just .txt holds no look's name. The cut counts bytes and may fall inside a
        // character; such a tail does not decode, so its empty key fails the comparison.
        if (text.size() <= LookFileSuffix.size() ||
            lookNameKey(text.substr(text.size() - LookFileSuffix.size())) != lookNameKey(LookFileSuffix))
            continue;
        const std::string_view stem = std::string_view(text).substr(0, text.size() - LookFileSuffix.size());
        // The fault test also drops stems that are not UTF-8, whose empty key would equal that of
        // an empty name. Where Mine.txt and mine.txt both exist, the one the folder lists first is
        // taken, and that order is not fixed.
        if (lookNameFault(stem) == nullptr && lookNameKey(stem) == key && it->is_regular_file(error))
            return text;
    }
    return {};
}

}  // namespace qav
