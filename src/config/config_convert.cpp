#include "config/config_convert.h"

#include <string>

#include "config/config_layout.h"
#include "config/config_reader.h"
#include "config/control_table.h"
#include "config/conversion_report.h"
#include "base/integers.h"
#include "log/message_log.h"
#include "plugin/plugin.h"

namespace {

namespace Line = ConfigLine;

constexpr int32_t LowestColorConfiguration = 100000;
constexpr int32_t HighestColorConfiguration = 111111;

struct Conversion {
    Plugin& plugin;
    const std::string& line(int index) const { return plugin.config.configLines[index]; }
    bool faulty() const { return plugin.panel.conversionError != 0; }
    bool detail() const { return plugin.panel.showConvert; }
};

// A fault whose second line is made of two labels.
void reportFault(Conversion& c, const char* code, LabelId first, LabelId second)
{
    Plugin& plugin = c.plugin;
    logCoded(plugin, code, LabelConfigConversionAborted);
    logJoined(plugin, plugin.labels.entries[first], plugin.labels.entries[second]);
    plugin.panel.conversionError = 1;
}

// A fault in a button or slider block: "error near " on the code line, the morph below.
void reportBlockFault(Conversion& c, const char* code, const std::string& morph)
{
    Plugin& plugin = c.plugin;
    logJoined(plugin, code, plugin.labels.entries[LabelConfigConversionAborted], plugin.labels.entries[LabelErrorNear]);
    logText(plugin, morph.c_str());
    plugin.panel.conversionError = 1;
}

void requireEmpty(Conversion& c, int index, const char* code, LabelId first, LabelId second)
{
    if (!c.line(index).empty())
        reportFault(c, code, first, second);
}

// A switch line is exactly "0" or "1".
bool readSwitch(const std::string& text, bool& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

void convertName(Conversion& c)
{
    const std::string& text = c.line(Line::Name);
    if (text.empty()) {
        reportFault(c, MessageCode::C000, LabelErrorIn, LabelLine0);
        return;
    }
    c.plugin.config.configName = text;
    if (c.detail())
        logNameDetail(c.plugin);
}

void convertSelectActor(Conversion& c)
{
    if (!readSwitch(c.line(Line::SelectActor), c.plugin.panel.showCompanions)) {
        reportFault(c, MessageCode::C002, LabelErrorIn, LabelLine2);
        return;
    }
    if (c.detail())
        logSelectActorDetail(c.plugin);
}

void convertColorConfiguration(Conversion& c)
{
    PanelState& panel = c.plugin.panel;
    int32_t number = 0;
    if (!parseLeadingInteger(c.line(Line::ColorConfiguration), number)) {
        reportFault(c, MessageCode::C031, LabelColorConfigurationNumber, LabelNotValid);
        return;
    }
    panel.colorConfiguration = number;
    if (number < LowestColorConfiguration || number > HighestColorConfiguration) {
        reportFault(c, MessageCode::C031, LabelColorConfigurationNumber, LabelNotValid);
        return;
    }
    panel.showSkintone = (number / 10000) % 10 != 0;
    panel.showHaircolor = (number / 1000) % 10 != 0;
    panel.showBrowcolor = (number / 100) % 10 != 0;
    panel.showBeardcolor = (number / 10) % 10 != 0;
    panel.showEyecolor = number % 10 != 0;
    if (c.detail())
        logColorConfigurationDetail(c.plugin);
}

void convertInputState(Conversion& c)
{
    if (!readSwitch(c.line(Line::InputState), c.plugin.panel.showInput)) {
        reportFault(c, MessageCode::C004, LabelErrorIn, LabelLine4);
        return;
    }
    if (c.detail())
        logInputStateDetail(c.plugin);
}

// An amount or divider line that holds no number: a fault of its step, nothing stored.
// The message names the line the way the other faults of its section do.
bool readNumberLine(Conversion& c, int index, int32_t& value, const char* code, LabelId first, LabelId second)
{
    if (parseLeadingInteger(c.line(index), value))
        return true;
    reportFault(c, code, first, second);
    return false;
}

void convertButtonAmount(Conversion& c)
{
    if (!readNumberLine(c, Line::ButtonAmount, c.plugin.controls.buttonAmount, MessageCode::C010, LabelErrorNear,
                        LabelButtonNumberDigit))
        return;
    if (c.detail())
        logButtonAmountDetail(c.plugin);
}

void convertButtons(Conversion& c)
{
    for (int k = 0; k < ButtonCount; k++) {
        const int b = Line::FirstButton + Line::ButtonBlock * k;
        if (c.line(b).empty()) {
            reportFault(c, MessageCode::C011, LabelErrorIn, LabelButtonSection);
            return;
        }
        setButtonDef(c.plugin.controls, k, c.line(b), c.line(b + 1));
        if (c.detail())
            logButtonDetail(c.plugin, k, b);
        if (!c.line(b + 2).empty()) {
            reportBlockFault(c, MessageCode::C012, c.plugin.controls.buttons[k].morph);
            return;
        }
    }
}

void convertSliderAmount(Conversion& c)
{
    if (!readNumberLine(c, Line::SliderAmount, c.plugin.controls.sliderAmount, MessageCode::C013, LabelErrorNear,
                        LabelSliderNumberDigit))
        return;
    if (c.detail())
        logSliderAmountDetail(c.plugin);
}

void convertSliders(Conversion& c)
{
    ControlTable& table = c.plugin.controls;
    for (int k = 0; k < SliderCount; k++) {
        const int s = Line::FirstSlider + Line::SliderBlock * k;
        if (c.line(s).empty()) {
            reportFault(c, MessageCode::C014, LabelErrorIn, LabelSliderSection);
            return;
        }
        int32_t divider = table.sliders[k].divider;
        const bool dividerRead = parseLeadingInteger(c.line(s + 2), divider);
        setSliderDef(table, k, c.line(s), c.line(s + 1), divider);
        if (!dividerRead) {
            reportFault(c, MessageCode::C014, LabelErrorIn, LabelSliderSection);
            return;
        }
        if (c.detail())
            logSliderDetail(c.plugin, k, s);
        if (!c.line(s + 3).empty()) {
            reportBlockFault(c, MessageCode::C015, table.sliders[k].morph);
            return;
        }
    }
}

}  // namespace

void convertConfig(Plugin& plugin)
{
    Conversion c{plugin};
    convertName(c);
    requireEmpty(c, Line::AfterName, MessageCode::C001, LabelErrorIn, LabelLine1);
    if (!c.faulty())
        convertSelectActor(c);
    if (!c.faulty())
        convertColorConfiguration(c);
    if (!c.faulty())
        convertInputState(c);
    requireEmpty(c, Line::AfterSwitches, MessageCode::C005, LabelErrorNear, LabelLine5);
    if (!c.faulty())
        convertButtonAmount(c);
    requireEmpty(c, Line::AfterButtonAmount, MessageCode::C010, LabelErrorNear, LabelButtonNumberDigit);
    if (!c.faulty())
        convertButtons(c);
    if (!c.faulty())
        convertSliderAmount(c);
    requireEmpty(c, Line::AfterSliderAmount, MessageCode::C013, LabelErrorNear, LabelSliderNumberDigit);
    if (!c.faulty())
        convertSliders(c);

    if (c.faulty())
        logCoded(plugin, MessageCode::C100, LabelConfigConversionFaulty);
    else
        logLabel(plugin, LabelConfigConversionSuccessfully);
    plugin.panel.showConvert = false;
}

void logNameBanner(Plugin& plugin)
{
    static constexpr const char* Rule = "---------------------------";
    if (plugin.config.configName == "#-#")
        return;
    logText(plugin, " ");
    logText(plugin, Rule);
    logText(plugin, plugin.config.configName.c_str());
    logText(plugin, Rule);
    logText(plugin, " ");
}
