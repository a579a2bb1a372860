/*
 * Pins parseLeadingInteger with a table of texts: which ones give a number, which number, and that
 * a refused text leaves the output as it was.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/integers.h"

using namespace qav;

// The number rule of the configuration's number lines and the amount editors.
TEST(Integers, LeadingIntegerRule)
{
    // Blanks and one sign may precede the digits and anything may follow, so "0x10" reads as 0 and
    // stops at the x. Leading zeros do not count towards overflow.
    const struct {
        const char* text;
        bool read;
        int32_t value;
    } cases[] = {
        {"7", true, 7},
        {"7 and a word", true, 7},
        {" \t 12", true, 12},
        {"+5", true, 5},
        {"-3x", true, -3},
        {"0x10", true, 0},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 99},
        {"-2147483649", false, 99},
        {"00000000000000000042", true, 42},
        {"", false, 99},
        {" ", false, 99},
        {"-", false, 99},
        {"- 5", false, 99},
        {"+-5", false, 99},
        {"x7", false, 99},
    };
    for (const auto& c : cases) {
        // No accepted text gives 99, so finding it after a refusal shows that nothing was stored.
        int32_t value = 99;
        EXPECT_EQ(parseLeadingInteger(c.text, value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}
