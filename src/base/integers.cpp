/*
 * Gives scanInteger a text or an open file as its character source, so one rule reads both, and
 * writes numbers back as decimal text.
 */
#include "base/integers.h"

#include <charconv>

namespace qav {

namespace {

struct TextSource {
    std::string_view text;
    size_t position = 0;
    int next() { return position < text.size() ? static_cast<unsigned char>(text[position++]) : EOF; }
    void unread(int) {}  // the caller reads nothing after the number
};

struct FileSource {
    std::FILE* file;
    int next() { return std::getc(file); }
    void unread(int c)
    {
        // The character after the digits goes back, so the file's next read starts with it.
        if (c != EOF)
            std::ungetc(c, file);
    }
};

}  // namespace

bool parseLeadingInteger(std::string_view text, int32_t& value)
{
    TextSource source{text};
    return scanInteger(source, value);
}

bool readInteger(std::FILE* file, int32_t& value)
{
    FileSource source{file};
    return scanInteger(source, value);
}

NumberText numberText(int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, which leaves the twelfth byte for the
    // terminator that view() needs.
    NumberText text{};
    *std::to_chars(text.digits, text.digits + sizeof(text.digits) - 1, value).ptr = '\0';
    return text;
}

}  // namespace qav
