#include "sections/quick_morphs.h"

#include "commands/command_texts.h"
#include "qav/host_api.h"

namespace qav {

int32_t drawQuickMorphSection(const SectionView& view)
{
    const HostDrawApi& draw = *view.panel.drawApi;
    const ControlTable& controls = view.appearance.controls;
    const int shown = shownButtonCount(controls);
    drawCountHeading(draw, view.labels, shown, LabelQuickMorphCommand, LabelQuickMorphCommands);
    if (shown == 0)
        return NothingPressed;
    const int32_t pressed = draw.buttonRow(controls.buttonCaptions.data(), static_cast<uint32_t>(shown));
    if (pressed < 0 || pressed >= shown)
        return NothingPressed;
    toggleQuickMorph(view.appearance, pressed + 1);
    return pressed;
}

void toggleQuickMorph(Appearance& appearance, int buttonNumber)
{
    int32_t& state = appearance.values.currentValues.values[ValueIndex::FirstButton + buttonNumber - 1];
    // A state other than 0 or 1 can only come from a file; a press leaves it as it is.
    if (state == 0 || state == 1)
        state = 1 - state;
    sendButtonMorph(appearance, buttonNumber, state);
    saveActorValues(appearance.values, appearance.log);
}

void sendButtonMorph(Appearance& appearance, int buttonNumber, int32_t state)
{
    sendComposedCommand(appearance.commands, appearance.log, CommandText::ApplyChargenMorph,
                        appearance.controls.buttons[buttonNumber - 1].morph,
                        tableText(StateTexts, StateTextCount, state));
}

}  // namespace qav
