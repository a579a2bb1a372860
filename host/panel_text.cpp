#include "panel_text.h"

#include <algorithm>
#include <map>

#include "host_font.h"

namespace qav_sim {

namespace {

struct PanelWriter {
    std::string text;
    std::string indent;
    bool joinNext = false;             // the last widget asked for the next one on the same line
    std::vector<std::string> undrawn;  // each character the game's font lacks, once, as a sentence

    // The text as the game draws it: '?' for each character its font lacks.
    std::string drawn(std::string_view shown)
    {
        std::string out;
        size_t at = 0;
        for (const UndrawnCharacter& character : charactersOutsideHostFont(shown)) {
            const size_t place = static_cast<size_t>(character.text.data() - shown.data());
            out.append(shown.substr(at, place - at)).append("?");
            at = place + character.text.size();
            const std::string sentence = undrawnCharacterSentence(character);
            if (std::find(undrawn.begin(), undrawn.end(), sentence) == undrawn.end())
                undrawn.push_back(sentence);
        }
        return out.append(shown.substr(at));
    }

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

// A name as a script writes it: quoted where it begins with '#', which would start a comment.
std::string scriptName(const std::string& name) { return name.rfind('#', 0) == 0 ? "\"" + name + "\"" : name; }

// A widget's shown text as the game draws it, and the name beside it where that text alone
// does not pick it.
struct DrawnName {
    std::string drawn;
    std::string after;
};

DrawnName drawnName(PanelWriter& out, const NamedWidget& named)
{
    DrawnName shown{out.drawn(shownLabel(named.label)), ""};
    if (named.name != shown.drawn)
        shown.after = "(" + scriptName(named.name) + ")";
    return shown;
}

// The buttons and sliders of the frame with their names, taken in drawing order, and the
// first button of each kind of name that the notes after the panel explain.
struct PanelNames {
    std::vector<NamedWidget> buttons;
    std::vector<NamedWidget> sliders;
    size_t nextButton = 0;
    size_t nextSlider = 0;
    std::string firstWholeLabel;  // the first button named by its whole label
    std::string firstPlace;       // the first button named by its place among equal labels
};

std::string buttonText(PanelWriter& out, PanelNames& names)
{
    const NamedWidget& named = names.buttons.at(names.nextButton++);
    const DrawnName shown = drawnName(out, named);
    std::string& example = named.name == named.label ? names.firstWholeLabel : names.firstPlace;
    if (named.name != shownLabel(named.label) && example.empty())
        example = named.name;
    return "[" + shown.drawn + "]" + shown.after;
}

// The lines of the log view that were in view, after a line that says which they are.
void putLogView(PanelWriter& out, const RecordingHost& host, const Widget& widget)
{
    const std::vector<std::string>& lines = pluginLog(host);
    const size_t count = std::min(widget.logLineCount, lines.size());
    const size_t first = std::min(widget.firstLineInView, count);
    const size_t end = std::min(count, first + host.logViewLines);
    if (end - first == count)
        out.put("| (" + std::to_string(count) + " log lines)");
    else if (end == count)
        out.put("| (the last " + std::to_string(end - first) + " of " + std::to_string(count) +
                " log lines; 'log' prints them all)");
    else
        out.put("| (lines " + std::to_string(first + 1) + " to " + std::to_string(end) + " of " +
                std::to_string(count) + " in view; 'scroll' moves the view, 'log' prints them all)");
    for (size_t i = first; i < end; i++)
        out.put("| " + out.drawn(lines[i]));
}

// The title of each part of a split, at its depth: the parts of the inner split are indented.
struct SplitPartTitle {
    WidgetKind kind;
    const char* title;
    int depth;
};
constexpr SplitPartTitle SplitPartTitles[] = {
    {WidgetKind::BeginSplitA, "== left part ==", 0},
    {WidgetKind::NextSplitA, "== right part ==", 0},
    {WidgetKind::BeginSplitB, "-- upper part --", 1},
    {WidgetKind::NextSplitB, "-- lower part --", 1},
};

// The widgets that take no action: the panel's structure and its texts.
void putStructure(PanelWriter& out, const Widget& widget)
{
    for (const SplitPartTitle& part : SplitPartTitles)
        if (part.kind == widget.kind)
            return out.section(part.title, part.depth);
    switch (widget.kind) {
    case WidgetKind::Separator:
        out.put("----");
        break;
    case WidgetKind::Text:
        out.put(out.drawn(widget.label));
        break;
    case WidgetKind::SameLine:
        out.joinNext = true;
        break;
    case WidgetKind::EndSplitB:
        out.indent = "  ";
        break;
    case WidgetKind::EndSplitA:
        out.indent.clear();
        break;
    default:  // a part's title is put above, a widget that takes an action by what it takes
        break;
    }
}

// A widget that takes the user's action is put by the action it takes, so that a new kind
// of widget shows as the kind it acts like.
void putWidget(PanelWriter& out, PanelNames& names, const RecordingHost& host, const Widget& widget)
{
    if (takesAction(widget.kind, UserAction::Press) && widgetKindRow(widget.kind).labels == LabelsTaken::Row) {
        std::string row;
        for (size_t i = 0; i < widget.labels.size(); i++)
            row += (row.empty() ? "" : " ") + buttonText(out, names);
        out.put(row);
    } else if (takesAction(widget.kind, UserAction::Press)) {
        out.put(buttonText(out, names));
    } else if (takesAction(widget.kind, UserAction::Slide)) {
        const DrawnName shown = drawnName(out, names.sliders.at(names.nextSlider++));
        out.put(shown.drawn + shown.after + " = " + std::to_string(widget.value) + "  (" +
                std::to_string(widget.minimum) + ".." + std::to_string(widget.maximum) + ")");
    } else if (takesAction(widget.kind, UserAction::Type)) {
        out.put(out.drawn(shownLabel(widget.label)) + ": [" + out.drawn(widget.text) + "]");
    } else if (takesAction(widget.kind, UserAction::Scroll)) {
        putLogView(out, host, widget);
    } else {
        putStructure(out, widget);
    }
}

}  // namespace

bool splitPlace(const std::string& text, int& place, std::string& label)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 4 || text[0] == '0')
        return false;
    for (size_t i = 0; i < colon; i++)
        if (text[i] < '0' || text[i] > '9')
            return false;
    place = std::stoi(text.substr(0, colon));
    label = text.substr(colon + 1);
    return true;
}

std::vector<NamedWidget> nameWidgets(const RecordingHost& host, bool sliders)
{
    std::vector<NamedWidget> named;
    for (const Widget& widget : host.frameWidgets)
        forEachLabelTaking(widget, sliders ? UserAction::Slide : UserAction::Press, [&](const std::string& label) {
            named.push_back(NamedWidget{label, "", 0, &widget});
        });
    std::map<std::string, int> labels;
    std::map<std::string, int> shown;
    for (NamedWidget& item : named) {
        item.occurrence = labels[item.label]++;
        shown[shownLabel(item.label)]++;
    }
    for (NamedWidget& item : named) {
        const std::string text = shownLabel(item.label);
        if (!text.empty() && shown[text] == 1)
            item.name = text;
        else if (!item.label.empty() && labels[item.label] == 1)
            item.name = item.label;
        else
            item.name = std::to_string(item.occurrence + 1) + ":" + item.label;
    }
    return named;
}

std::string renderPanel(const RecordingHost& host)
{
    PanelWriter out;
    PanelNames names;
    names.buttons = nameWidgets(host, false);
    names.sliders = nameWidgets(host, true);
    for (const Widget& widget : host.frameWidgets)
        putWidget(out, names, host, widget);
    if (!names.firstWholeLabel.empty() || !names.firstPlace.empty())
        out.text += "\n";
    if (!names.firstWholeLabel.empty())
        out.text += "\n[" + shownLabel(names.firstWholeLabel) + "](" + scriptName(names.firstWholeLabel) +
                    "): a text that several buttons show, with the whole label that presses this one: press " +
                    scriptName(names.firstWholeLabel);
    if (!names.firstPlace.empty()) {
        int place = 0;
        std::string label;
        splitPlace(names.firstPlace, place, label);
        out.text += "\n[" + shownLabel(label) + "](" + names.firstPlace +
                    "): buttons with the very same label, told apart by " +
                    "their place among them in drawing order: press " + names.firstPlace + " presses number " +
                    std::to_string(place);
    }
    for (const std::string& fault : host.idFaults)
        out.text += "\nID fault: " + fault;
    for (const std::string& sentence : out.undrawn)
        out.text += "\nfont: " + sentence + ", as the panel above shows it";
    return out.text + "\n";
}

}  // namespace qav_sim
