/*
 * Shows the configured buttons as one row and, on a press, flips the button's stored state, sends
 * the matching morph command and saves the actor's values. Buttons are numbered from 1, while the
 * tables behind them count from 0.
 */
#include "commands/quick_morphs.h"

#include "commands/command_texts.h"
#include "qav/host_api.h"

namespace qav {

void drawQuickMorphSection(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance,
                           int32_t& choice)
{
    const ControlTable& controls = appearance.controls;
    const int shown = shownButtonCount(controls);
    // Set before the early return, so that a frame without buttons does not leave an old result in
    // it.
    choice = NoRowChoice;
    drawCountHeading(draw, labels, shown, LabelQuickMorphCommand, LabelQuickMorphCommands);
    if (shown == 0)
        return;
    choice = draw.buttonRow(controls.buttonCaptions.data(), static_cast<uint32_t>(shown));
    if (choice >= 0 && choice < shown)
        toggleQuickMorph(appearance, choice + 1);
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
    // A stored state of 7 is held to index 1 and sent as "1".
    sendComposedCommand(appearance.commands, appearance.log, CommandText::ApplyChargenMorph,
                        appearance.controls.buttons[buttonNumber - 1].morph, tableText(StateTexts, StateTextCount, state));
}

}  // namespace qav
