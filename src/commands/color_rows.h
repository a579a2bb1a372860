// The five colour rows: minus, plus and a slider over the colour's index.
#pragma once

#include <cstdint>

#include "language/label_table.h"
#include "panel/panel_state.h"

struct Plugin;

struct ColorRowDef {
    bool PanelState::*showFlag;
    const char* minusLabel;
    const char* plusLabel;
    LabelId sliderLabel;
    int valueIndex;
    const char* prefix;
    const char* const* valueTexts;
    int32_t valueTextCount;
    int32_t topIndex;  // the row's own end; the skin tone row stops below its table's end
};

inline constexpr int ColorRowCount = 5;
extern const ColorRowDef ColorRows[ColorRowCount];

void drawColorSection(Plugin& plugin);
void drawColorRow(Plugin& plugin, const ColorRowDef& row);
// Sends the row's line for index `value`, held within the row's value texts.
void sendColorLine(Plugin& plugin, const ColorRowDef& row, int32_t value);
