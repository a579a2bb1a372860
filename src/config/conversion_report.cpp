/*
 * Puts the conversion into words, either value by value or as the whole catalogue. For a value,
 * the layout row decides both the labels and the field that is read, so a detail line follows the
 * layout table without code of its own for each file line. The catalogue is walked in table order
 * and needs no converted values.
 */
#include "config/conversion_report.h"

#include <string_view>

#include "base/integers.h"
#include "config/color_row_table.h"
#include "log/message_log.h"

namespace qav {

namespace {

void logLabels(MessageLog& log, LabelId first, LabelId second)
{
    logJoined(log, labelOf(log, first), labelOf(log, second));
}

void logSwitch(MessageLog& log, bool value) { logText(log, value ? "1" : "0"); }

// Logs "line ", the number and the label: the per-block detail lines that name their
// file line.
void logNumberedLine(MessageLog& log, int lineNumber, LabelId suffix)
{
    logJoined(log, labelOf(log, LabelLineSpace), numberText(lineNumber).view(), labelOf(log, suffix));
}

}  // namespace

// The value must already be stored in `values`, because it is read back from there. The labels are
// logged before the switch looks at the row's value, so a row marked LabelCount, which has no
// detail, must not be passed. `block` matters only for rows of a control block.
void logValueDetail(const ConvertedValues& values, MessageLog& log, const ConfigLineRow& row, SectionControl control,
                    int line, int block)
{
    if (row.lineLabel == LabelLineSpace)
        logNumberedLine(log, line, row.detail);
    else
        logLabels(log, row.lineLabel, row.detail);
    const PanelSwitches& switches = values.switches;
    const ControlTable& controls = values.controls;
    // Name and morph rows occur only in button and slider blocks, so whatever is not a button is a
    // slider.
    const bool button = control == SectionControl::Button;
    switch (row.value) {
    case LineValue::None:
        return;
    case LineValue::Name:
        return logText(log, values.config.configName.c_str());
    case LineValue::ShowCompanions:
        return logSwitch(log, switches.showCompanions);
    case LineValue::ColorConfiguration:
        logNumber(log, switches.colorConfiguration);
        for (int i = 0; i < ColorRowCount; i++) {
            logLabels(log, row.lineLabel, ColorRows[i].extractStateLabel);
            logSwitch(log, switches.showColorRow[i]);
        }
        return;
    case LineValue::ShowInput:
        return logSwitch(log, switches.showInput);
    case LineValue::ButtonAmount:
        return logNumber(log, controls.buttonAmount);
    case LineValue::SliderAmount:
        return logNumber(log, controls.sliderAmount);
    case LineValue::ControlName:
        return logText(log, button ? controls.buttons[block].name.c_str() : controls.sliders[block].name.c_str());
    case LineValue::ControlMorph:
        return logText(log, button ? controls.buttons[block].morph.c_str() : controls.sliders[block].morph.c_str());
    case LineValue::Divider:
        return logNumber(log, controls.sliders[block].divider);
    }
}

void logSentenceCatalogue(MessageLog& log)
{
    for (const Sentence& sentence : SentenceCatalogue) {
        // Must come before the NoSample test: EachColorRow is -1 and would otherwise be logged as
        // a line number.
        if (sentence.sample == Sentence::EachColorRow) {
            for (const ColorRowDef& row : ColorRows)
                logLabels(log, sentence.first, row.extractStateLabel);
            continue;
        }
        // None is LabelCount, which is no label, so it becomes an empty text instead of being
        // looked up.
        const std::string_view second =
            sentence.second == Sentence::None ? std::string_view() : labelOf(log, sentence.second);
        if (sentence.sample != Sentence::NoSample)
            logJoined(log, labelOf(log, sentence.first), numberText(sentence.sample).view(), second);
        else
            logJoined(log, sentence.code, labelOf(log, sentence.first), second);
    }
}

}  // namespace qav
