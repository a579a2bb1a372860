// The configuration file's layout as one table: every fixed line and every line of a button
// or slider block, with what it holds, the fault it gives and the words the conversion logs
// about it. The converter, its report and the tools that explain or write a file read it.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "language/label_table.h"
#include "log/message_log.h"
#include "storage/look_layout.h"
#include "storage/value_record.h"

namespace qav {

// The conversion's faults: the message codes from "C000 " to "C015 ", in the same order.
#define QAV_FAULT_NAME(name, code, kind, label, meaning, ...) name,
enum class ConversionFaultCode : uint8_t { QAV_CONVERSION_FAULTS(QAV_FAULT_NAME) };
#undef QAV_FAULT_NAME
#define QAV_FAULT_VALUE(name, code, kind, label, meaning, ...) ConversionFaultCode::name,
inline constexpr ConversionFaultCode ConversionFaultCodes[] = {QAV_CONVERSION_FAULTS(QAV_FAULT_VALUE)};
#undef QAV_FAULT_VALUE
inline constexpr int ConversionFaultCount = std::size(ConversionFaultCodes);

constexpr MessageCode messageOf(ConversionFaultCode code)
{
    return static_cast<MessageCode>(static_cast<int>(MessageCode::NameEmpty) + static_cast<int>(code));
}
static_assert(messageOf(ConversionFaultCode::SliderBlockNotClosed) == MessageCode::SliderBlockNotClosed);

constexpr const FaultWording& wordingOf(ConversionFaultCode code) { return messageRow(messageOf(code)).wording; }

constexpr bool eachConversionFaultIsWorded()
{
    int worded = 0;
    for (const MessageRow& row : MessageRows)
        worded += row.wording.first != LabelCount ? 1 : 0;
    for (ConversionFaultCode code : ConversionFaultCodes)
        if (wordingOf(code).first == LabelCount)
            return false;
    return worded == ConversionFaultCount;
}
static_assert(eachConversionFaultIsWorded(), "the conversion's faults, and no other message, have a wording");

// What a configuration line should hold.
enum class LineContent : uint8_t {
    Text,         // any text that is not empty: the name, a caption
    Empty,        // nothing: a separator
    Switch,       // exactly 0 or 1
    ColorNumber,  // a colour number: a leading 1, then a digit per colour row
    Number,       // a number: an amount
    Divider,      // a number: a slider's divider
    AnyText,      // any text, also none: a morph, the free line
    EndMark,      // "#" alone
};

// Where a line's value goes.
enum class LineValue : uint8_t {
    None,
    Name,
    ShowCompanions,
    ColorConfiguration,
    ShowInput,
    ButtonAmount,
    SliderAmount,
    ControlName,
    ControlMorph,
    Divider,
};

namespace LineFlag {
inline constexpr uint8_t ChecksAfterFault = 1;   // tested even after a fault: the fixed separators
inline constexpr uint8_t TakenDespiteFault = 2;  // on its fault the block is still taken, keeping this value as it was
inline constexpr uint8_t FaultListedFirst = 4;   // the catalogue lists its fault before its detail line
inline constexpr uint8_t ClosesControl = 8;      // a block's last value line: once it is read, the control is taken
}  // namespace LineFlag

struct ConfigLineRow {
    int offset;  // the line within its section's block
    LineContent holds;
    LineValue value;
    std::optional<ConversionFaultCode> fault;  // none: the line is never refused
    uint8_t flags;
    LabelId lineLabel;         // the detail line's "line N" label; LabelLineSpace: "line " and the number
    LabelId detail;            // what follows it; LabelCount: the line logs no detail
    const char* templateText;  // what the template writes; nullptr: a text from the template's options
    // How the checker's report names the line (in a block, followed by the control) and what it
    // should hold; nullptr: a range the checker words from the counts.
    const char* what;
    const char* should;
};

namespace LineShould {
inline constexpr const char* Empty = "an empty line";
inline constexpr const char* Switch = "0 (hidden) or 1 (shown), nothing else, no blanks";
inline constexpr const char* Caption =
    "the caption, any text that is not empty (\"" QAV_PLACEHOLDER_TEXT "\" for a placeholder)";
inline constexpr const char* Morph =
    "the game's morph name followed by one blank (\"" QAV_PLACEHOLDER_TEXT "\" for a placeholder)";
}  // namespace LineShould

// clang-format off
inline constexpr ConfigLineRow HeadRows[] = {
    {0, LineContent::Text,        LineValue::Name,               ConversionFaultCode::NameEmpty,            0,                          LabelLine0, LabelCommaName, nullptr,
     "the configuration's name", "any text that is not empty"},
    {1, LineContent::Empty,       LineValue::None,               ConversionFaultCode::NameNotSeparated,     LineFlag::ChecksAfterFault, LabelCount, LabelCount, "",
     "the separator after the name", LineShould::Empty},
    {2, LineContent::Switch,      LineValue::ShowCompanions,     ConversionFaultCode::SelectActorNotSwitch, 0,                          LabelLine2, LabelSelectActorState, nullptr,
     "the companion selection switch", LineShould::Switch},
    {3, LineContent::ColorNumber, LineValue::ColorConfiguration, ConversionFaultCode::ColorNumberNotValid,  LineFlag::FaultListedFirst, LabelLine3, LabelColorConfigurationNumber, nullptr,
     "the colour configuration number", nullptr},
    {4, LineContent::Switch,      LineValue::ShowInput,          ConversionFaultCode::InputStateNotSwitch,  0,                          LabelLine4, LabelInputState, nullptr,
     "the input line switch", LineShould::Switch},
    {5, LineContent::Empty,       LineValue::None,               ConversionFaultCode::SwitchesNotSeparated, LineFlag::ChecksAfterFault, LabelCount, LabelCount, "",
     "the separator after the switches", LineShould::Empty},
    {6, LineContent::Number,      LineValue::ButtonAmount,       ConversionFaultCode::ButtonAmountFaulty,   0,                          LabelLine6, LabelButtonAmountDetail, nullptr,
     "the button amount", nullptr},
    {7, LineContent::Empty,       LineValue::None,               ConversionFaultCode::ButtonAmountFaulty,   LineFlag::ChecksAfterFault, LabelCount, LabelCount, "",
     "the separator after the button amount", LineShould::Empty},
};
inline constexpr ConfigLineRow ButtonRows[] = {
    {0, LineContent::Text,        LineValue::ControlName,        ConversionFaultCode::ButtonNameEmpty,      LineFlag::FaultListedFirst, LabelLineSpace, LabelButtonName, nullptr,
     "the name of ", LineShould::Caption},
    {1, LineContent::AnyText,     LineValue::ControlMorph,       std::nullopt,                              LineFlag::ClosesControl,    LabelLineSpace, LabelButtonMorph, PlaceholderText,
     "the morph of ", LineShould::Morph},
    {2, LineContent::Empty,       LineValue::None,               ConversionFaultCode::ButtonBlockNotClosed, 0,                          LabelCount,     LabelCount, "",
     "the separator closing ", LineShould::Empty},
};
inline constexpr ConfigLineRow AmountRows[] = {
    {0, LineContent::AnyText,     LineValue::None,               std::nullopt,                              0,                          LabelCount,     LabelCount, "Sliders",
     "a free line", "any text (it is never read)"},
    {1, LineContent::Number,      LineValue::SliderAmount,       ConversionFaultCode::SliderAmountFaulty,   0,                          LabelLineSpace, LabelSliderAmountDetail, nullptr,
     "the slider amount", nullptr},
    {2, LineContent::Empty,       LineValue::None,               ConversionFaultCode::SliderAmountFaulty,   LineFlag::ChecksAfterFault, LabelCount,     LabelCount, "",
     "the separator after the slider amount", LineShould::Empty},
};
inline constexpr ConfigLineRow SliderRows[] = {
    {0, LineContent::Text,        LineValue::ControlName,        ConversionFaultCode::SliderBlockFaulty,    LineFlag::FaultListedFirst,  LabelLineSpace, LabelSliderName, nullptr,
     "the name of ", LineShould::Caption},
    {1, LineContent::AnyText,     LineValue::ControlMorph,       std::nullopt,                              0,                           LabelLineSpace, LabelSliderMorph, PlaceholderText,
     "the morph of ", LineShould::Morph},
    {2, LineContent::Divider,     LineValue::Divider,            ConversionFaultCode::SliderBlockFaulty,    LineFlag::TakenDespiteFault | LineFlag::ClosesControl, LabelLineSpace, LabelSliderDivider, "10",
     "the divider of ", "a number from 1 to 10: the slider runs from 0 to ten times it"},
    {3, LineContent::Empty,       LineValue::None,               ConversionFaultCode::SliderBlockNotClosed, 0,                           LabelCount,     LabelCount, "",
     "the separator closing ", LineShould::Empty},
};
inline constexpr ConfigLineRow EndRows[] = {
    {0, LineContent::EndMark,     LineValue::None,               std::nullopt,                              0,                          LabelCount,     LabelCount, "#",
     "the end mark", "# alone"},
};
// clang-format on

// Whose definitions a section's blocks hold. A block of controls is taken whole once its
// value lines are read, before its closing separator is tested.
enum class SectionControl : uint8_t { None, Button, Slider };

// A run of lines: `blocks` blocks of the same rows, one after the other.
struct ConfigSection {
    int firstLine;
    const ConfigLineRow* rows;
    int rowCount;
    int blocks;
    SectionControl control;

    constexpr int lineCount() const { return rowCount * blocks; }
    constexpr int endLine() const { return firstLine + lineCount(); }
    // The row of a block that takes `value`, or -1.
    constexpr int rowTaking(LineValue value) const
    {
        for (int i = 0; i < rowCount; i++)
            if (rows[i].value == value)
                return i;
        return -1;
    }
};

constexpr ConfigSection sectionAfter(const ConfigSection& before, const ConfigLineRow* rows, int rowCount, int blocks,
                                     SectionControl control)
{
    return {before.endLine(), rows, rowCount, blocks, control};
}

inline constexpr ConfigSection HeadSection{0, HeadRows, std::size(HeadRows), 1, SectionControl::None};
inline constexpr ConfigSection ButtonSection =
    sectionAfter(HeadSection, ButtonRows, std::size(ButtonRows), ButtonCount, SectionControl::Button);
inline constexpr ConfigSection AmountSection =
    sectionAfter(ButtonSection, AmountRows, std::size(AmountRows), 1, SectionControl::None);
inline constexpr ConfigSection SliderSection =
    sectionAfter(AmountSection, SliderRows, std::size(SliderRows), SliderCount, SectionControl::Slider);
inline constexpr ConfigSection EndSection =
    sectionAfter(SliderSection, EndRows, std::size(EndRows), 1, SectionControl::None);
inline constexpr ConfigSection ConfigSections[] = {HeadSection, ButtonSection, AmountSection, SliderSection,
                                                   EndSection};

constexpr bool sectionsTileTheFile()
{
    int line = 0;
    for (const ConfigSection& section : ConfigSections) {
        if (section.firstLine != line)
            return false;
        for (int i = 0; i < section.rowCount; i++)
            if (section.rows[i].offset != i)
                return false;
        line = section.endLine();
    }
    return true;
}
static_assert(sectionsTileTheFile(), "each section starts where the one before ends");
static_assert(EndSection.rowCount == 1 && EndSection.blocks == 1, "a complete file ends with its end mark");

// The lines of a complete file, its end mark the last.
inline constexpr int ExpectedConfigLength = EndSection.endLine();

// A block of controls is taken when the row flagged ClosesControl is read, so every row that
// holds a part of the control must come before it or be it, and the rows after it are only
// tested. A section without controls closes none.
constexpr bool blockRulesHold(const ConfigSection& section)
{
    int closing = -1;
    for (int i = 0; i < section.rowCount; i++) {
        if ((section.rows[i].flags & LineFlag::ClosesControl) == 0)
            continue;
        if (closing >= 0)
            return false;
        closing = i;
    }
    if (section.control == SectionControl::None)
        return closing < 0;
    for (int i = closing + 1; i < section.rowCount; i++)
        if (section.rows[i].value != LineValue::None)
            return false;
    const bool divided = section.rowTaking(LineValue::Divider) >= 0;
    return closing >= 0 && section.rowTaking(LineValue::ControlName) >= 0 &&
           section.rowTaking(LineValue::ControlMorph) >= 0 && divided == (section.control == SectionControl::Slider);
}
static_assert(blockRulesHold(HeadSection), "the head holds no control");
static_assert(blockRulesHold(ButtonSection), "a button block is closed by one row, after its name and morph");
static_assert(blockRulesHold(AmountSection), "the amount lines hold no control");
static_assert(blockRulesHold(SliderSection), "a slider block is closed by one row, after its name, morph and divider");
static_assert(blockRulesHold(EndSection), "the end mark holds no control");

// The line of the morph in the block that holds `line`; -1 where no block of controls holds it.
constexpr int blockMorphLine(int line)
{
    for (const ConfigSection& section : ConfigSections)
        if (section.control != SectionControl::None && line >= section.firstLine && line < section.endLine())
            return line - (line - section.firstLine) % section.rowCount + section.rowTaking(LineValue::ControlMorph);
    return -1;
}

// The fixed line positions (0-based), as the tools and the report name them.
namespace ConfigLine {
inline constexpr int Name = HeadSection.firstLine;
inline constexpr int AfterName = Name + 1;
inline constexpr int SelectActor = Name + 2;
inline constexpr int ColorConfiguration = Name + 3;
inline constexpr int InputState = Name + 4;
inline constexpr int AfterSwitches = Name + 5;
inline constexpr int ButtonAmount = Name + 6;
inline constexpr int AfterButtonAmount = Name + 7;
inline constexpr int FirstButton = ButtonSection.firstLine;
inline constexpr int ButtonBlock = ButtonSection.rowCount;
inline constexpr int FreeLine = AmountSection.firstLine;  // never read
inline constexpr int SliderAmount = FreeLine + 1;
inline constexpr int AfterSliderAmount = FreeLine + 2;
inline constexpr int FirstSlider = SliderSection.firstLine;
inline constexpr int SliderBlock = SliderSection.rowCount;
inline constexpr int EndMark = EndSection.firstLine;  // in a complete file
}  // namespace ConfigLine

static_assert(HeadRows[ConfigLine::SelectActor].value == LineValue::ShowCompanions &&
                  HeadRows[ConfigLine::ColorConfiguration].value == LineValue::ColorConfiguration &&
                  HeadRows[ConfigLine::InputState].value == LineValue::ShowInput &&
                  HeadRows[ConfigLine::ButtonAmount].value == LineValue::ButtonAmount &&
                  HeadRows[ConfigLine::AfterButtonAmount].holds == LineContent::Empty &&
                  AmountRows[ConfigLine::SliderAmount - ConfigLine::FreeLine].value == LineValue::SliderAmount,
              "each named line holds what its name says");

}  // namespace qav
