// The five colour rows: minus, plus and a slider over the colour's index.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/panel_switches.h"
#include "language/label_table.h"

struct HostDrawApi;

struct ColorRowDef {
    bool PanelSwitches::*showFlag;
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

void drawColorSection(const HostDrawApi& draw, const LabelTable& labels, const PanelSwitches& switches,
                      Appearance& appearance);
void drawColorRow(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance, const ColorRowDef& row);
// Sends the row's line for index `value`, held within the row's value texts.
void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value);
