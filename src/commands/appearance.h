// What the appearance commands act on: the controls that the configuration defines,
// the selected actor's values, the console, and the log that records what is sent.
// The sections and actions in the layers above take this one view instead of the
// whole plugin. The actions here send the actor's look to the game; the sections that
// draw the colour rows, quick morphs and sliders, and the hotkeys, call them.
#pragma once

#include <cstdint>

#include "commands/command_runner.h"
#include "config/color_row_table.h"
#include "config/control_table.h"
#include "log/message_log.h"
#include "storage/actor_storage.h"

namespace qav {

struct Appearance {
    ControlTable& controls;
    ValueStore& values;
    CommandRunner& commands;
    MessageLog& log;
};

// Sends the row's command for index `value`. An index outside the row's value texts
// sends the nearest end of them.
void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value);
// Switches a quick morph between 0 and 1, sends it and saves at once.
void toggleQuickMorph(Appearance& appearance, int buttonNumber);
void sendButtonMorph(Appearance& appearance, int buttonNumber, int32_t state);
void sendSliderMorph(Appearance& appearance, int sliderNumber, int32_t position);
// Sends every shown button and slider and every colour from the current values, so that
// the game shows the look the values hold. A colour is sent even when its row is hidden:
// the values hold one for every row.
void applyAllValues(Appearance& appearance);
// Sends 0 for every shown button and slider, sets their states and every slider's value
// to 0 and marks the values changed. The colours stay as they are.
void resetAllMorphs(Appearance& appearance);

}  // namespace qav
