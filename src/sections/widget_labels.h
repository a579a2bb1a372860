// The labels that the panel hands to the host's widgets. The host tells widgets apart by
// an ID, which counts within one window: the panel's own, or one part of a split. The ID
// is the hash of the whole label, or of its part from the first "###" on. A button of a
// row hashes it within the scope of its index in the row. Two widgets with the same ID
// act together, and an empty ID outside a row is an error. The labels come from the
// language file and the configuration, which may repeat a text or leave it empty. So a
// label that would share an ID, or have none, gets "##" and a tag of its own appended.
// Every other label reaches the host unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/control_table.h"
#include "language/label_table.h"

namespace qav {

// One widget of a window: where its label lives, its button index in a row (-1 outside
// a row), and the tag that its label gets if it needs one.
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
    // The label table, with its widget captions turned into unique IDs. The headings and
    // other drawn texts are the entries as they stand. The sections draw from this table.
    LabelTable labels;
    // The slider captions; the control table's caption pointers refer to these.
    std::array<std::string, SliderCount> sliders;
    // Scratch space of a rebuild, kept so that a rebuild allocates nothing once warm.
    std::vector<WindowWidget> window;
    std::vector<WindowWidget*> renamed;
    std::vector<TakenId> taken;
    // An open-addressing index into `taken` by hash, 0 for an empty slot: a window holds
    // over a hundred widgets, and each is checked against every ID taken before it.
    std::vector<uint16_t> takenSlots;
    std::string candidate;
};

// Rebuilds every widget label from the current texts, and points the control table's
// slider captions at them. Runs whenever the language file or the configuration was read.
// Each part of the panel that holds IDs of its own (sections/panel_parts.h) is one pass:
// its sections declare their widgets, and then the part's IDs are made unique.
void buildWidgetLabels(WidgetLabels& widgets, const LabelTable& labels, ControlTable& controls);

// What a section declares, beside its drawing code. `row` is the widget's button index in
// its row, or OutsideRow.
inline constexpr int OutsideRow = -1;
// A label that no text changes, such as a companion's name: its ID is taken as it stands.
void takeFixedId(WidgetLabels& widgets, int row, std::string_view label);
// One of the label table's widget captions, which gets a tag if its ID is taken or empty.
void declareLabel(WidgetLabels& widgets, LabelId id, int row);
// A caption from the configuration, kept in `label`, which gets `tag` and `tagNumber` if needed.
void declareCaption(WidgetLabels& widgets, std::string& label, int row, const char* tag, int tagNumber);
// Ends a part of the panel: every label declared since the last end gets its unique ID.
// A section whose widgets never show together (one box with three captions) ends one per widget.
void closeIdScope(WidgetLabels& widgets);

}  // namespace qav
