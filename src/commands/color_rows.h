// The colour rows of ColorRows: minus, plus and a slider over the colour's index.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/color_row_table.h"
#include "config/panel_switches.h"
#include "language/label_table.h"

struct HostDrawApi;

namespace qav {

void drawColorSection(const HostDrawApi& draw, const LabelTable& labels, const PanelSwitches& switches,
                      Appearance& appearance);
void drawColorRow(const HostDrawApi& draw, const LabelTable& labels, Appearance& appearance, const ColorRowDef& row);
// Sends the row's line for index `value`, held within the row's value texts.
void sendColorLine(Appearance& appearance, const ColorRowDef& row, int32_t value);

}  // namespace qav
