#include "sections/minilog_input.h"

#include <cstring>
#include <string_view>

#include "base/integers.h"
#include "qav/host_api.h"

namespace qav {

// The box's caption in each of its modes; it shows one at a time.
struct InputCaption {
    AmountInputMode mode;
    LabelId caption;
};
static constexpr InputCaption InputCaptions[] = {
    {AmountInputMode::InputLine, LabelInput},
    {AmountInputMode::ButtonAmount, LabelButtonAmountEditor},
    {AmountInputMode::SliderAmount, LabelSliderAmountEditor},
};

std::string_view typedText(const PanelState& panel)
{
    return std::string_view(panel.inputBuffer, strnlen(panel.inputBuffer, sizeof(panel.inputBuffer)));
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

    const InputCaption* shown = nullptr;
    for (const InputCaption& row : InputCaptions)
        if (row.mode == panel.amountInputMode)
            shown = &row;
    if (shown == nullptr)
        return NothingPressed;
    const bool confirmed =
        draw.inputText(labelText(view.labels, shown->caption), panel.inputBuffer, InputBufferSize, true);
    panel.inputBuffer[InputBufferSize - 1] = '\0';  // whatever the host did, the text ends inside the buffer
    return confirmed ? 0 : NothingPressed;
}

// The box shows one of its captions at a time, so each meets only the part's other IDs.
void declareMinilogSectionWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (const InputCaption& row : InputCaptions) {
        declareLabel(widgets, row.caption, OutsideRow);
        closeIdScope(widgets);
    }
}

}  // namespace qav
