#include "commands/slider_morphs.h"

#include "commands/color_rows.h"
#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "commands/quick_morphs.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"

// Apart from drawSlider, so that the path every slider takes in every frame stays short.
[[gnu::noinline]] static void changeSlider(Plugin& plugin, int sliderNumber, int32_t position)
{
    const int32_t held = clampIndex(position, 0, plugin.controls.sliderTops[sliderNumber - 1]);
    plugin.values.currentValues.values[ValueIndex::FirstSlider + sliderNumber - 1] = held;
    sendSliderMorph(plugin, sliderNumber, held);
    markValuesChanged(plugin);
}

// Static, so that it is inlined into the section's loop.
static void drawSlider(Plugin& plugin, int sliderNumber)
{
    const HostDrawApi& draw = *plugin.panel.drawApi;
    const int32_t top = plugin.controls.sliderTops[sliderNumber - 1];
    // A stored position outside the slider (from a hand-edited file) shows at the nearer end.
    int32_t shown = clampIndex(plugin.values.currentValues.values[ValueIndex::FirstSlider + sliderNumber - 1], 0, top);
    if (draw.intSlider(plugin.controls.sliderCaptions[sliderNumber - 1], &shown, 0, top))
        changeSlider(plugin, sliderNumber, shown);
    draw.separator();
}

void drawSliderSection(Plugin& plugin)
{
    const int shown = shownSliderCount(plugin.controls);
    if (shown == 0)
        return;
    drawPlainText(*plugin.panel.drawApi, labelText(plugin.labels, shown == 1 ? LabelSliderMorphCommand : LabelSliderMorphCommands));
    for (int i = 1; i <= shown; i++)
        drawSlider(plugin, i);
}

void sendSliderMorph(Plugin& plugin, int sliderNumber, int32_t position)
{
    const int32_t held = clampIndex(position, 0, plugin.controls.sliderTops[sliderNumber - 1]);
    sendComposedCommand(plugin, CommandText::ApplyChargenMorph, plugin.controls.sliders[sliderNumber - 1].morph,
                        TenthTexts[held / 10]);
}

void applyAllValues(Plugin& plugin)
{
    const ValueRecord& current = plugin.values.currentValues;
    for (int n = 1; n <= shownButtonCount(plugin.controls); n++)
        sendButtonMorph(plugin, n, current.values[ValueIndex::FirstButton + n - 1]);
    for (int i = 1; i <= shownSliderCount(plugin.controls); i++)
        sendSliderMorph(plugin, i, current.values[ValueIndex::FirstSlider + i - 1]);
    // Whatever the rows show; the skin tone may reach the end of its table, one past the row's top.
    for (const ColorRowDef& row : ColorRows)
        sendColorLine(plugin, row, current.values[row.valueIndex]);
}

void resetAllMorphs(Plugin& plugin)
{
    for (int n = 1; n <= shownButtonCount(plugin.controls); n++)
        sendButtonMorph(plugin, n, 0);
    for (int i = 1; i <= shownSliderCount(plugin.controls); i++)
        sendSliderMorph(plugin, i, 0);
    for (int i = 0; i < SliderCount; i++)
        plugin.values.currentValues.values[ValueIndex::FirstSlider + i] = 0;
}
