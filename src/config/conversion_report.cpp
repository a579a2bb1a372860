#include "config/conversion_report.h"

#include <string_view>

#include "base/integers.h"
#include "log/message_log.h"
#include "plugin/plugin.h"

namespace {

std::string_view label(Plugin& plugin, LabelId id) { return plugin.labels.entries[id]; }

void logLabels(Plugin& plugin, LabelId first, LabelId second) { logJoined(plugin, label(plugin, first), label(plugin, second)); }

void logSwitch(Plugin& plugin, bool value) { logText(plugin, value ? "1" : "0"); }

// "line " + number + label: the per-block lines that name their file line.
void logNumberedLine(Plugin& plugin, int lineNumber, LabelId suffix)
{
    logJoined(plugin, label(plugin, LabelLineSpace), numberText(lineNumber).view(), label(plugin, suffix));
}

void logSpacer(Plugin& plugin) { logText(plugin, " "); }

}  // namespace

void logNameDetail(Plugin& plugin)
{
    logLabels(plugin, LabelLine0, LabelCommaName);
    logText(plugin, plugin.config.configName.c_str());
    logSpacer(plugin);
}

void logSelectActorDetail(Plugin& plugin)
{
    logLabels(plugin, LabelLine2, LabelSelectActorState);
    logSwitch(plugin, plugin.panel.showCompanions);
    logSpacer(plugin);
}

void logColorConfigurationDetail(Plugin& plugin)
{
    const PanelState& panel = plugin.panel;
    logLabels(plugin, LabelLine3, LabelColorConfigurationNumber);
    logNumber(plugin, panel.colorConfiguration);
    const struct {
        LabelId label;
        bool value;
    } rows[] = {
        {LabelExtractSkintoneState, panel.showSkintone},   {LabelExtractHaircolorState, panel.showHaircolor},
        {LabelExtractBrowcolorState, panel.showBrowcolor}, {LabelExtractBeardcolorState, panel.showBeardcolor},
        {LabelExtractEyecolorState, panel.showEyecolor},
    };
    for (const auto& row : rows) {
        logLabels(plugin, LabelLine3, row.label);
        logSwitch(plugin, row.value);
    }
    logSpacer(plugin);
}

void logInputStateDetail(Plugin& plugin)
{
    logLabels(plugin, LabelLine4, LabelInputState);
    logSwitch(plugin, plugin.panel.showInput);
    logSpacer(plugin);
}

void logButtonAmountDetail(Plugin& plugin)
{
    logLabels(plugin, LabelLine6, LabelButtonAmountDetail);
    logNumber(plugin, plugin.controls.buttonAmount);
    logSpacer(plugin);
}

void logButtonDetail(Plugin& plugin, int buttonIndex, int nameLine)
{
    const ButtonDef& button = plugin.controls.buttons[buttonIndex];
    logNumberedLine(plugin, nameLine, LabelButtonname);
    logText(plugin, button.name.c_str());
    logNumberedLine(plugin, nameLine + 1, LabelButtonmorph);
    logText(plugin, button.morph.c_str());
    logSpacer(plugin);
}

void logSliderAmountDetail(Plugin& plugin)
{
    logNumberedLine(plugin, 24, LabelSliderAmountDetail);
    logNumber(plugin, plugin.controls.sliderAmount);
    logSpacer(plugin);
}

void logSliderDetail(Plugin& plugin, int sliderIndex, int nameLine)
{
    const SliderDef& slider = plugin.controls.sliders[sliderIndex];
    logNumberedLine(plugin, nameLine, LabelSlidername);
    logText(plugin, slider.name.c_str());
    logNumberedLine(plugin, nameLine + 1, LabelSlidermorph);
    logText(plugin, slider.morph.c_str());
    logNumberedLine(plugin, nameLine + 2, LabelSliderdivider);
    logNumber(plugin, slider.divider);
    logSpacer(plugin);
}

void logSentenceCatalogue(Plugin& plugin)
{
    // Each entry is one log line: a code (or nothing) joined to one or two labels.
    // A sample number stands between "line " and its label where `sample` is set.
    struct Sentence {
        const char* code;
        LabelId first;
        int sample;
        LabelId second;
    };
    constexpr LabelId None = LabelCount;
    constexpr int NoSample = 0;
    static constexpr Sentence Catalogue[] = {
        {"", LabelLine0, NoSample, LabelCommaName},
        {MessageCode::C000, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelLine0},
        {MessageCode::C001, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelLine1},
        {"", LabelLine2, NoSample, LabelSelectActorState},
        {MessageCode::C002, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelLine2},
        {MessageCode::C031, LabelConfigConversionAborted, NoSample, None},
        {"", LabelColorConfigurationNumber, NoSample, LabelNotValid},
        {"", LabelLine3, NoSample, LabelColorConfigurationNumber},
        {"", LabelLine3, NoSample, LabelExtractSkintoneState},
        {"", LabelLine3, NoSample, LabelExtractHaircolorState},
        {"", LabelLine3, NoSample, LabelExtractBrowcolorState},
        {"", LabelLine3, NoSample, LabelExtractBeardcolorState},
        {"", LabelLine3, NoSample, LabelExtractEyecolorState},
        {"", LabelLine4, NoSample, LabelInputState},
        {MessageCode::C004, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelLine4},
        {MessageCode::C005, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorNear, NoSample, LabelLine5},
        {"", LabelLine6, NoSample, LabelButtonAmountDetail},
        {MessageCode::C010, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorNear, NoSample, LabelButtonNumberDigit},
        {MessageCode::C011, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelButtonSection},
        {"", LabelLineSpace, 1, LabelButtonname},
        {"", LabelLineSpace, 2, LabelButtonmorph},
        {MessageCode::C012, LabelConfigConversionAborted, NoSample, LabelErrorNear},
        {"", LabelLineSpace, 3, LabelSliderAmountDetail},
        {MessageCode::C013, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorNear, NoSample, LabelSliderNumberDigit},
        {MessageCode::C014, LabelConfigConversionAborted, NoSample, None},
        {"", LabelErrorIn, NoSample, LabelSliderSection},
        {"", LabelLineSpace, 4, LabelSlidername},
        {"", LabelLineSpace, 5, LabelSlidermorph},
        {"", LabelLineSpace, 6, LabelSliderdivider},
        {MessageCode::C015, LabelConfigConversionAborted, NoSample, LabelErrorNear},
        {MessageCode::C100, LabelConfigConversionFaulty, NoSample, None},
    };
    static_assert(sizeof(Catalogue) / sizeof(Catalogue[0]) == 39);

    for (const Sentence& sentence : Catalogue) {
        const std::string_view second = sentence.second == None ? std::string_view() : label(plugin, sentence.second);
        if (sentence.sample != NoSample)
            logJoined(plugin, label(plugin, sentence.first), numberText(sentence.sample).view(), second);
        else
            logJoined(plugin, sentence.code, label(plugin, sentence.first), second);
    }
}
