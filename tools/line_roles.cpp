/*
 * Turns a line number of a configuration file into words for a report: what the line is for and
 * what it should hold. Lines with one fixed meaning sit in one table. The repeating button and
 * slider blocks are described once per line of a block, and arithmetic on the offset finds the
 * control and its role. The last two functions go the other way, from a control's index to its
 * name line.
 */
#include "line_roles.h"

#include "color_row_words.h"
#include "config/config_layout.h"

using namespace qav;

namespace {

namespace Line = ConfigLine;

constexpr const char* SwitchShould = "0 (hidden) or 1 (shown), nothing else, no blanks";

struct FixedLineRole {
    int line;
    const char* what;
    const char* should;
};

// These strings must stay above FixedLineRoles, which keeps their c_str() pointers. Objects of one
// file are built from top to bottom, so a table placed before them would take pointers from
// strings not yet constructed.
const std::string ColorNumberShould = "a number from " + std::to_string(LowestColorConfiguration) + " to " +
                                      std::to_string(HighestColorConfiguration) + ": 1, then one digit each for the " +
                                      colorRowNames(" and ") + " colour rows (1 shows the row, 0 hides it)";
const std::string ButtonAmountShould = amountRange(ButtonCount) + ": how many buttons the panel shows";
const std::string SliderAmountShould = amountRange(SliderCount) + ": how many sliders the panel shows";

const FixedLineRole FixedLineRoles[] = {
    {Line::Name, "the configuration's name", "any text that is not empty"},
    {Line::AfterName, "the separator after the name", EmptyLine},
    {Line::SelectActor, "the companion selection switch", SwitchShould},
    {Line::ColorConfiguration, "the colour configuration number", ColorNumberShould.c_str()},
    {Line::InputState, "the input line switch", SwitchShould},
    {Line::AfterSwitches, "the separator after the switches", EmptyLine},
    {Line::ButtonAmount, "the button amount", ButtonAmountShould.c_str()},
    {Line::AfterButtonAmount, "the separator after the button amount", EmptyLine},
    {Line::FreeLine, "a free line", "any text (it is never read)"},
    {Line::SliderAmount, "the slider amount", SliderAmountShould.c_str()},
    {Line::AfterSliderAmount, "the separator after the slider amount", EmptyLine},
    {Line::EndMark, "the end mark", "# alone"},
};

// The lines of a button or slider block, in order; `what` is followed by the control.
struct BlockLineRole {
    const char* what;
    const char* should;
};

constexpr BlockLineRole NameRole{"the name of ", "the caption, any text that is not empty (\"-\" for a placeholder)"};
constexpr BlockLineRole MorphRole{"the morph of ",
                                  "the game's morph name followed by one blank (\"-\" for a placeholder)"};
constexpr BlockLineRole DividerRole{"the divider of ", "a number from 1 to 10: the slider runs from 0 to ten times it"};
constexpr BlockLineRole SeparatorRole{"the separator closing ", EmptyLine};
// The order is that of the lines in the file, and the number of roles must match the section's
// blockLines, since lineRole indexes this array with the offset modulo that length.
constexpr BlockLineRole ButtonLineRoles[] = {NameRole, MorphRole, SeparatorRole};
constexpr BlockLineRole SliderLineRoles[] = {NameRole, MorphRole, DividerRole, SeparatorRole};

struct BlockSection {
    const char* control;
    int firstLine;
    int blockLines;
    int blocks;
    const BlockLineRole* roles;
};

constexpr BlockSection BlockSections[] = {
    {"button ", Line::FirstButton, Line::ButtonBlock, ButtonCount, ButtonLineRoles},
    {"slider ", Line::FirstSlider, Line::SliderBlock, SliderCount, SliderLineRoles},
};

}  // namespace

std::string amountRange(int count) { return "a number from 0 to " + std::to_string(count); }

LineRole lineRole(int line)
{
    for (const FixedLineRole& role : FixedLineRoles)
        if (role.line == line)
            return {role.what, role.should};
    // With three lines to a button block, offset 4 gives role 4 % 3 = 1 and control 4 / 3 + 1 = 2,
    // hence "the morph of button 2".
    for (const BlockSection& section : BlockSections) {
        const int offset = line - section.firstLine;
        // A negative offset lies before the section, and one at or past blockLines * blocks lies
        // behind its last block; both would index wrongly below.
        if (offset < 0 || offset >= section.blockLines * section.blocks)
            continue;
        const BlockLineRole& role = section.roles[offset % section.blockLines];
        return {role.what + std::string(section.control) + std::to_string(offset / section.blockLines + 1),
                role.should};
    }
    // Reached by a number that is in neither table, so the caller gets a usable text for a surplus
    // line too.
    return {"a line after the end of a complete file", "nothing: a complete file ends with # on line 427"};
}

// The index counts from 0, while the report's control numbers count from 1: index 0 is the name
// line of "button 1".
int buttonNameLine(int index) { return Line::FirstButton + Line::ButtonBlock * index; }
int sliderNameLine(int index) { return Line::FirstSlider + Line::SliderBlock * index; }
