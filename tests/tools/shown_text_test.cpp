// How the tools show a file's text: UTF-8 as the host draws it, and every byte a reader
// could not see written out.
#include <gtest/gtest.h>

#include "text/shown_text.h"

using namespace qav_config;

TEST(ShownText, Utf8IsTestedByteForByteAndWhatIsNotIsShown)
{
    // clang-format off
    const struct {
        const char* text;
        bool utf8;
        const char* visible;
    } cases[] = {
        {"", true, ""},
        {"M\xC3\xA2" "choire", true, "M\xC3\xA2" "choire"},
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},            // four bytes, U+1F600
        {"\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},            // U+10FFFF, the last
        {"M\xE2" "choire", false, "M\\xE2choire"},                 // Windows-1252
        {"\xC0\xAF", false, "\\xC0\\xAF"},                         // overlong forms
        {"\xE0\x80\xAF", false, "\\xE0\\x80\\xAF"},
        {"\xF0\x8F\xBF\xBF", false, "\\xF0\\x8F\\xBF\\xBF"},
        {"\xED\xA0\x80", false, "\\xED\\xA0\\x80"},                // a surrogate
        {"\xF4\x90\x80\x80", false, "\\xF4\\x90\\x80\\x80"},       // beyond U+10FFFF
        {"ab\xE2\x82", false, "ab\\xE2\\x82"},                     // cut short at the end
        {"\xE2\x82" "x", false, "\\xE2\\x82x"},                    // cut short before a letter
        {"\x80", false, "\\x80"},                                  // a lone continuation byte
        {"a\rb\tc\x01\x1F\x7F", true, "a\\rb\\tc\\x01\\x1F\\x7F"}, // control bytes
        {"\xEF\xBB\xBFName", true, "\\xEF\\xBB\\xBFName"},         // the byte-order mark
        {"C:\\rows", true, "C:\\\\rows"},                          // a backslash stays apart from \r
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(isUtf8(c.text), c.utf8) << c.visible;
        EXPECT_EQ(visibleText(c.text), c.visible);
    }
    EXPECT_TRUE(hasControlByte("a\rb"));
    EXPECT_TRUE(hasControlByte("\x7F"));
    // clang-format off
    EXPECT_FALSE(hasControlByte("M\xC3\xA2" "choire ##2"));
    // clang-format on
}

TEST(ShownText, StartIsCutBetweenCharacters)
{
    EXPECT_EQ(visibleStart("abc", 3), "abc");
    EXPECT_EQ(visibleStart("abcd", 3), "abc...");
    // clang-format off
    EXPECT_EQ(visibleStart("M\xC3\xA2" "choire", 2), "M...");  // not inside the two bytes of the a
    EXPECT_EQ(visibleStart("M\xC3\xA2" "choire", 3), "M\xC3\xA2...");
    // clang-format on
    EXPECT_EQ(visibleStart("\xE2\xE2\xE2", 2), "\\xE2\\xE2...");
}
