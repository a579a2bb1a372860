// The labels the panel hands to the host's widgets. The host tells widgets apart by an
// ID: within one window (the panel's own, or one part of a split), the hash of the whole
// label, or of its part from the first "###" on, in the scope of the button's index for a
// button of a row. Two widgets with one ID act together, and an empty ID outside a row is
// an error. The labels come from the language file and the configuration, which may
// repeat a text or leave it empty: each gets "##" and a tag of its own appended where it
// would share an ID or have none, and reaches the host unchanged everywhere else.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/control_table.h"
#include "language/label_table.h"

namespace qav {

// One widget of a window: where its label lives, its button index in a row (-1 outside
// one), and the tag its label gets where it needs one.
struct WindowWidget {
    std::string* label;
    int row;
    const char* tag;
    int tagNumber;  // written after the tag when above 0: "slider 7"
};

struct TakenId {
    int row;
    std::string_view id;  // into a label that no longer changes, or a fixed text
    size_t hash;          // of the id: compared first, as most IDs differ
};

struct WidgetLabels {
    // The label table with its widget captions made unique IDs; the headings and other
    // drawn texts are the entries as they stand. The sections draw from it.
    LabelTable labels;
    // The slider captions; the control table's caption pointers refer to these.
    std::array<std::string, SliderCount> sliders;
    // Working room of a rebuild, kept so that a rebuild allocates nothing once warm.
    std::vector<WindowWidget> window;
    std::vector<WindowWidget*> renamed;
    std::vector<TakenId> taken;
    std::string candidate;
};

// The part of a label the host hashes into the widget's ID.
std::string_view widgetIdPart(std::string_view label);

// Rebuilds every widget label from the current texts, and points the control table's
// slider captions at them. Run whenever the language file or the configuration was read.
void buildWidgetLabels(WidgetLabels& widgets, const LabelTable& labels, ControlTable& controls);

}  // namespace qav
