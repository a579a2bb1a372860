#include "config/config_convert.h"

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
    std::string_view code;
    LabelId first;
    LabelId second;
    int morphOffset;  // 0: not a block fault
};

constexpr FaultWording FaultWordings[] = {
    {MessageCode::C000, LabelErrorIn, LabelLine0, 0},
    {MessageCode::C001, LabelErrorIn, LabelLine1, 0},
    {MessageCode::C002, LabelErrorIn, LabelLine2, 0},
    {MessageCode::C031, LabelColorConfigurationNumber, LabelNotValid, 0},
    {MessageCode::C004, LabelErrorIn, LabelLine4, 0},
    {MessageCode::C005, LabelErrorNear, LabelLine5, 0},
    {MessageCode::C010, LabelErrorNear, LabelButtonNumberDigit, 0},
    {MessageCode::C011, LabelErrorIn, LabelButtonSection, 0},
    {MessageCode::C012, LabelErrorNear, LabelCount, 1},
    {MessageCode::C013, LabelErrorNear, LabelSliderNumberDigit, 0},
    {MessageCode::C014, LabelErrorIn, LabelSliderSection, 0},
    {MessageCode::C015, LabelErrorNear, LabelCount, 2},
};

const FaultWording& wordingOf(const ConversionFault& fault)
{
    for (const FaultWording& wording : FaultWordings)
        if (wording.code == fault.code)
            return wording;
    return FaultWordings[0];  // every code the conversion reports is in the table
}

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

void reportFault(Conversion& c, const char* code, int line, LineContent expected)
{
    ConversionResult& result = c.result;
    if (result.faultCount == MaxConversionFaults)
        return;  // cannot happen: the steps give five at most (lines 0, 1, 5, 7 and 25)
    const ConversionFault& fault = result.faults[result.faultCount++] = ConversionFault{code, line, expected};
    const FaultLogLines lines = faultLogLines(fault, *c.log.labels, c.config);
    logJoined(c.log, lines.first[0], lines.first[1], lines.first[2]);
    logJoined(c.log, lines.second[0], lines.second[1], lines.second[2]);
}

void requireEmpty(Conversion& c, int index, const char* code)
{
    if (!c.line(index).empty())
        reportFault(c, code, index, LineContent::Empty);
}

void convertName(Conversion& c)
{
    const std::string& text = c.line(Line::Name);
    if (text.empty()) {
        reportFault(c, MessageCode::C000, Line::Name, LineContent::Text);
        return;
    }
    c.config.configName = text;
    if (c.detail)
        logNameDetail(c.config, c.log);
}

void convertSelectActor(Conversion& c)
{
    if (!readSwitch(c.line(Line::SelectActor), c.switches.showCompanions)) {
        reportFault(c, MessageCode::C002, Line::SelectActor, LineContent::Switch);
        return;
    }
    if (c.detail)
        logSelectActorDetail(c.switches, c.log);
}

void convertColorConfiguration(Conversion& c)
{
    PanelSwitches& switches = c.switches;
    int32_t number = 0;
    if (!parseLeadingInteger(c.line(Line::ColorConfiguration), number)) {
        reportFault(c, MessageCode::C031, Line::ColorConfiguration, LineContent::ColorNumber);
        return;
    }
    switches.colorConfiguration = number;
    const int rows = colorNumberRows(number);
    if (rows == 0) {
        reportFault(c, MessageCode::C031, Line::ColorConfiguration, LineContent::ColorNumber);
        return;
    }
    for (int i = 0; i < ColorRowCount; i++)
        switches.showColorRow[i] = colorRowDigitOn(number, rows, ColorRows[i]);
    c.result.colorConfigurationTaken = true;
    if (c.detail)
        logColorConfigurationDetail(switches, c.log);
}

void convertInputState(Conversion& c)
{
    if (!readSwitch(c.line(Line::InputState), c.switches.showInput)) {
        reportFault(c, MessageCode::C004, Line::InputState, LineContent::Switch);
        return;
    }
    if (c.detail)
        logInputStateDetail(c.switches, c.log);
}

// An amount line that holds no number is a fault of its step, and nothing is stored.
bool readAmountLine(Conversion& c, int index, int32_t& value, const char* code)
{
    if (parseLeadingInteger(c.line(index), value))
        return true;
    reportFault(c, code, index, LineContent::Number);
    return false;
}

void convertButtonAmount(Conversion& c)
{
    if (!readAmountLine(c, Line::ButtonAmount, c.controls.buttonAmount, MessageCode::C010))
        return;
    c.result.buttonAmountTaken = true;
    if (c.detail)
        logButtonAmountDetail(c.controls, c.log);
}

void convertButtons(Conversion& c)
{
    for (int k = 0; k < ButtonCount; k++) {
        const int b = Line::FirstButton + Line::ButtonBlock * k;
        if (c.line(b).empty()) {
            reportFault(c, MessageCode::C011, b, LineContent::Text);
            return;
        }
        setButtonDef(c.controls, k, c.line(b), c.line(b + 1));
        c.result.buttonsTaken++;
        if (c.detail)
            logButtonDetail(c.controls, c.log, k, b);
        if (!c.line(b + 2).empty()) {
            reportFault(c, MessageCode::C012, b + 2, LineContent::Empty);
            return;
        }
    }
}

void convertSliderAmount(Conversion& c)
{
    if (!readAmountLine(c, Line::SliderAmount, c.controls.sliderAmount, MessageCode::C013))
        return;
    c.result.sliderAmountTaken = true;
    if (c.detail)
        logSliderAmountDetail(c.controls, c.log);
}

void convertSliders(Conversion& c)
{
    ControlTable& table = c.controls;
    for (int k = 0; k < SliderCount; k++) {
        const int s = Line::FirstSlider + Line::SliderBlock * k;
        if (c.line(s).empty()) {
            reportFault(c, MessageCode::C014, s, LineContent::Text);
            return;
        }
        // The block is taken before its divider is tested: a divider that holds no
        // number keeps the one the slider had.
        int32_t divider = table.sliders[k].divider;
        const bool dividerRead = parseLeadingInteger(c.line(s + 2), divider);
        setSliderDef(table, k, c.line(s), c.line(s + 1), divider);
        if (!dividerRead) {
            reportFault(c, MessageCode::C014, s + 2, LineContent::Divider);
            return;
        }
        c.result.slidersTaken++;
        if (c.detail)
            logSliderDetail(table, c.log, k, s);
        if (!c.line(s + 3).empty()) {
            reportFault(c, MessageCode::C015, s + 3, LineContent::Empty);
            return;
        }
    }
}

}  // namespace

bool readSwitch(std::string_view text, bool& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

FaultLogLines faultLogLines(const ConversionFault& fault, const LabelTable& labels, const ConfigBuffer& config)
{
    const FaultWording& wording = wordingOf(fault);
    const std::string_view aborted = labels.entries[LabelConfigConversionAborted];
    FaultLogLines lines{};
    if (wording.morphOffset != 0) {
        lines.first[0] = fault.code;
        lines.first[1] = aborted;
        lines.first[2] = labels.entries[wording.first];
        lines.second[0] = config.configLines[fault.line - wording.morphOffset];
        return lines;
    }
    lines.first[0] = fault.code;
    lines.first[1] = aborted;
    lines.second[0] = labels.entries[wording.first];
    lines.second[1] = labels.entries[wording.second];
    return lines;
}

ConversionResult convertConfig(ConfigBuffer& config, PanelSwitches& switches, ControlTable& controls, MessageLog& log,
                               bool detail)
{
    Conversion c{config, switches, controls, log, detail, {}};
    convertName(c);
    requireEmpty(c, Line::AfterName, MessageCode::C001);
    if (!c.faulty())
        convertSelectActor(c);
    if (!c.faulty())
        convertColorConfiguration(c);
    if (!c.faulty())
        convertInputState(c);
    requireEmpty(c, Line::AfterSwitches, MessageCode::C005);
    if (!c.faulty())
        convertButtonAmount(c);
    requireEmpty(c, Line::AfterButtonAmount, MessageCode::C010);
    if (!c.faulty())
        convertButtons(c);
    if (!c.faulty())
        convertSliderAmount(c);
    requireEmpty(c, Line::AfterSliderAmount, MessageCode::C013);
    if (!c.faulty())
        convertSliders(c);

    if (c.faulty())
        logCoded(log, MessageCode::C100, LabelConfigConversionFaulty);
    else
        logLabel(log, LabelConfigConversionSuccessfully);
    return c.result;
}

void logNameBanner(const ConfigBuffer& config, MessageLog& log)
{
    static constexpr const char* Rule = "---------------------------";
    if (config.configName == "#-#")
        return;
    logText(log, " ");
    logText(log, Rule);
    logText(log, config.configName.c_str());
    logText(log, Rule);
    logText(log, " ");
}

}  // namespace qav
