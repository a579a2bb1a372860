#include "panel/widget_labels.h"

#include <vector>

#include "commands/color_rows.h"
#include "storage/actor_storage.h"
#include "storage/companion_table.h"

namespace {

constexpr int OutsideRow = -1;

// One widget of a window: where its label lives, its button index in a row, and the
// tag its label gets when it needs one.
struct WindowWidget {
    std::string* label;
    int row;
    std::string tag;
};

struct TakenId {
    int row;
    std::string id;
};

bool isTaken(const std::vector<TakenId>& taken, int row, std::string_view id)
{
    for (const TakenId& item : taken)
        if (item.row == row && item.id == id)
            return true;
    return false;
}

// The first widget with an ID keeps its label; every later one with that ID, and one
// outside a row with an empty ID, gets "##" and its tag, and a number after the tag
// where even that is taken. All kept IDs are taken before any tag is given, so a tag
// never takes the ID of a label that was unique.
void makeIdsUnique(std::vector<WindowWidget>& widgets, std::vector<TakenId> taken)
{
    std::vector<WindowWidget*> renamed;
    for (WindowWidget& widget : widgets) {
        const std::string_view id = widgetIdPart(*widget.label);
        if ((id.empty() && widget.row == OutsideRow) || isTaken(taken, widget.row, id))
            renamed.push_back(&widget);
        else
            taken.push_back(TakenId{widget.row, std::string(id)});
    }
    for (WindowWidget* widget : renamed) {
        const std::string base = *widget->label + "##" + widget->tag;
        std::string label = base;
        for (int number = 2; isTaken(taken, widget->row, widgetIdPart(label)); number++)
            label = base + " " + std::to_string(number);
        taken.push_back(TakenId{widget->row, std::string(widgetIdPart(label))});
        *widget->label = label;
    }
}

WindowWidget labelWidget(WidgetLabels& widgets, LabelId id, int row)
{
    return WindowWidget{&widgets.labels.entries[id], row, DefaultLabelTexts[id]};
}

}  // namespace

std::string_view widgetIdPart(std::string_view label)
{
    const size_t mark = label.find("###");
    return mark == std::string_view::npos ? label : label.substr(mark);
}

void buildWidgetLabels(WidgetLabels& widgets, const LabelTable& labels, ControlTable& controls)
{
    widgets.labels = labels;

    // The panel's own window: the controls row above the two companion rows, whose fixed
    // names are all different at each button index. The row's captions with its
    // companions, by index; without them it is the window's only row.
    std::vector<TakenId> companions;
    for (int i = 0; i < CompanionCount; i++)
        companions.push_back(TakenId{i < FirstRowCompanions ? i : i - FirstRowCompanions, CompanionTable[i].name});
    std::vector<WindowWidget> window = {
        labelWidget(widgets, LabelPauseGame, 0), labelWidget(widgets, LabelSelectPlayer, 1),
        labelWidget(widgets, LabelSelectActor, 2), labelWidget(widgets, LabelResetAllMorphs, 3)};
    makeIdsUnique(window, companions);

    // The split's first part: the colour rows' fixed buttons, their sliders and the
    // configuration's sliders (all hundred, whichever the amount shows). The quick-morph
    // row is the part's only row, so its buttons never meet another ID.
    std::vector<TakenId> colorButtons;
    for (const ColorRowDef& row : ColorRows) {
        colorButtons.push_back(TakenId{OutsideRow, std::string(widgetIdPart(row.minusLabel))});
        colorButtons.push_back(TakenId{OutsideRow, std::string(widgetIdPart(row.plusLabel))});
    }
    window.clear();
    for (const ColorRowDef& row : ColorRows)
        window.push_back(labelWidget(widgets, row.sliderLabel, OutsideRow));
    for (int i = 0; i < SliderCount; i++) {
        widgets.sliders[i] = controls.sliders[i].name;
        window.push_back(WindowWidget{&widgets.sliders[i], OutsideRow, "slider " + std::to_string(i + 1)});
    }
    makeIdsUnique(window, colorButtons);
    for (int i = 0; i < SliderCount; i++)
        controls.sliderCaptions[i] = widgets.sliders[i].c_str();

    // The inner split's first part holds the box under the minilog alone, in one of its
    // three captions.
    for (LabelId caption : {LabelInput, LabelButtonAmountEditor, LabelSliderAmountEditor}) {
        window = {labelWidget(widgets, caption, OutsideRow)};
        makeIdsUnique(window, {});
    }

    // Its second part: the "Safe" row above the "Load" row.
    window.clear();
    for (int i = 0; i < PresetSlotCount; i++)
        window.push_back(labelWidget(widgets, static_cast<LabelId>(LabelSave1 + i), i));
    for (int i = 0; i < PresetSlotCount; i++)
        window.push_back(labelWidget(widgets, static_cast<LabelId>(LabelLoad1 + i), i));
    makeIdsUnique(window, {});
}
