/*
 * Translates between line numbers and meanings by the layout's section tables, so that the
 * checker's report follows the layout. lineRole goes from a line to its texts, while buttonLine
 * and sliderLine go from a control's index and a kind of value to a line. Indices come in from 0
 * and are printed from 1.
 */
#include "check/line_roles.h"

#include "check/color_row_words.h"
#include "config/config_layout.h"

using namespace qav;

namespace qav_config {

namespace {

namespace Line = ConfigLine;

// These strings are built during start-up, so lineRole must not be called from another file's
// static initializer, which may run before them.
const std::string ColorNumberShould = "a number from " + std::to_string(LowestColorConfiguration) + " to " +
                                      std::to_string(HighestColorConfiguration) + ": 1, then one digit each for the " +
                                      colorRowNames(" and ") + " colour rows (1 shows the row, 0 hides it)";
const std::string ButtonAmountShould = amountRange(ButtonCount) + ": how many buttons the panel shows";
const std::string SliderAmountShould = amountRange(SliderCount) + ": how many sliders the panel shows";

// What a line should hold where the row leaves it to the counts.
std::string rangeShould(const ConfigLineRow& row)
{
    switch (row.value) {
    case LineValue::ColorConfiguration:
        return ColorNumberShould;
    case LineValue::ButtonAmount:
        return ButtonAmountShould;
    case LineValue::SliderAmount:
        return SliderAmountShould;
    default:
        return {};
    }
}

std::string controlWord(SectionControl control)
{
    return control == SectionControl::Button ? "button " : control == SectionControl::Slider ? "slider " : "";
}

}  // namespace

std::string amountRange(int count) { return "a number from 0 to " + std::to_string(count); }

LineRole lineRole(int line)
{
    for (const ConfigSection& section : ConfigSections) {
        const int offset = line - section.firstLine;
        if (offset < 0 || offset >= section.lineCount())
            continue;
        // The remainder picks the row within a block and the quotient the control: with four rows
        // to a block, offset 9 is row 1 of the third control, since 9 / 4 + 1 is 3.
        const ConfigLineRow& row = section.rows[offset % section.rowCount];
        std::string what = row.what;
        if (section.control != SectionControl::None)
            what += controlWord(section.control) + std::to_string(offset / section.rowCount + 1);
        // The null test has to come first, because a std::string cannot be made from a null
        // pointer.
        return {what, row.should != nullptr ? std::string(row.should) : rangeShould(row)};
    }
    return {"a line after the end of a complete file",
            "nothing: a complete file ends with # on line " + std::to_string(ExpectedConfigLength)};
}

std::string linesTestedAfterFault()
{
    std::string text;
    for (const ConfigSection& section : ConfigSections)
        for (int line = section.firstLine; line < section.endLine(); line++) {
            if ((section.rows[(line - section.firstLine) % section.rowCount].flags & LineFlag::ChecksAfterFault) == 0)
                continue;
            text += (text.empty() ? "" : ", ") + std::to_string(line + 1);
        }
    // Only the last separator changes: "2, 6, 8" becomes "2, 6 and 8". A single number or an empty
    // text has none and is returned as it is.
    const size_t last = text.rfind(", ");
    return last == std::string::npos ? text : text.replace(last, 2, " and ");
}

int buttonLine(int index, LineValue value)
{
    // The index is not checked here; one past the last button would give a line outside the button
    // blocks.
    return Line::FirstButton + Line::ButtonBlock * index + ButtonSection.rowTaking(value);
}
int sliderLine(int index, LineValue value)
{
    return Line::FirstSlider + Line::SliderBlock * index + SliderSection.rowTaking(value);
}
int buttonNameLine(int index) { return buttonLine(index, LineValue::ControlName); }
int sliderNameLine(int index) { return sliderLine(index, LineValue::ControlName); }

}  // namespace qav_config
