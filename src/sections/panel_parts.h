// The panel as the host sees it: the parts that hold widget IDs of their own (the panel's
// window, and the parts of its splits that hold widgets), each with its sections in
// drawing order. The frame draws each part, opening the splits around them, and the ID
// pass has each section declare its widgets in the same order, so that the panel's
// structure is written once, here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "config/control_table.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"

namespace qav {

struct Section {
    int32_t (*draw)(const SectionView& view);
    // Hands the ID pass the widgets whose labels may repeat or be empty; null for a
    // section that draws none.
    void (*declareWidgets)(WidgetLabels& widgets, const ControlTable& controls);
};

enum PanelPart : int {
    WindowPart,      // the controls row and the companion rows, above the splits
    AppearancePart,  // the outer split's first part: colour rows, quick morphs, sliders
    MinilogPart,     // the inner split's first part: the log and the box under it
    PresetsPart,     // the inner split's second part
    PanelPartCount,
};

extern const std::array<std::span<const Section>, PanelPartCount> PanelParts;

// Draws the part's sections in order. Each acts on its own widgets. Returns what the
// part's last section that was used returned, or NothingPressed.
int32_t drawPanelPart(const SectionView& view, PanelPart part);

}  // namespace qav
