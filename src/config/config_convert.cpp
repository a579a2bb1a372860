/*
 * Walks the layout's sections, blocks and rows in file order and carries each line's text into the
 * switches, the control table or the configuration's name. For each row, convertRow decides
 * whether it is still read, takeValue tests and stores it, and takeControl moves a block into the
 * table. These steps share one Conversion: once its result holds a fault, only the rows flagged
 * for it are still tested. The lines must be in the buffer beforehand.
 */
#include "config/config_convert.h"

#include <string>

#include "base/integers.h"
#include "config/config_layout.h"
#include "config/conversion_report.h"
#include "log/message_log.h"

namespace qav {

namespace {

// The state of one run. The references write straight into the caller's objects, so values taken
// before a fault stay there; nothing is rolled back.
struct Conversion {
    ConfigBuffer& config;
    PanelSwitches& switches;
    ControlTable& controls;
    MessageLog& log;
    bool detail;
    ConversionResult result;
    int32_t divider = 0;  // the divider of the slider block being read

    const std::string& line(int index) const { return config.configLines[index]; }
    bool faulty() const { return result.faulty(); }
};

// Where a row of a section's block stands in the file.
struct RowPlace {
    const ConfigSection& section;
    int block;
    int row;

    const ConfigLineRow& line() const { return section.rows[row]; }
    int blockLine() const { return section.firstLine + section.rowCount * block; }
    int fileLine() const { return blockLine() + row; }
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

bool takeColorConfiguration(Conversion& c, const std::string& text)
{
    PanelSwitches& switches = c.switches;
    int32_t number = 0;
    if (!parseLeadingInteger(text, number))
        return false;
    // The number is stored before its row count is tested, so a refused number stays in the
    // switches while showColorRow keeps its earlier values.
    switches.colorConfiguration = number;
    const int rows = colorNumberRows(number);
    if (rows == 0)
        return false;
    for (int i = 0; i < ColorRowCount; i++)
        switches.showColorRow[i] = colorRowDigitOn(number, rows, ColorRows[i]);
    c.result.colorConfigurationTaken = true;
    return true;
}

// An amount line that holds no number is a fault, and nothing is stored.
bool takeAmount(const std::string& text, int32_t& amount, bool& taken)
{
    taken = parseLeadingInteger(text, amount);
    return taken;
}

// Tests a line and takes its value; false where the line is refused.
bool takeValue(Conversion& c, const RowPlace& place)
{
    const std::string& text = c.line(place.fileLine());
    switch (place.line().value) {
    case LineValue::None:
        return place.line().holds != LineContent::Empty || text.empty();
    case LineValue::Name:
        if (!text.empty())
            c.config.configName = text;
        return !text.empty();
    case LineValue::ShowCompanions:
        return readSwitch(text, c.switches.showCompanions);
    case LineValue::ColorConfiguration:
        return takeColorConfiguration(c, text);
    case LineValue::ShowInput:
        return readSwitch(text, c.switches.showInput);
    case LineValue::ButtonAmount:
        return takeAmount(text, c.controls.buttonAmount, c.result.buttonAmountTaken);
    case LineValue::SliderAmount:
        return takeAmount(text, c.controls.sliderAmount, c.result.sliderAmountTaken);
    case LineValue::ControlName:
        return !text.empty();
    case LineValue::ControlMorph:
        return true;
    case LineValue::Divider:
        // Starts from the slider's present divider, so that when the line holds no number,
        // takeControl writes the old value back and not the divider of the block before.
        c.divider = c.controls.sliders[place.block].divider;
        return parseLeadingInteger(text, c.divider);
    }
    return false;
}

// Takes a block's name, morph and divider into the control table.
void takeControl(Conversion& c, const RowPlace& place)
{
    // rowTaking cannot give -1 here, as blockRulesHold asserts a name and a morph row for both
    // kinds of block.
    const ConfigSection& section = place.section;
    const std::string& name = c.line(place.blockLine() + section.rowTaking(LineValue::ControlName));
    const std::string& morph = c.line(place.blockLine() + section.rowTaking(LineValue::ControlMorph));
    if (section.control == SectionControl::Button)
        setButtonDef(c.controls, place.block, name, morph);
    else
        setSliderDef(c.controls, place.block, name, morph, c.divider);
}

// The detail lines of the values read from rows `first` to `last` of a block, then a spacer.
void logDetail(Conversion& c, const RowPlace& place, int first, int last)
{
    for (int row = first; row <= last; row++)
        logValueDetail({c.config, c.switches, c.controls}, c.log, place.section.rows[row], place.section.control,
                       place.blockLine() + row, place.block);
    logText(c.log, " ");
}

void convertRow(Conversion& c, const RowPlace& place)
{
    const ConfigLineRow& row = place.line();
    // True for the free line and the end mark. A morph row has no fault either, but it takes a
    // value and must go on: in a button block it is the row that closes the control.
    const bool neverRead = row.value == LineValue::None && !row.fault.has_value();
    // The rows flagged ChecksAfterFault take no value, so going on after a fault can add faults
    // but cannot change the switches or the table.
    if (neverRead || (c.faulty() && (row.flags & LineFlag::ChecksAfterFault) == 0))
        return;
    if (!takeValue(c, place)) {
        // A slider whose divider line is refused still gets its new name and morph, but
        // slidersTaken does not count it.
        if ((row.flags & LineFlag::TakenDespiteFault) != 0)
            takeControl(c, place);
        if (row.fault.has_value())
            reportFault(c, *row.fault, place.fileLine(), row.holds);
        return;
    }
    if ((row.flags & LineFlag::ClosesControl) != 0) {
        takeControl(c, place);
        (place.section.control == SectionControl::Button ? c.result.buttonsTaken : c.result.slidersTaken)++;
        if (c.detail)
            logDetail(c, place, 0, place.row);
    } else if (c.detail && place.section.control == SectionControl::None && row.value != LineValue::None) {
        logDetail(c, place, place.row, place.row);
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

// The result holds views, not copies: the morph text points into configLines, so use it before the
// buffer changes.
FaultLogLines faultLogLines(const ConversionFault& fault, const LabelTable& labels, const ConfigBuffer& config)
{
    const FaultWording& wording = wordingOf(fault.code);
    const std::string_view code = codeText(messageOf(fault.code));
    const std::string_view aborted = labels.entries[LabelConfigConversionAborted];
    FaultLogLines lines{};
    if (wording.namesBlockMorph()) {
        lines.first[0] = code;
        lines.first[1] = aborted;
        lines.first[2] = labels.entries[wording.first];
        lines.second[0] = config.configLines[blockMorphLine(fault.line)];
        return lines;
    }
    lines.first[0] = code;
    lines.first[1] = aborted;
    lines.second[0] = labels.entries[wording.first];
    lines.second[1] = labels.entries[wording.second];
    return lines;
}

ConversionResult convertConfig(ConfigBuffer& config, PanelSwitches& switches, ControlTable& controls, MessageLog& log,
                               bool detail)
{
    Conversion c{config, switches, controls, log, detail, {}};
    // Each block is visited whatever the amount lines say; the amounts are stored, not used as
    // loop limits.
    for (const ConfigSection& section : ConfigSections)
        for (int block = 0; block < section.blocks; block++)
            for (int row = 0; row < section.rowCount; row++)
                convertRow(c, RowPlace{section, block, row});

    if (c.faulty())
        logCoded(log, MessageCode::ConversionFaulty);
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
