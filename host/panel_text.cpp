#include "panel_text.h"

#include <algorithm>

namespace {

struct PanelWriter {
    std::string text;
    std::string indent;
    bool joinNext = false;  // the last widget asked for the next one on the same line

    void put(const std::string& item)
    {
        if (joinNext)
            text += " " + item;
        else
            text += (text.empty() ? "" : "\n") + indent + item;
        joinNext = false;
    }
    void section(const std::string& title, int depth)
    {
        indent.assign(static_cast<size_t>(depth) * 2, ' ');
        put(title);
        indent.assign(static_cast<size_t>(depth) * 2 + 2, ' ');
    }
};

std::string buttonText(const std::string& label) { return "[" + shownLabel(label) + "]"; }

}  // namespace

std::string renderPanel(const SimHost& host, int logLines)
{
    PanelWriter out;
    for (const Widget& widget : host.frameWidgets) {
        switch (widget.kind) {
        case WidgetKind::Separator:
            out.put("----");
            break;
        case WidgetKind::Text:
            out.put(widget.label);
            break;
        case WidgetKind::Button:
            out.put(buttonText(widget.label));
            break;
        case WidgetKind::ButtonRow: {
            std::string row;
            for (const std::string& label : widget.labels)
                row += (row.empty() ? "" : " ") + buttonText(label);
            out.put(row);
            break;
        }
        case WidgetKind::IntSlider:
            out.put(shownLabel(widget.label) + " <" + std::to_string(widget.value) + "> (" +
                    std::to_string(widget.minimum) + ".." + std::to_string(widget.maximum) + ")");
            break;
        case WidgetKind::InputText:
            out.put(shownLabel(widget.label) + ": [" + widget.text + "]");
            break;
        case WidgetKind::ShowLog: {
            const std::vector<std::string>& lines = pluginLog(host);
            const size_t first = lines.size() - std::min(lines.size(), static_cast<size_t>(std::max(logLines, 0)));
            out.put("| minilog, " + std::to_string(lines.size()) + " lines" + (first > 0 ? ", the last:" : ":"));
            for (size_t i = first; i < lines.size(); i++)
                out.put("| " + lines[i]);
            break;
        }
        case WidgetKind::SameLine:
            out.joinNext = true;
            break;
        case WidgetKind::BeginSplitA:
            out.section("== left pane ==", 0);
            break;
        case WidgetKind::NextSplitA:
            out.section("== right pane ==", 0);
            break;
        case WidgetKind::BeginSplitB:
            out.section("-- upper part --", 1);
            break;
        case WidgetKind::NextSplitB:
            out.section("-- lower part --", 1);
            break;
        case WidgetKind::EndSplitB:
            out.indent = "  ";
            break;
        case WidgetKind::EndSplitA:
            out.indent.clear();
            break;
        }
    }
    return out.text + "\n";
}
