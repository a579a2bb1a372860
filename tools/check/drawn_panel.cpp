/*
 * Draws the plugin's first frame on a recording host, then walks the recorded widgets and traces
 * each label pointer back to the table entry it points into. That entry gives the widget its text,
 * its report name and, for a button or slider the conversion took, its file line. The walk runs
 * inside the preview's callback, where the label tables are at hand, and copies what it finds into
 * the returned panel. Button rows are numbered as they are met, and that number also indexes the
 * row widths.
 */
#include "check/drawn_panel.h"

#include <memory>
#include <utility>

#include "check/line_roles.h"
#include "desktop_layout.h"
#include "plugin/panel_preview.h"
#include "recording_host.h"
#include "storage/companion_table.h"
#include "text/shown_text.h"

using namespace qav;
using namespace qav_sim;

namespace qav_config {

namespace {

enum class DrawnKind { RowButton, Button, Slider, InputBox };

// What the checker calls a widget with one label, by the user's action its kind takes.
DrawnKind drawnKind(WidgetKind kind)
{
    if (takesAction(kind, UserAction::Type))
        return DrawnKind::InputBox;
    // A kind that takes neither typing nor sliding counts as a button.
    return takesAction(kind, UserAction::Slide) ? DrawnKind::Slider : DrawnKind::Button;
}

// Names each drawn widget by the record its label pointer belongs to: one of the panel's own
// labels, a colour row's step button, a companion, or a button or slider of the file, whose
// line is known when the conversion took it.
struct PanelReader {
    const PreviewSources& sources;
    const ConversionResult& conversion;
    DrawnPanel& drawn;

    static std::string control(const char* kind, int k, int line)
    {
        const std::string name = kind + std::to_string(k + 1);
        return line >= 0 ? name + "'s name on line " + std::to_string(line + 1)
                         : name + " (its default name, kept after the fault)";
    }

    void ownLabel(DrawnKind kind, LabelId id, int row)
    {
        // The match was made on widgetLabels, but the text kept is the one in labels, which is
        // what labelsLookAlike later compares.
        const std::string& text = sources.labels.entries[id];
        const std::string shown = "\"" + visibleText(text) + "\"";
        std::string what;
        // The range test relies on the label ids from LabelSave1 to LabelLoad3 standing together
        // in the enum.
        if (kind == DrawnKind::RowButton)
            what =
                (id >= LabelSave1 && id <= LabelLoad3 ? "the presets' button " : "the controls row's button ") + shown;
        else if (kind == DrawnKind::InputBox)
            what = "the input box " + shown;
        for (const ColorRowDef& colorRow : ColorRows)
            if (colorRow.sliderLabel == id)
                what = "the " + std::string(colorRow.reportName) + " row's slider " + shown;
        drawn.widgets.push_back({text, row, -1, what.empty() ? "the widget " + shown : what, id});
    }

    // Compares addresses, not characters, so two widgets with equal texts still resolve to their
    // own records. The first table that holds the pointer wins.
    void add(DrawnKind kind, const char* label, int row)
    {
        for (int id = 0; id < LabelCount; id++)
            if (label == sources.widgetLabels.entries[id].c_str())
                return ownLabel(kind, static_cast<LabelId>(id), row);
        for (const ColorRowDef& colorRow : ColorRows)
            for (const auto& [step, stepLabel] :
                 {std::pair{"-", colorRow.minusLabel}, std::pair{"+", colorRow.plusLabel}})
                if (label == stepLabel) {
                    std::string what = "the " + std::string(colorRow.reportName) + " row's ";
                    what.append("\"").append(step).append("\" button (\"").append(stepLabel).append("\")");
                    drawn.widgets.push_back({stepLabel, -1, -1, what});
                    return;
                }
        for (const Companion& companion : CompanionTable)
            if (label == companion.name) {
                drawn.widgets.push_back(
                    {companion.name, row, -1, "the companion button \"" + visibleText(companion.name) + "\""});
                return;
            }
        const ControlTable& table = sources.controls;
        for (int k = 0; k < ButtonCount; k++)
            if (label == table.buttonCaptions[k]) {
                // With three buttons taken, k 0 to 2 get a line and k 3 gets -1; the index is
                // recorded either way, so later passes must test it against buttonsTaken again.
                const int line = k < conversion.buttonsTaken ? buttonNameLine(k) : -1;
                drawn.widgets.push_back({table.buttons[k].name, row, line, control("button ", k, line)});
                drawn.controls.buttons.push_back(k);
                return;
            }
        for (int k = 0; k < SliderCount; k++)
            if (label == table.sliderCaptions[k]) {
                const int line = k < slidersNamed(conversion) ? sliderNameLine(k) : -1;
                drawn.widgets.push_back({table.sliders[k].name, row, line, control("slider ", k, line)});
                drawn.controls.sliders.push_back(k);
                return;
            }
        // A label found in no table is still listed, under its own text and without a line.
        drawn.widgets.push_back({label, row, -1, "the widget \"" + visibleText(label) + "\""});
    }
};

}  // namespace

// With two sliders taken and a divider fault, the result is 3, so the slider at index 2 still gets
// its name line.
int slidersNamed(const ConversionResult& conversion)
{
    for (int i = 0; i < conversion.faultCount; i++)
        if (conversion.faults[i].expected == LineContent::Divider)
            return conversion.slidersTaken + 1;
    return conversion.slidersTaken;
}

// names what it drew.
DrawnPanel recordFirstFrame(const std::string& path, const std::string& languagePath,
                            const ConversionResult& conversion)
{
    DrawnPanel drawn;
    auto host = std::make_unique<RecordingHost>();
    bindRecordingHost(*host);
    previewPanel(path.c_str(), languagePath.empty() ? nullptr : languagePath.c_str(), host->api,
                 [&](const PreviewSources& sources) {
                     // The frame must be drawn before frameWidgets and the row widths are read.
                     drawFrame(*host);
                     PanelReader reader{sources, conversion, drawn};
                     int rows = 0;
                     for (const Widget& widget : host->frameWidgets) {
                         const LabelsTaken labels = widgetKindRow(widget.kind).labels;
                         if (labels == LabelsTaken::Row) {
                             for (const char* label : widget.labelPointers)
                                 reader.add(DrawnKind::RowButton, label, rows);
                             // Advances once per row widget, so its buttons share one number;
                             // desktopButtonRows must list the rows in this same order for
                             // rowWidths to match.
                             rows++;
                         } else if (labels == LabelsTaken::One) {
                             reader.add(drawnKind(widget.kind), widget.labelPointer, -1);
                         }
                     }
                     for (const ButtonRowRoom& row : desktopButtonRows(*host))
                         drawn.rowWidths.push_back({row.needed, row.room});
                 });
    return drawn;
}

}  // namespace qav_config
