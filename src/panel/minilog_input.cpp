/*
 * Draws the log and the one-line box under it, and acts on a confirmed text according to
 * amountInputMode. On the input line, a keyword sets a flag or runs a small action, and other text
 * goes to the host as a command. Two keywords turn the box into an amount editor, which stays
 * until "x" is confirmed. Reloads and reports are only requested here, through flags that the
 * frame code reads.
 */
#include "panel/minilog_input.h"

#include <cstring>
#include <string_view>

#include "commands/command_runner.h"
#include "config/config_reader.h"
#include "base/integers.h"
#include "log/message_log.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"

namespace {

// With configConverted cleared, the next frame runs the whole start-up sequence again, this time
// from emptied configuration lines.
void requestNewStartup(Plugin& plugin)
{
    emptyConfigLines(plugin);
    plugin.panel.conversionError = 0;
    plugin.panel.configConverted = false;
}

// Repeats the start-up as well, but keeps the configuration lines and sets showConvert.
void requestConvertDetails(Plugin& plugin)
{
    plugin.panel.showConvert = true;
    plugin.panel.conversionError = 0;
    plugin.panel.configConverted = false;
}

void editButtonAmount(Plugin& plugin) { plugin.panel.amountInputMode = ButtonAmountMode; }
void editSliderAmount(Plugin& plugin) { plugin.panel.amountInputMode = SliderAmountMode; }

// A keyword either sets one flag of the panel to a value or runs an action.
struct Keyword {
    const char* text;
    // When this is null, act must be set, since actOnInputLine calls it unchecked; value is then
    // ignored.
    bool PanelState::*flag;
    bool value;
    void (*act)(Plugin& plugin);
};

// Compared whole, exactly and with case, in this order; the first match acts.
const Keyword Keywords[] = {
    {"initial", nullptr, false, requestNewStartup},
    {"closeIn", &PanelState::showInput, false, nullptr},
    {"showConvert", nullptr, false, requestConvertDetails},
    {"companionOff", &PanelState::showCompanions, false, nullptr},
    {"companionOn", &PanelState::showCompanions, true, nullptr},
    {"SkintoneOff", &PanelState::showSkintone, false, nullptr},
    {"SkintoneOn", &PanelState::showSkintone, true, nullptr},
    {"HaircolorOff", &PanelState::showHaircolor, false, nullptr},
    {"HaircolorOn", &PanelState::showHaircolor, true, nullptr},
    {"BrowcolorOff", &PanelState::showBrowcolor, false, nullptr},
    {"BrowcolorOn", &PanelState::showBrowcolor, true, nullptr},
    {"BeardcolorOff", &PanelState::showBeardcolor, false, nullptr},
    {"BeardcolorOn", &PanelState::showBeardcolor, true, nullptr},
    {"EyecolorOff", &PanelState::showEyecolor, false, nullptr},
    {"EyecolorOn", &PanelState::showEyecolor, true, nullptr},
    {"buttonAmount", nullptr, false, editButtonAmount},
    {"sliderAmount", nullptr, false, editSliderAmount},
    {"loadLanguage", &PanelState::languageLoaded, false, nullptr},
    {"configLength", &PanelState::showConfigLength, true, nullptr},
    {"showSentences", &PanelState::showSentences, true, nullptr},
};

// Both limits are inclusive: a button amount of 5 is accepted, 6 is refused.
constexpr int32_t MaximumButtonAmount = 5;
constexpr int32_t MaximumSliderAmount = 100;

std::string_view typedText(const PanelState& panel)
{
    // The length stops at the buffer's end even without a terminator. The view points into
    // inputBuffer, so it holds only until that changes.
    return std::string_view(panel.inputBuffer, strnlen(panel.inputBuffer, sizeof(panel.inputBuffer)));
}

}  // namespace

void actOnInputLine(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const std::string_view text = typedText(panel);
    for (const Keyword& keyword : Keywords) {
        if (text != keyword.text)
            continue;
        if (keyword.flag != nullptr)
            panel.*keyword.flag = keyword.value;
        else
            keyword.act(plugin);
        // Leaving here keeps a keyword from also being sent as a command.
        return;
    }
    // Any other text, the empty one included, runs as typed. The host gets a kept
    // copy, since the box's buffer changes with the next keystroke.
    sendCommandUnlogged(plugin, text);
    logText(plugin, keepCommandLine(plugin.commands, text));
}

void actOnAmountEditor(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const std::string_view text = typedText(panel);
    // Tested before the number is parsed; the amount stays as it was.
    if (text == "x") {
        panel.amountInputMode = InputLineMode;
        return;
    }
    const bool buttons = panel.amountInputMode == ButtonAmountMode;
    int32_t number = 0;
    // Text that is no number, or a negative one, leaves the amount as it was.
    if (!parseLeadingInteger(text, number) || number < 0)
        return;
    // Typing 6 is too high for the button amount but fits the slider amount. A refused number
    // changes nothing, and the editor stays open for another try.
    if (number > (buttons ? MaximumButtonAmount : MaximumSliderAmount)) {
        logLabel(plugin, LabelNumberToHigh);
        return;
    }
    (buttons ? plugin.controls.buttonAmount : plugin.controls.sliderAmount) = number;
}

void drawMinilogSection(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const HostDrawApi& draw = *panel.drawApi;
    drawPlainText(draw, labelText(plugin.labels, LabelMinilog));
    draw.beginSplitB(0.8f, 0.3f);
    // The host receives the flag as it stood before this draw, so the update must follow the call.
    draw.showLog(panel.logHandle, panel.logShown);
    panel.logShown = true;
    // While the box is hidden no text is handled, so "closeIn" cannot be undone by a keyword.
    if (!panel.showInput)
        return;

    LabelId caption;
    switch (panel.amountInputMode) {
    case InputLineMode:
        caption = LabelInput;
        break;
    case ButtonAmountMode:
        caption = LabelButtonAmountEditor;
        break;
    case SliderAmountMode:
        caption = LabelSliderAmountEditor;
        break;
    // An unknown mode draws no box; going on would use caption without a value.
    default:
        return;
    }
    const bool confirmed = draw.inputText(labelText(plugin.labels, caption), panel.inputBuffer, InputBufferSize, true);
    panel.inputBuffer[InputBufferSize - 1] = '\0';  // whatever the host did, the text ends inside the buffer
    if (!confirmed)
        return;
    if (panel.amountInputMode == InputLineMode)
        actOnInputLine(plugin);
    else
        actOnAmountEditor(plugin);
}
