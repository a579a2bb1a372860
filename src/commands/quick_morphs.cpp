#include "commands/quick_morphs.h"

#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"

void drawQuickMorphSection(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const int shown = shownButtonCount(plugin.controls);
    panel.quickMorphChoice = NoRowChoice;
    if (shown == 0)
        return;
    const HostDrawApi& draw = *panel.drawApi;
    drawPlainText(draw, labelText(plugin.labels, shown == 1 ? LabelQuickMorphCommand : LabelQuickMorphCommands));
    panel.quickMorphChoice = draw.buttonRow(plugin.controls.buttonCaptions.data(), static_cast<uint32_t>(shown));
    if (panel.quickMorphChoice >= 0 && panel.quickMorphChoice < shown)
        toggleQuickMorph(plugin, panel.quickMorphChoice + 1);
}

void toggleQuickMorph(Plugin& plugin, int buttonNumber)
{
    int32_t& state = plugin.values.currentValues.values[ValueIndex::FirstButton + buttonNumber - 1];
    // A state other than 0 or 1 can only come from a file; a press leaves it as it is.
    if (state == 0 || state == 1)
        state = 1 - state;
    sendButtonMorph(plugin, buttonNumber, state);
    saveActorValues(plugin);
}

void sendButtonMorph(Plugin& plugin, int buttonNumber, int32_t state)
{
    sendComposedCommand(plugin, CommandText::ApplyChargenMorph, plugin.controls.buttons[buttonNumber - 1].morph,
                        tableText(StateTexts, StateTextCount, state));
}
