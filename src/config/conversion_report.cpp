#include "config/conversion_report.h"

#include <string_view>

#include "base/integers.h"
#include "config/color_row_table.h"
#include "config/config_layout.h"
#include "log/message_log.h"

namespace qav {

namespace {

void logLabels(MessageLog& log, LabelId first, LabelId second) { logJoined(log, labelOf(log, first), labelOf(log, second)); }

void logSwitch(MessageLog& log, bool value) { logText(log, value ? "1" : "0"); }

// Logs "line ", the number and the label: the per-block detail lines that name their
// file line.
void logNumberedLine(MessageLog& log, int lineNumber, LabelId suffix)
{
    logJoined(log, labelOf(log, LabelLineSpace), numberText(lineNumber).view(), labelOf(log, suffix));
}

void logSpacer(MessageLog& log) { logText(log, " "); }

}  // namespace

void logNameDetail(const ConfigBuffer& config, MessageLog& log)
{
    logLabels(log, LabelLine0, LabelCommaName);
    logText(log, config.configName.c_str());
    logSpacer(log);
}

void logSelectActorDetail(const PanelSwitches& switches, MessageLog& log)
{
    logLabels(log, LabelLine2, LabelSelectActorState);
    logSwitch(log, switches.showCompanions);
    logSpacer(log);
}

void logColorConfigurationDetail(const PanelSwitches& panel, MessageLog& log)
{
    logLabels(log, LabelLine3, LabelColorConfigurationNumber);
    logNumber(log, panel.colorConfiguration);
    for (int i = 0; i < ColorRowCount; i++) {
        logLabels(log, LabelLine3, ColorRows[i].extractStateLabel);
        logSwitch(log, panel.showColorRow[i]);
    }
    logSpacer(log);
}

void logInputStateDetail(const PanelSwitches& switches, MessageLog& log)
{
    logLabels(log, LabelLine4, LabelInputState);
    logSwitch(log, switches.showInput);
    logSpacer(log);
}

void logButtonAmountDetail(const ControlTable& controls, MessageLog& log)
{
    logLabels(log, LabelLine6, LabelButtonAmountDetail);
    logNumber(log, controls.buttonAmount);
    logSpacer(log);
}

void logButtonDetail(const ControlTable& controls, MessageLog& log, int buttonIndex, int nameLine)
{
    const ButtonDef& button = controls.buttons[buttonIndex];
    logNumberedLine(log, nameLine, LabelButtonName);
    logText(log, button.name.c_str());
    logNumberedLine(log, nameLine + 1, LabelButtonMorph);
    logText(log, button.morph.c_str());
    logSpacer(log);
}

void logSliderAmountDetail(const ControlTable& controls, MessageLog& log)
{
    logNumberedLine(log, ConfigLine::SliderAmount, LabelSliderAmountDetail);
    logNumber(log, controls.sliderAmount);
    logSpacer(log);
}

void logSliderDetail(const ControlTable& controls, MessageLog& log, int sliderIndex, int nameLine)
{
    const SliderDef& slider = controls.sliders[sliderIndex];
    logNumberedLine(log, nameLine, LabelSliderName);
    logText(log, slider.name.c_str());
    logNumberedLine(log, nameLine + 1, LabelSliderMorph);
    logText(log, slider.morph.c_str());
    logNumberedLine(log, nameLine + 2, LabelSliderDivider);
    logNumber(log, slider.divider);
    logSpacer(log);
}

void logSentenceCatalogue(MessageLog& log)
{
    for (const Sentence& sentence : SentenceCatalogue) {
        if (sentence.sample == Sentence::EachColorRow) {
            for (const ColorRowDef& row : ColorRows)
                logLabels(log, sentence.first, row.extractStateLabel);
            continue;
        }
        const std::string_view second =
            sentence.second == Sentence::None ? std::string_view() : labelOf(log, sentence.second);
        if (sentence.sample != Sentence::NoSample)
            logJoined(log, labelOf(log, sentence.first), numberText(sentence.sample).view(), second);
        else
            logJoined(log, sentence.code, labelOf(log, sentence.first), second);
    }
}

}  // namespace qav
