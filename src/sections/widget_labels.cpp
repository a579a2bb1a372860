#include "sections/widget_labels.h"

#include <algorithm>
#include <charconv>

#include "qav/host_api.h"
#include "sections/panel_parts.h"

namespace qav {

namespace {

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

}  // namespace

// The first widget with an ID keeps its label. Every later widget with that ID gets
// "##" and its tag appended, and so does a widget outside a row with an empty ID. Where
// even the tagged label is taken, a number follows the tag. The window's fixed IDs are
// in `taken` already. All kept IDs are taken before any tag is given, so a tag never
// takes the ID of a label that was unique.
void closeIdScope(WidgetLabels& widgets)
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

void takeFixedId(WidgetLabels& widgets, int row, std::string_view label)
{
    take(widgets, takenId(row, idPartOfLabel(label)));
}

void declareLabel(WidgetLabels& widgets, LabelId id, int row)
{
    widgets.window.push_back(WindowWidget{&widgets.labels.entries[id], row, DefaultLabelTexts[id], 0});
}

void declareCaption(WidgetLabels& widgets, std::string& label, int row, const char* tag, int tagNumber)
{
    widgets.window.push_back(WindowWidget{&label, row, tag, tagNumber});
}

void buildWidgetLabels(WidgetLabels& widgets, const LabelTable& labels, ControlTable& controls)
{
    widgets.labels = labels;
    widgets.window.clear();
    clearTaken(widgets);
    for (const std::span<const Section> part : PanelParts) {
        for (const Section& section : part)
            if (section.declareWidgets != nullptr)
                section.declareWidgets(widgets, controls);
        closeIdScope(widgets);
    }
    for (int i = 0; i < SliderCount; i++)
        controls.sliderCaptions[i] = widgets.sliders[i].c_str();
}

}  // namespace qav
