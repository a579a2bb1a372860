// The panel's colour rows, one entry each: everything the plugin and its tools know
// about a row. The panel, the configuration's colour number, the input line's
// keywords, the conversion's detail lines and the tools' reports all read it, so a
// new row is one entry here plus its labels and texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "language/label_table.h"
#include "storage/value_record.h"

namespace qav {

// The texts a colour command takes, by index from 0.
inline constexpr int DigitTextCount = 10;
inline constexpr int HairColorCount = 23;
inline constexpr int EyeColorCount = 12;

inline constexpr const char* DigitTexts[DigitTextCount] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// clang-format off
inline constexpr const char* HairColorNames[HairColorCount] = {
    "white", "platinum", "blonde", "dirtyblonde", "amber", "brown", "saltandbrown", "copper",
    "ruby", "blackbrown", "black", "auburn", "jet", "saltandpepper", "grey", "yellow",
    "flame", "fuchsia", "violet", "tealblonde", "aquapurple", "blue", "teal"};

inline constexpr const char* EyeColorNames[EyeColorCount] = {"grey",  "blue",  "iron",      "sulfur", "green",    "copper",
                                                             "hazel", "brown", "browndark", "red",    "reddevil", "dead"};

struct ColorRowDef {
    // On the panel: a minus button, a plus button and a slider over the row's index.
    const char* minusLabel;  // fixed labels, unique in the window; the host shows only "-" and "+"
    const char* plusLabel;
    LabelId sliderLabel;
    // Switching the row. `colorDigit` is the row's digit in the configuration's colour
    // number, counted from the left, where the leading 1 is digit 1. The input line's
    // keywords for the row are the stem followed by "Off" or "On".
    int colorDigit;
    const char* keywordStem;
    // The value and the game. `valueIndex` is the row's place in the value record. The
    // row sends the command text followed by the value text at the stored index.
    int valueIndex;
    const char* commandText;
    const char* const* valueTexts;
    int32_t valueTextCount;
    int32_t topIndex;  // the row's own end; the skin tone row stops below its table's end
    // Reports. `extractStateLabel` is the conversion's detail line for the row's switch.
    // The tools call the row by `reportName` ("the skin tone row").
    LabelId extractStateLabel;
    const char* reportName;
};
// clang-format on

// The rows in drawing order. A new row goes at the end, so that the earlier rows keep
// their digits and keywords.
inline constexpr ColorRowDef ColorRows[] = {
    {"-##1", "+##1", LabelSkinTone, 2, "Skintone", ValueIndex::SkinTone, "SetSkinTone ", DigitTexts, DigitTextCount, 8,
     LabelExtractSkintoneState, "skin tone"},
    {"-##2", "+##2", LabelHairColor, 3, "Haircolor", ValueIndex::HairColor, "SetHairColor ", HairColorNames,
     HairColorCount, HairColorCount - 1, LabelExtractHaircolorState, "hair"},
    {"-##3", "+##3", LabelBrowColor, 4, "Browcolor", ValueIndex::BrowColor, "SetEyebrowColor ", HairColorNames,
     HairColorCount, HairColorCount - 1, LabelExtractBrowcolorState, "brow"},
    {"-##4", "+##4", LabelBeardColor, 5, "Beardcolor", ValueIndex::BeardColor, "SetFacialHairColor ", HairColorNames,
     HairColorCount, HairColorCount - 1, LabelExtractBeardcolorState, "beard"},
    {"-##5", "+##5", LabelEyeColor, 6, "Eyecolor", ValueIndex::EyeColor, "SetEyeColor ", EyeColorNames, EyeColorCount,
     EyeColorCount - 1, LabelExtractEyecolorState, "eye"},
};
inline constexpr int ColorRowCount = static_cast<int>(sizeof(ColorRows) / sizeof(ColorRows[0]));

// The configuration's colour number: a leading 1, then one digit per row in row order,
// each 0 (hidden) or 1 (shown). Every number spells out the rows of the first files;
// one written before a later row existed stops short of it, and that row is shown, as
// the template writes it.
inline constexpr int FirstFilesColorRows = 5;
static_assert(FirstFilesColorRows <= ColorRowCount, "rows are added, never taken away");

// The place of `digit` in a colour number of `rows` row digits.
inline constexpr int32_t colorNumberPlace(int digit, int rows)
{
    int32_t place = 1;
    for (int i = digit; i <= rows; i++)
        place *= 10;
    return place;
}
inline constexpr int32_t lowestColorNumber(int rows) { return colorNumberPlace(1, rows); }
inline constexpr int32_t highestColorNumber(int rows)
{
    int32_t number = lowestColorNumber(rows);
    for (int digit = 2; digit <= rows + 1; digit++)
        number += colorNumberPlace(digit, rows);
    return number;
}
inline constexpr int32_t LowestColorConfiguration = lowestColorNumber(FirstFilesColorRows);
inline constexpr int32_t HighestColorConfiguration = highestColorNumber(ColorRowCount);

// How many rows a colour number spells out, or 0 when it is no colour number.
inline int colorNumberRows(int32_t number)
{
    for (int rows = FirstFilesColorRows; rows <= ColorRowCount; rows++)
        if (number >= lowestColorNumber(rows) && number <= highestColorNumber(rows))
            return rows;
    return 0;
}

// Whether a colour number of `rows` row digits shows the row.
inline bool colorRowDigitOn(int32_t number, int rows, const ColorRowDef& row)
{
    if (row.colorDigit > rows + 1)
        return true;
    return (number / colorNumberPlace(row.colorDigit, rows)) % 10 != 0;
}

// A row's keywords: its stem followed by one of these.
inline constexpr std::string_view ColorRowHideWord = "Off";
inline constexpr std::string_view ColorRowShowWord = "On";

// Whether a typed text is one of the rows' keywords; if so, which row, and whether the
// keyword shows the row. The text must match whole, exactly and with case.
bool readColorRowKeyword(std::string_view text, int& row, bool& shown);

constexpr bool colorRowsAreConsistent()
{
    constexpr auto textsEqual = [](const char* a, const char* b) { return std::string_view(a) == b; };
    for (int i = 0; i < ColorRowCount; i++) {
        const ColorRowDef& row = ColorRows[i];
        if (row.colorDigit != i + 2 || row.valueIndex != ValueIndex::SkinTone + i || row.valueIndex >= ValueCount ||
            row.topIndex < 0 || row.topIndex >= row.valueTextCount)
            return false;
        for (int j = 0; j < i; j++) {
            const ColorRowDef& other = ColorRows[j];
            if (textsEqual(row.minusLabel, other.minusLabel) || textsEqual(row.plusLabel, other.plusLabel) ||
                textsEqual(row.minusLabel, other.plusLabel) || textsEqual(row.plusLabel, other.minusLabel) ||
                row.sliderLabel == other.sliderLabel || row.valueIndex == other.valueIndex ||
                textsEqual(row.keywordStem, other.keywordStem) || textsEqual(row.commandText, other.commandText))
                return false;
        }
    }
    return true;
}
static_assert(colorRowsAreConsistent(),
              "each colour row takes the next digit of the colour number, the next value after the buttons', an "
              "index within its texts, and labels, a keyword and a command of its own");
static_assert(HighestColorConfiguration < INT32_MAX / 10, "the colour number is read as a 32-bit integer");

}  // namespace qav
