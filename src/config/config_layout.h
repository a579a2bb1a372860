// The configuration file's layout as one table: every fixed line and every line of a button
// or slider block, with what it holds, the fault it gives and the words the conversion logs
// about it. The converter, its report and the tools that explain or write a file read it.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "config/config_buffer.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "storage/value_record.h"

namespace qav {

// The conversion's faults: the message codes from "C000 " to "C015 ", in the same order.
#define QAV_FAULT_NAME(name, code, kind, label, meaning) name,
enum class ConversionFaultCode : uint8_t { QAV_CONVERSION_FAULTS(QAV_FAULT_NAME) };
#undef QAV_FAULT_NAME
#define QAV_FAULT_VALUE(name, code, kind, label, meaning) ConversionFaultCode::name,
inline constexpr ConversionFaultCode ConversionFaultCodes[] = {QAV_CONVERSION_FAULTS(QAV_FAULT_VALUE)};
#undef QAV_FAULT_VALUE
inline constexpr int ConversionFaultCount = std::size(ConversionFaultCodes);

constexpr MessageCode messageOf(ConversionFaultCode code)
{
    return static_cast<MessageCode>(static_cast<int>(MessageCode::NameEmpty) + static_cast<int>(code));
}
static_assert(messageOf(ConversionFaultCode::SliderBlockNotClosed) == MessageCode::SliderBlockNotClosed);

// How a fault is logged. Its first line is the code and "Config conversion aborted: ". Most
// faults then log a second line of two labels. A block fault puts its first label ("error
// near ") on the code line instead; its second line is the block's morph, which stands
// `morphOffset` lines above the fault's line.
struct FaultWording {
    LabelId first;
    LabelId second;
    int morphOffset;  // 0: not a block fault
};

// clang-format off
inline constexpr FaultWording FaultWordings[] = {  // in the order of ConversionFaultCode
    {LabelErrorIn,                  LabelLine0,             0},  // NameEmpty
    {LabelErrorIn,                  LabelLine1,             0},  // NameNotSeparated
    {LabelErrorIn,                  LabelLine2,             0},  // SelectActorNotSwitch
    {LabelColorConfigurationNumber, LabelNotValid,          0},  // ColorNumberNotValid
    {LabelErrorIn,                  LabelLine4,             0},  // InputStateNotSwitch
    {LabelErrorNear,                LabelLine5,             0},  // SwitchesNotSeparated
    {LabelErrorNear,                LabelButtonNumberDigit, 0},  // ButtonAmountFaulty
    {LabelErrorIn,                  LabelButtonSection,     0},  // ButtonNameEmpty
    {LabelErrorNear,                LabelCount,             1},  // ButtonBlockNotClosed
    {LabelErrorNear,                LabelSliderNumberDigit, 0},  // SliderAmountFaulty
    {LabelErrorIn,                  LabelSliderSection,     0},  // SliderBlockFaulty
    {LabelErrorNear,                LabelCount,             2},  // SliderBlockNotClosed
};
// clang-format on
static_assert(std::size(FaultWordings) == ConversionFaultCount, "one wording per fault code");

constexpr const FaultWording& wordingOf(ConversionFaultCode code) { return FaultWordings[static_cast<int>(code)]; }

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
inline constexpr const char* Caption = "the caption, any text that is not empty (\"-\" for a placeholder)";
inline constexpr const char* Morph = "the game's morph name followed by one blank (\"-\" for a placeholder)";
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
    {1, LineContent::AnyText,     LineValue::ControlMorph,       std::nullopt,                              0,                          LabelLineSpace, LabelButtonMorph, "-",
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
    {1, LineContent::AnyText,     LineValue::ControlMorph,       std::nullopt,                              0,                           LabelLineSpace, LabelSliderMorph, "-",
     "the morph of ", LineShould::Morph},
    {2, LineContent::Divider,     LineValue::Divider,            ConversionFaultCode::SliderBlockFaulty,    LineFlag::TakenDespiteFault, LabelLineSpace, LabelSliderDivider, "10",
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
    return line == ExpectedConfigLength;
}
static_assert(sectionsTileTheFile(), "each section starts where the one before ends, and the last ends the file");
static_assert(EndSection.rowCount == 1 && EndSection.endLine() == ExpectedConfigLength,
              "a complete file ends with its end mark");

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
