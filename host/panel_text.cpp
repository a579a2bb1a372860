#include "panel_text.h"

#include <algorithm>
#include <map>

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

// How many buttons of the frame show each text: a text shown more than once needs
// the whole label to be pressed.
std::map<std::string, int> countShownButtons(const SimHost& host)
{
    std::map<std::string, int> counts;
    for (const std::string& label : frameButtonLabels(host))
        counts[shownLabel(label)]++;
    return counts;
}

}  // namespace

std::string renderPanel(const SimHost& host, int logLines)
{
    PanelWriter out;
    const std::map<std::string, int> shownButtons = countShownButtons(host);
    std::string firstWholeLabel;  // the first button shown with its whole label, for the note below
    auto buttonText = [&](const std::string& label) {
        const std::string shown = shownLabel(label);
        if (shown == label || shownButtons.at(shown) < 2)
            return "[" + shown + "]";
        if (firstWholeLabel.empty())
            firstWholeLabel = label;
        return "[" + shown + "](" + label + ")";
    };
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
            out.put(shownLabel(widget.label) + " = " + std::to_string(widget.value) + "  (" +
                    std::to_string(widget.minimum) + ".." + std::to_string(widget.maximum) + ")");
            break;
        case WidgetKind::InputText:
            out.put(shownLabel(widget.label) + ": [" + widget.text + "]");
            break;
        case WidgetKind::ShowLog: {
            const std::vector<std::string>& lines = pluginLog(host);
            const size_t first = lines.size() - std::min(lines.size(), static_cast<size_t>(std::max(logLines, 0)));
            out.put(first > 0 ? "| (the last " + std::to_string(lines.size() - first) + " of " +
                                    std::to_string(lines.size()) + " log lines; 'log' prints them all)"
                              : "| (" + std::to_string(lines.size()) + " log lines)");
            for (size_t i = first; i < lines.size(); i++)
                out.put("| " + lines[i]);
            break;
        }
        case WidgetKind::SameLine:
            out.joinNext = true;
            break;
        case WidgetKind::BeginSplitA:
            out.section("== left part ==", 0);
            break;
        case WidgetKind::NextSplitA:
            out.section("== right part ==", 0);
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
    if (!firstWholeLabel.empty())
        out.text += "\n\n[" + shownLabel(firstWholeLabel) + "](" + firstWholeLabel +
                    "): a text that several buttons show, with the whole label that presses this one: press " +
                    firstWholeLabel;
    return out.text + "\n";
}
