/*
 * Works through the configuration lines from top to bottom and fills the caller's name, switches
 * and control table from them. The steps share one Conversion. Each value step runs only while no
 * fault is recorded, whereas the separator checks run regardless. A step that meets a bad line
 * records it through reportFault, which logs it at once from a wording table indexed by the fault
 * code. Values taken before the first fault stay in the caller's objects, so the counts and flags
 * in the returned result tell how far they reach.
 */
#include "config/config_convert.h"

#include <iterator>
#include <string>

#include "base/integers.h"
#include "config/config_layout.h"
#include "config/conversion_report.h"
#include "log/message_log.h"

namespace qav {

namespace {

namespace Line = ConfigLine;

// How each fault is logged. Most faults log the code with "Config conversion aborted: ",
// then a second line of two labels. A block fault puts its first label ("error near ")
// on the code line instead. Its second line is the block's morph, which stands
// `morphOffset` lines above the fault's line.
struct FaultWording {
    LabelId first;
    LabelId second;
    int morphOffset;  // 0: not a block fault
};

// In the order of ConversionFaultCode.
constexpr FaultWording FaultWordings[] = {
    {LabelErrorIn, LabelLine0, 0},                      // NameEmpty
    {LabelErrorIn, LabelLine1, 0},                      // NameNotSeparated
    {LabelErrorIn, LabelLine2, 0},                      // SelectActorNotSwitch
    {LabelColorConfigurationNumber, LabelNotValid, 0},  // ColorNumberNotValid
    {LabelErrorIn, LabelLine4, 0},                      // InputStateNotSwitch
    {LabelErrorNear, LabelLine5, 0},                    // SwitchesNotSeparated
    {LabelErrorNear, LabelButtonNumberDigit, 0},        // ButtonAmountFaulty
    {LabelErrorIn, LabelButtonSection, 0},              // ButtonNameEmpty
    {LabelErrorNear, LabelCount, 1},                    // ButtonBlockNotClosed
    {LabelErrorNear, LabelSliderNumberDigit, 0},        // SliderAmountFaulty
    {LabelErrorIn, LabelSliderSection, 0},              // SliderBlockFaulty
    {LabelErrorNear, LabelCount, 2},                    // SliderBlockNotClosed
};
// wordingOf indexes the table by the code's number. This assertion catches a missing entry, but
// not two in the wrong order.
static_assert(std::size(FaultWordings) == ConversionFaultCount, "one wording per fault code");

const FaultWording& wordingOf(const ConversionFault& fault) { return FaultWordings[static_cast<int>(fault.code)]; }

// The state the steps share: references to the caller's objects, so that a value is stored there
// as soon as its step takes it, and the result that convertConfig returns.
struct Conversion {
    ConfigBuffer& config;
    PanelSwitches& switches;
    ControlTable& controls;
    MessageLog& log;
    bool detail;
    ConversionResult result;

    const std::string& line(int index) const { return config.configLines[index]; }
    bool faulty() const { return result.faulty(); }
};

void reportFault(Conversion& c, ConversionFaultCode code, int line, LineContent expected)
{
    ConversionResult& result = c.result;
    if (result.faultCount == MaxConversionFaults)
        return;  // cannot happen: the steps give five at most (lines 0, 1, 5, 7 and 25)
    const ConversionFault& fault = result.faults[result.faultCount++] = ConversionFault{code, line, expected};
    const FaultLogLines lines = faultLogLines(fault, *c.log.labels, c.config);
    logJoined(c.log, lines.first[0], lines.first[1], lines.first[2]);
    logJoined(c.log, lines.second[0], lines.second[1], lines.second[2]);
}

void requireEmpty(Conversion& c, int index, ConversionFaultCode code)
{
    if (!c.line(index).empty())
        reportFault(c, code, index, LineContent::Empty);
}

// An empty line leaves configName with its earlier text.
void convertName(Conversion& c)
{
    const std::string& text = c.line(Line::Name);
    if (text.empty()) {
        reportFault(c, ConversionFaultCode::NameEmpty, Line::Name, LineContent::Text);
        return;
    }
    c.config.configName = text;
    if (c.detail)
        logNameDetail(c.config, c.log);
}

void convertSelectActor(Conversion& c)
{
    if (!readSwitch(c.line(Line::SelectActor), c.switches.showCompanions)) {
        reportFault(c, ConversionFaultCode::SelectActorNotSwitch, Line::SelectActor, LineContent::Switch);
        return;
    }
    if (c.detail)
        logSelectActorDetail(c.switches, c.log);
}

void convertColorConfiguration(Conversion& c)
{
    PanelSwitches& switches = c.switches;
    // Read into a local first, so that a line without a number leaves the stored colour number as
    // it was.
    int32_t number = 0;
    if (!parseLeadingInteger(c.line(Line::ColorConfiguration), number)) {
        reportFault(c, ConversionFaultCode::ColorNumberNotValid, Line::ColorConfiguration, LineContent::ColorNumber);
        return;
    }
    // Stored before the range test, so a number that is no colour number stays here, while
    // showColorRow and colorConfigurationTaken keep their values.
    switches.colorConfiguration = number;
    const int rows = colorNumberRows(number);
    if (rows == 0) {
        reportFault(c, ConversionFaultCode::ColorNumberNotValid, Line::ColorConfiguration, LineContent::ColorNumber);
        return;
    }
    // With 101011, `rows` is 5 and the places run from 10000 down to 1. Skin tone gets 101011 /
    // 10000 = 10, whose last digit 0 hides it; hair gets 101, whose 1 shows it; brow gets 1010 and
    // is hidden. Beard and eye also end in 1 and are shown.
    for (int i = 0; i < ColorRowCount; i++)
        switches.showColorRow[i] = colorRowDigitOn(number, rows, ColorRows[i]);
    c.result.colorConfigurationTaken = true;
    if (c.detail)
        logColorConfigurationDetail(switches, c.log);
}

void convertInputState(Conversion& c)
{
    if (!readSwitch(c.line(Line::InputState), c.switches.showInput)) {
        reportFault(c, ConversionFaultCode::InputStateNotSwitch, Line::InputState, LineContent::Switch);
        return;
    }
    if (c.detail)
        logInputStateDetail(c.switches, c.log);
}

// An amount line that holds no number is a fault of its step, and nothing is stored.
bool readAmountLine(Conversion& c, int index, int32_t& value, ConversionFaultCode code)
{
    if (parseLeadingInteger(c.line(index), value))
        return true;
    reportFault(c, code, index, LineContent::Number);
    return false;
}

void convertButtonAmount(Conversion& c)
{
    if (!readAmountLine(c, Line::ButtonAmount, c.controls.buttonAmount, ConversionFaultCode::ButtonAmountFaulty))
        return;
    c.result.buttonAmountTaken = true;
    if (c.detail)
        logButtonAmountDetail(c.controls, c.log);
}

// Goes through up to ButtonCount blocks, whatever the button amount says, and stops at the first
// fault. In a block, line b holds the caption, b + 1 the morph, and b + 2 must be empty. An empty
// morph line is not a fault.
void convertButtons(Conversion& c)
{
    for (int k = 0; k < ButtonCount; k++) {
        const int b = Line::FirstButton + Line::ButtonBlock * k;
        if (c.line(b).empty()) {
            reportFault(c, ConversionFaultCode::ButtonNameEmpty, b, LineContent::Text);
            return;
        }
        setButtonDef(c.controls, k, c.line(b), c.line(b + 1));
        // Counted before the closing line is tested, so a block that is not closed still counts as
        // taken.
        c.result.buttonsTaken++;
        if (c.detail)
            logButtonDetail(c.controls, c.log, k, b);
        if (!c.line(b + 2).empty()) {
            reportFault(c, ConversionFaultCode::ButtonBlockNotClosed, b + 2, LineContent::Empty);
            return;
        }
    }
}

void convertSliderAmount(Conversion& c)
{
    if (!readAmountLine(c, Line::SliderAmount, c.controls.sliderAmount, ConversionFaultCode::SliderAmountFaulty))
        return;
    c.result.sliderAmountTaken = true;
    if (c.detail)
        logSliderAmountDetail(c.controls, c.log);
}

// A block has four lines: the caption at s, the morph at s + 1, the divider at s + 2 and an empty
// line at s + 3. As with the buttons, the amount does not limit the loop.
void convertSliders(Conversion& c)
{
    ControlTable& table = c.controls;
    for (int k = 0; k < SliderCount; k++) {
        const int s = Line::FirstSlider + Line::SliderBlock * k;
        if (c.line(s).empty()) {
            reportFault(c, ConversionFaultCode::SliderBlockFaulty, s, LineContent::Text);
            return;
        }
        // The block is taken before its divider is tested: a divider that holds no
        // number keeps the one the slider had.
        int32_t divider = table.sliders[k].divider;
        const bool dividerRead = parseLeadingInteger(c.line(s + 2), divider);
        setSliderDef(table, k, c.line(s), c.line(s + 1), divider);
        if (!dividerRead) {
            reportFault(c, ConversionFaultCode::SliderBlockFaulty, s + 2, LineContent::Divider);
            return;
        }
        // Reached only when the divider was read, so a block with a bad divider has been passed to
        // setSliderDef but is not in this count.
        c.result.slidersTaken++;
        if (c.detail)
            logSliderDetail(table, c.log, k, s);
        if (!c.line(s + 3).empty()) {
            reportFault(c, ConversionFaultCode::SliderBlockNotClosed, s + 3, LineContent::Empty);
            return;
        }
    }
}

}  // namespace

// The whole text is compared, so "01" or "1 " is no switch.
bool readSwitch(std::string_view text, bool& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

// The results are views into the labels and the configuration lines, not copies, so they must be
// used before either changes. Places left unset stay empty.
FaultLogLines faultLogLines(const ConversionFault& fault, const LabelTable& labels, const ConfigBuffer& config)
{
    const FaultWording& wording = wordingOf(fault);
    const std::string_view code = codeText(messageOf(fault.code));
    const std::string_view aborted = labels.entries[LabelConfigConversionAborted];
    FaultLogLines lines{};
    // A button fault at b + 2 with offset 1 names line b + 1, and a slider fault at s + 3 with
    // offset 2 names s + 1: the morph in both cases.
    if (wording.morphOffset != 0) {
        lines.first[0] = code;
        lines.first[1] = aborted;
        lines.first[2] = labels.entries[wording.first];
        lines.second[0] = config.configLines[fault.line - wording.morphOffset];
        return lines;
    }
    lines.first[0] = code;
    lines.first[1] = aborted;
    lines.second[0] = labels.entries[wording.first];
    lines.second[1] = labels.entries[wording.second];
    return lines;
}

// The value steps give at most one fault between them, since the first fault stops those after it,
// and the four separator checks give one each, which bounds the total at five. A separator line
// that holds text also stops the value steps below it, even if the lines above were fine.
ConversionResult convertConfig(ConfigBuffer& config, PanelSwitches& switches, ControlTable& controls, MessageLog& log,
                               bool detail)
{
    Conversion c{config, switches, controls, log, detail, {}};
    convertName(c);
    requireEmpty(c, Line::AfterName, ConversionFaultCode::NameNotSeparated);
    if (!c.faulty())
        convertSelectActor(c);
    if (!c.faulty())
        convertColorConfiguration(c);
    if (!c.faulty())
        convertInputState(c);
    requireEmpty(c, Line::AfterSwitches, ConversionFaultCode::SwitchesNotSeparated);
    if (!c.faulty())
        convertButtonAmount(c);
    requireEmpty(c, Line::AfterButtonAmount, ConversionFaultCode::ButtonAmountFaulty);
    if (!c.faulty())
        convertButtons(c);
    if (!c.faulty())
        convertSliderAmount(c);
    requireEmpty(c, Line::AfterSliderAmount, ConversionFaultCode::SliderAmountFaulty);
    if (!c.faulty())
        convertSliders(c);

    if (c.faulty())
        logCoded(log, MessageCode::ConversionFaulty);
    else
        logLabel(log, LabelConfigConversionSuccessfully);
    return c.result;
}

void logNameBanner(const ConfigBuffer& config, MessageLog& log)
{
    static constexpr const char* Rule = "---------------------------";
    // The whole name must match; an empty name still gets its rules.
    if (config.configName == "#-#")
        return;
    logText(log, " ");
    logText(log, Rule);
    logText(log, config.configName.c_str());
    logText(log, Rule);
    logText(log, " ");
}

}  // namespace qav
