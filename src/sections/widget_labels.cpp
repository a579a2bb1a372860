#include "sections/widget_labels.h"

#include <algorithm>
#include <charconv>

#include "qav/host_api.h"
#include "sections/color_rows.h"
#include "storage/actor_storage.h"
#include "storage/companion_table.h"

namespace qav {

namespace {

constexpr int OutsideRow = -1;

// A label as the host reads it: up to its first NUL, which a file's line may hold.
std::string_view hostText(const std::string& label) { return std::string_view(label.c_str()); }

TakenId takenId(int row, std::string_view id) { return TakenId{row, id, std::hash<std::string_view>{}(id)}; }

size_t firstSlot(const std::vector<uint16_t>& slots, const TakenId& id)
{
    return (id.hash ^ static_cast<size_t>(id.row) * 0x9e3779b97f4a7c15ull) & (slots.size() - 1);
}

bool isTaken(const WidgetLabels& widgets, const TakenId& wanted)
{
    const std::vector<uint16_t>& slots = widgets.takenSlots;
    if (slots.empty())
        return false;
    const size_t mask = slots.size() - 1;
    for (size_t slot = firstSlot(slots, wanted); slots[slot] != 0; slot = (slot + 1) & mask) {
        const TakenId& item = widgets.taken[slots[slot] - 1u];
        if (item.hash == wanted.hash && item.row == wanted.row && item.id == wanted.id)
            return true;
    }
    return false;
}

void indexTaken(std::vector<uint16_t>& slots, const TakenId& id, size_t index)
{
    const size_t mask = slots.size() - 1;
    size_t slot = firstSlot(slots, id);
    while (slots[slot] != 0)
        slot = (slot + 1) & mask;
    slots[slot] = static_cast<uint16_t>(index + 1);
}

// Takes an ID. The index stays at most half full; it grows by doubling, and a rebuild
// keeps its room, so a warm rebuild allocates nothing.
void take(WidgetLabels& widgets, const TakenId& id)
{
    widgets.taken.push_back(id);
    std::vector<uint16_t>& slots = widgets.takenSlots;
    if (widgets.taken.size() * 2 <= slots.size()) {
        indexTaken(slots, id, widgets.taken.size() - 1);
        return;
    }
    slots.assign(std::max<size_t>(256, slots.size() * 2), 0);
    for (size_t i = 0; i < widgets.taken.size(); i++)
        indexTaken(slots, widgets.taken[i], i);
}

void clearTaken(WidgetLabels& widgets)
{
    widgets.taken.clear();
    std::fill(widgets.takenSlots.begin(), widgets.takenSlots.end(), uint16_t{0});
}

// Writes `label`, "##" and the tag, then the tag's number if it has one, then " N" for
// the N-th try, counted from 2. A label that ends in '#' gets a blank before the "##":
// joined, its '#' and the "##" would make "###", and the host would show the label
// without that '#'.
void tagLabel(std::string& candidate, const std::string& label, const WindowWidget& widget, int attempt)
{
    char digits[16];
    candidate.assign(hostText(label));
    if (!candidate.empty() && candidate.back() == '#')
        candidate.push_back(' ');
    candidate.append("##").append(widget.tag);
    for (const int number : {widget.tagNumber, attempt}) {
        if (number <= 0)
            continue;
        candidate.append(" ").append(digits, std::to_chars(digits, digits + sizeof(digits), number).ptr);
    }
}

// The first widget with an ID keeps its label. Every later widget with that ID gets
// "##" and its tag appended, and so does a widget outside a row with an empty ID. Where
// even the tagged label is taken, a number follows the tag. The window's fixed IDs are
// in `taken` already. All kept IDs are taken before any tag is given, so a tag never
// takes the ID of a label that was unique.
void makeIdsUnique(WidgetLabels& widgets)
{
    widgets.renamed.clear();
    for (WindowWidget& widget : widgets.window) {
        const TakenId claim = takenId(widget.row, idPartOfLabel(hostText(*widget.label)));
        if ((claim.id.empty() && widget.row == OutsideRow) || isTaken(widgets, claim))
            widgets.renamed.push_back(&widget);
        else
            take(widgets, claim);
    }
    for (WindowWidget* widget : widgets.renamed) {
        std::string& candidate = widgets.candidate;
        tagLabel(candidate, *widget->label, *widget, 0);
        for (int attempt = 2; isTaken(widgets, takenId(widget->row, idPartOfLabel(candidate))); attempt++)
            tagLabel(candidate, *widget->label, *widget, attempt);
        *widget->label = candidate;
        take(widgets, takenId(widget->row, idPartOfLabel(*widget->label)));
    }
    widgets.window.clear();
    clearTaken(widgets);
}

void addLabel(WidgetLabels& widgets, LabelId id, int row)
{
    widgets.window.push_back(WindowWidget{&widgets.labels.entries[id], row, DefaultLabelTexts[id], 0});
}

}  // namespace

void buildWidgetLabels(WidgetLabels& widgets, const LabelTable& labels, ControlTable& controls)
{
    widgets.labels = labels;
    widgets.window.clear();
    clearTaken(widgets);

    // The panel's own window: the controls row above the two companion rows. The
    // companions' fixed names differ at each button index, so they are taken first. The
    // controls row's captions go by their index with the companions shown; without the
    // companions, the controls row is the window's only row.
    for (int i = 0; i < CompanionCount; i++)
        take(widgets, takenId(i < FirstRowCompanions ? i : i - FirstRowCompanions, CompanionTable[i].name));
    addLabel(widgets, LabelPauseGame, 0);
    addLabel(widgets, LabelSelectPlayer, 1);
    addLabel(widgets, LabelSelectActor, 2);
    addLabel(widgets, LabelResetAllMorphs, 3);
    makeIdsUnique(widgets);

    // The split's first part: the colour rows' fixed buttons, their sliders, and all
    // hundred of the configuration's sliders, whatever the amount shows. The quick-morph
    // row is the part's only row, so its buttons never meet another ID.
    for (const ColorRowDef& row : ColorRows) {
        take(widgets, takenId(OutsideRow, idPartOfLabel(row.minusLabel)));
        take(widgets, takenId(OutsideRow, idPartOfLabel(row.plusLabel)));
        addLabel(widgets, row.sliderLabel, OutsideRow);
    }
    for (int i = 0; i < SliderCount; i++) {
        widgets.sliders[i] = controls.sliders[i].name;
        widgets.window.push_back(WindowWidget{&widgets.sliders[i], OutsideRow, "slider", i + 1});
    }
    makeIdsUnique(widgets);
    for (int i = 0; i < SliderCount; i++)
        controls.sliderCaptions[i] = widgets.sliders[i].c_str();

    // The inner split's first part holds only the box under the minilog, which shows one
    // of its three captions.
    for (LabelId caption : {LabelInput, LabelButtonAmountEditor, LabelSliderAmountEditor}) {
        addLabel(widgets, caption, OutsideRow);
        makeIdsUnique(widgets);
    }

    // Its second part: the "Safe" row above the "Load" row.
    for (int i = 0; i < PresetSlotCount; i++)
        addLabel(widgets, static_cast<LabelId>(LabelSave1 + i), i);
    for (int i = 0; i < PresetSlotCount; i++)
        addLabel(widgets, static_cast<LabelId>(LabelLoad1 + i), i);
    makeIdsUnique(widgets);
}

}  // namespace qav
