#include "sections/minilog_input.h"

#include <cstring>
#include <string_view>

#include "base/integers.h"
#include "config/config_reader.h"
#include "qav/host_api.h"

namespace qav {

namespace {

void requestNewStartup(PanelState& panel, ConfigBuffer& config)
{
    emptyConfigLines(config);
    panel.configConverted = false;
}

void requestConvertDetails(PanelState& panel, ConfigBuffer&)
{
    panel.showConvert = true;
    panel.configConverted = false;
}

void editButtonAmount(PanelState& panel, ConfigBuffer&) { panel.amountInputMode = AmountInputMode::ButtonAmount; }
void editSliderAmount(PanelState& panel, ConfigBuffer&) { panel.amountInputMode = AmountInputMode::SliderAmount; }

// A keyword sets one of the panel's switches or one of its requests to a value, or runs an action.
struct Keyword {
    const char* text;
    bool PanelSwitches::*switchFlag;
    bool PanelState::*requestFlag;
    bool value;
    void (*act)(PanelState& panel, ConfigBuffer& config);
};

// A typed text is compared with these in this order, whole, exactly and with case; the
// first match acts. The colour rows' keywords ("SkintoneOff", "SkintoneOn", ...) come
// from ColorRows.
const Keyword Keywords[] = {
    {"initial", nullptr, nullptr, false, requestNewStartup},
    {"closeIn", &PanelSwitches::showInput, nullptr, false, nullptr},
    {"showConvert", nullptr, nullptr, false, requestConvertDetails},
    {"companionOff", &PanelSwitches::showCompanions, nullptr, false, nullptr},
    {"companionOn", &PanelSwitches::showCompanions, nullptr, true, nullptr},
    {"buttonAmount", nullptr, nullptr, false, editButtonAmount},
    {"sliderAmount", nullptr, nullptr, false, editSliderAmount},
    {"loadLanguage", nullptr, &PanelState::languageLoaded, false, nullptr},
    {"configLength", nullptr, &PanelState::showConfigLength, true, nullptr},
    {"showSentences", nullptr, &PanelState::showSentences, true, nullptr},
};

std::string_view typedText(const PanelState& panel)
{
    return std::string_view(panel.inputBuffer, strnlen(panel.inputBuffer, sizeof(panel.inputBuffer)));
}

}  // namespace

void actOnInputLine(PanelState& panel, Appearance& appearance, ConfigBuffer& config)
{
    const std::string_view text = typedText(panel);
    for (const Keyword& keyword : Keywords) {
        if (text != keyword.text)
            continue;
        if (keyword.switchFlag != nullptr)
            panel.switches.*keyword.switchFlag = keyword.value;
        else if (keyword.requestFlag != nullptr)
            panel.*keyword.requestFlag = keyword.value;
        else
            keyword.act(panel, config);
        return;
    }
    int row = 0;
    bool shown = false;
    if (readColorRowKeyword(text, row, shown)) {
        panel.switches.showColorRow[row] = shown;
        return;
    }
    // Any other text, the empty one included, runs as typed. The host gets a kept copy,
    // since the box's buffer changes with the next keystroke.
    sendCommandUnlogged(appearance.commands, appearance.log, text);
    logText(appearance.log, keepCommandLine(appearance.commands, text));
}

void actOnAmountEditor(PanelState& panel, Appearance& appearance)
{
    const std::string_view text = typedText(panel);
    if (text == "x") {
        panel.amountInputMode = AmountInputMode::InputLine;
        return;
    }
    const bool buttons = panel.amountInputMode == AmountInputMode::ButtonAmount;
    int32_t number = 0;
    // Text that is no number, or a negative one, leaves the amount as it was.
    if (!parseLeadingInteger(text, number) || number < 0)
        return;
    if (number > (buttons ? ButtonCount : SliderCount)) {
        logLabel(appearance.log, LabelNumberTooHigh);
        return;
    }
    ControlTable& controls = appearance.controls;
    (buttons ? controls.buttonAmount : controls.sliderAmount) = number;
}

int32_t drawMinilogSection(const SectionView& view)
{
    PanelState& panel = view.panel;
    const HostDrawApi& draw = *panel.drawApi;
    const MessageLog& log = view.appearance.log;
    // The host's flag scrolls the view to its end. It is set only for lines appended since
    // the last frame that set it, so that a view scrolled back stays where the player put
    // it. The first frame that shows the log must not set it. The start-up lines come in
    // that frame, so the next one scrolls to them.
    const uint32_t appended = log.linesAppended;
    const bool scrollToEnd = panel.logShown && appended != panel.logLinesAtLastScroll;
    draw.showLog(log.handle, scrollToEnd);
    panel.logShown = true;
    if (scrollToEnd)
        panel.logLinesAtLastScroll = appended;
    if (!panel.switches.showInput)
        return NothingPressed;

    LabelId caption;
    switch (panel.amountInputMode) {
    case AmountInputMode::InputLine:
        caption = LabelInput;
        break;
    case AmountInputMode::ButtonAmount:
        caption = LabelButtonAmountEditor;
        break;
    case AmountInputMode::SliderAmount:
        caption = LabelSliderAmountEditor;
        break;
    default:
        return NothingPressed;
    }
    const bool confirmed = draw.inputText(labelText(view.labels, caption), panel.inputBuffer, InputBufferSize, true);
    panel.inputBuffer[InputBufferSize - 1] = '\0';  // whatever the host did, the text ends inside the buffer
    if (!confirmed)
        return NothingPressed;
    if (panel.amountInputMode == AmountInputMode::InputLine)
        actOnInputLine(panel, view.appearance, view.config);
    else
        actOnAmountEditor(panel, view.appearance);
    return 0;
}

// The box shows one of its three captions at a time, so each meets only the part's other IDs.
void declareMinilogSectionWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (LabelId caption : {LabelInput, LabelButtonAmountEditor, LabelSliderAmountEditor}) {
        declareLabel(widgets, caption, OutsideRow);
        closeIdScope(widgets);
    }
}

}  // namespace qav
