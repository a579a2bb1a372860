// The conversion explains itself here. On request by "showConvert", it logs a detail
// line for every value it takes; on request by "showSentences", the catalogue of all
// its sentences.
#pragma once

#include "config/config_buffer.h"
#include "config/control_table.h"
#include "config/panel_switches.h"
#include "language/label_table.h"
#include "log/message_log.h"

namespace qav {

void logNameDetail(const ConfigBuffer& config, MessageLog& log);
void logSelectActorDetail(const PanelSwitches& switches, MessageLog& log);
void logColorConfigurationDetail(const PanelSwitches& switches, MessageLog& log);
void logInputStateDetail(const PanelSwitches& switches, MessageLog& log);
void logButtonAmountDetail(const ControlTable& controls, MessageLog& log);
void logButtonDetail(const ControlTable& controls, MessageLog& log, int buttonIndex, int nameLine);
void logSliderAmountDetail(const ControlTable& controls, MessageLog& log);
void logSliderDetail(const ControlTable& controls, MessageLog& log, int sliderIndex, int nameLine);

// Every sentence of the report and of the conversion's faults, each one log line: a code, or
// nothing, joined to one or two labels. Where `sample` is set, a sample line number stands
// between "line " and the label. The colour rows' entry stands for one line per row, each
// with the row's detail label.
struct Sentence {
    static constexpr LabelId None = LabelCount;
    static constexpr int NoSample = 0;
    static constexpr int EachColorRow = -1;
    const char* code;
    LabelId first;
    int sample;
    LabelId second;
};

inline constexpr Sentence SentenceCatalogue[] = {
    {"", LabelLine0, Sentence::NoSample, LabelCommaName},
    {codeText(MessageCode::NameEmpty), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelLine0},
    {codeText(MessageCode::NameNotSeparated), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelLine1},
    {"", LabelLine2, Sentence::NoSample, LabelSelectActorState},
    {codeText(MessageCode::SelectActorNotSwitch), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelLine2},
    {codeText(MessageCode::ColorNumberNotValid), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelColorConfigurationNumber, Sentence::NoSample, LabelNotValid},
    {"", LabelLine3, Sentence::NoSample, LabelColorConfigurationNumber},
    {"", LabelLine3, Sentence::EachColorRow, Sentence::None},
    {"", LabelLine4, Sentence::NoSample, LabelInputState},
    {codeText(MessageCode::InputStateNotSwitch), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelLine4},
    {codeText(MessageCode::SwitchesNotSeparated), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorNear, Sentence::NoSample, LabelLine5},
    {"", LabelLine6, Sentence::NoSample, LabelButtonAmountDetail},
    {codeText(MessageCode::ButtonAmountFaulty), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorNear, Sentence::NoSample, LabelButtonNumberDigit},
    {codeText(MessageCode::ButtonNameEmpty), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelButtonSection},
    {"", LabelLineSpace, 1, LabelButtonName},
    {"", LabelLineSpace, 2, LabelButtonMorph},
    {codeText(MessageCode::ButtonBlockNotClosed), LabelConfigConversionAborted, Sentence::NoSample, LabelErrorNear},
    {"", LabelLineSpace, 3, LabelSliderAmountDetail},
    {codeText(MessageCode::SliderAmountFaulty), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorNear, Sentence::NoSample, LabelSliderNumberDigit},
    {codeText(MessageCode::SliderBlockFaulty), LabelConfigConversionAborted, Sentence::NoSample, Sentence::None},
    {"", LabelErrorIn, Sentence::NoSample, LabelSliderSection},
    {"", LabelLineSpace, 4, LabelSliderName},
    {"", LabelLineSpace, 5, LabelSliderMorph},
    {"", LabelLineSpace, 6, LabelSliderDivider},
    {codeText(MessageCode::SliderBlockNotClosed), LabelConfigConversionAborted, Sentence::NoSample, LabelErrorNear},
    {codeText(MessageCode::ConversionFaulty), LabelConfigConversionFaulty, Sentence::NoSample, Sentence::None},
};

// Logs the catalogue, for "showSentences".
void logSentenceCatalogue(MessageLog& log);

}  // namespace qav
