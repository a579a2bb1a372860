#include "commands/appearance.h"

#include "commands/command_texts.h"

namespace qav {

void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value)
{
    sendComposedCommand(appearance.commands, appearance.log, row.commandText,
                        tableText(row.valueTexts, row.valueTextCount, value));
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

void sendSliderMorph(Appearance& appearance, int sliderNumber, int32_t position)
{
    const ControlTable& controls = appearance.controls;
    const int32_t held = clampIndex(position, 0, controls.sliderTops[sliderNumber - 1]);
    sendComposedCommand(appearance.commands, appearance.log, CommandText::ApplyChargenMorph,
                        controls.sliders[sliderNumber - 1].morph, TenthTexts[held / 10]);
}

void applyAllValues(Appearance& appearance)
{
    const ValueRecord& current = appearance.values.currentValues;
    for (int n = 1; n <= shownButtonCount(appearance.controls); n++)
        sendButtonMorph(appearance, n, current.values[ValueIndex::FirstButton + n - 1]);
    for (int i = 1; i <= shownSliderCount(appearance.controls); i++)
        sendSliderMorph(appearance, i, current.values[ValueIndex::FirstSlider + i - 1]);
    // Every colour is sent, whether its row is shown or not. The skin tone may send the
    // last entry of its table, one past the top that its row reaches.
    for (const ColorRowDef& row : ColorRows)
        sendColorLine(appearance, row, current.values[row.valueIndex]);
}

void resetAllMorphs(Appearance& appearance)
{
    ValueRecord& current = appearance.values.currentValues;
    for (int n = 1; n <= shownButtonCount(appearance.controls); n++) {
        current.values[ValueIndex::FirstButton + n - 1] = 0;
        sendButtonMorph(appearance, n, 0);
    }
    for (int i = 1; i <= shownSliderCount(appearance.controls); i++)
        sendSliderMorph(appearance, i, 0);
    for (int i = 0; i < SliderCount; i++)
        current.values[ValueIndex::FirstSlider + i] = 0;
    // The stored values now match what was sent. They are saved like any other change,
    // and they no longer match a loaded preset. The look keeps no number of a morph
    // that the configuration lacks.
    markValuesChanged(appearance.values);
    appearance.values.lookKept.entries.clear();
    appearance.values.lookKeptPending = true;
}

}  // namespace qav
