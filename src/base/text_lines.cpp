/*
 * Opens a text file, settles its encoding once and then hands out its text as UTF-8 lines.
 * startTextFile must run first, on a file still at its beginning, and its result goes into each
 * later read. readTextLine builds on readTextCharacter, which passes bytes through or decodes
 * UTF-16 with readCodeUnit and appendUtf8. Between calls the only state is the file's own
 * position.
 */
#include "base/text_lines.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace qav {

#ifdef _WIN32
std::wstring wideFromUtf8(const std::string& text)
{
    // MultiByteToWideChar fails on a length of 0, so empty text is answered before it.
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}
#endif

std::FILE* openFileForReading(const char* path)
{
#ifdef _WIN32
    std::FILE* file = _wfopen(wideFromUtf8(path).c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path, "rb");
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
#endif
    return file;
}

namespace {

constexpr bool isHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The next UTF-16 code unit, or -1 at the end of the file (or of a unit cut in half).
int32_t readCodeUnit(std::FILE* file, TextEncoding encoding)
{
    const int first = std::getc(file);
    const int second = first == EOF ? EOF : std::getc(file);
    if (second == EOF)
        return -1;
    // The bytes 41 00 give 0x0041 in little-endian order, and 00 41 give the same in big-endian.
    return encoding == TextEncoding::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
}

// Whether the file from here to its end is whole UTF-16: an even count of bytes, every
// surrogate in a pair.
bool restIsUtf16(std::FILE* file, TextEncoding encoding)
{
    for (int32_t unit = readCodeUnit(file, encoding); unit >= 0; unit = readCodeUnit(file, encoding)) {
        if (isLowSurrogate(static_cast<uint32_t>(unit)))
            return false;
        // At the end of the file the second read gives -1, which is no low surrogate once cast, so
        // a high surrogate standing last also fails.
        if (isHighSurrogate(static_cast<uint32_t>(unit)) &&
            !isLowSurrogate(static_cast<uint32_t>(readCodeUnit(file, encoding))))
            return false;
    }
    // A read error and a lone last byte also end the loop with -1: feof rules out the first, the
    // odd position the second. The two-byte mark before the text keeps the count even.
    return std::feof(file) != 0 && std::ftell(file) % 2 == 0;
}

}  // namespace

void appendUtf8(std::string& text, uint32_t point)
{
    if (point < 0x80) {
        text.push_back(static_cast<char>(point));
        return;
    }
    // For U+00E9 there is one trailing byte: the lead is 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    const int trailing = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    static constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
    text.push_back(static_cast<char>(Leads[trailing] | point >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; i--)
        text.push_back(static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F)));
}

TextEncoding startTextFile(std::FILE* file)
{
    unsigned char mark[3] = {};
    const size_t read = std::fread(mark, 1, sizeof mark, file);
    if (read == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
        return TextEncoding::Utf8WithMark;
    const bool little = read >= 2 && mark[0] == 0xFF && mark[1] == 0xFE;
    const bool big = read >= 2 && mark[0] == 0xFE && mark[1] == 0xFF;
    if (little || big) {
        const TextEncoding encoding = little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
        // The read above may have taken a third byte, which already belongs to the text.
        std::fseek(file, 2, SEEK_SET);
        const bool whole = restIsUtf16(file, encoding);
        // The scan ran to the end of the file or into an error, and fseek alone would not clear an
        // error flag.
        std::clearerr(file);
        if (whole && std::fseek(file, 2, SEEK_SET) == 0)
            return encoding;
    }
    std::clearerr(file);
    std::fseek(file, 0, SEEK_SET);
    return TextEncoding::Bytes;
}

bool readTextCharacter(std::FILE* file, TextEncoding encoding, std::string& text)
{
    if (encoding == TextEncoding::Bytes || encoding == TextEncoding::Utf8WithMark) {
        const int c = std::getc(file);
        if (c == EOF)
            return false;
        text.push_back(static_cast<char>(c));
        return true;
    }
    const int32_t unit = readCodeUnit(file, encoding);
    if (unit < 0)
        return false;
    uint32_t point = static_cast<uint32_t>(unit);
    if (isHighSurrogate(point)) {
        const int32_t low = readCodeUnit(file, encoding);  // there, as the start found the file whole
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        point = 0x10000 + ((point - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
    }
    appendUtf8(text, point);
    return true;
}

bool readTextLine(std::FILE* file, TextEncoding encoding, std::string& line)
{
    // The first character goes into a string of its own, so that `line` keeps its old text when
    // there is nothing left to read.
    std::string first;
    if (!readTextCharacter(file, encoding, first))
        return false;
    line = first;
    // `line` holds at least one byte here, so back() is valid. Testing the last byte is enough in
    // UTF-16 files too, as every byte of a longer UTF-8 sequence is 0x80 or above.
    while (line.back() != '\n' && readTextCharacter(file, encoding, line)) {
    }
    // At most one CR goes with the LF: "a\r\r\n" gives "a\r".
    if (line.back() == '\n')
        line.pop_back();
    // A CR is the first half of a line end, before its LF or at the end of the file.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view end)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(end);
    return text;
}

}  // namespace qav
