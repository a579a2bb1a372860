// The headless front end: one command a line, from a script or the prompt, played into
// the recording host around the plugin.
// Index of this file:
// - The help
// - Texts: lines printed, trimming, comments, quotes and numbers
// - Widgets by the text they show
// - The commands: frame, press, slide, drag, edit, scroll, type, hotkey, close, open, config
// - What the session watches: the lost change, the game's end, ID faults, new lines
// - One line of a script
#include "script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

#include "panel_text.h"
#include "utf8_paths.h"
#include "utf8_text.h"

namespace {

// The most of one line that qav-sim prints: every console line the host takes shows
// whole, and a huge one (a 50 MB line in a file, say) does not flood the terminal.
constexpr size_t LineShown = HostCommandLineLimit + 1;

}  // namespace

// The help spells the hotkeys' count out.
static_assert(HotkeyKeys == 6, "the help says six hotkeys");
// --- The help ---------------------------------------------------------------------------

const std::string ScriptHelp =
    "qav-sim plays the game's console overlay around the plugin: it draws the plugin's panel\n"
    "frame by frame, plays your clicks, slider moves, typing and hotkeys into it, and keeps what\n"
    "the console lines it sends do to the game. Files are read and written in the game folder,\n"
    "under " QAV_SHOWN_PLUGIN_FOLDER ".\n"
    "\n"
    "Commands, one per line:\n"
    "  frame [N]            draw N frames (default 1); the panel saves changed values in the\n"
    "                       " +
    std::to_string(PluginSaveDelayFrames) +
    "th frame counted from the last change's own\n"
    "  panel                print the panel as the last frame drew it, with the minilog's lines in\n"
    "                       view, and any widgets that share an ID or have an empty one\n"
    "  press LABEL          press the button that shows LABEL, in the next frame\n"
    "  slide LABEL VALUE    move the slider LABEL to VALUE, in the next frame; the host keeps\n"
    "                       VALUE within the slider's range\n"
    "  drag LABEL VALUE [FRAMES]\n"
    "                       drag the slider LABEL to VALUE with the mouse, one step a frame over\n"
    "                       FRAMES frames (default: one frame per unit of the way); the slider\n"
    "                       changes, and the plugin sends a line, in every frame of the drag\n"
    "  edit LABEL TEXT      Ctrl+click the slider LABEL and type TEXT into its text field, one\n"
    "                       keystroke a frame, then Enter: the host writes the number typed so far\n"
    "                       at every keystroke and at Enter, not held within the slider's range\n"
    "                       (edit Jaw 999 sets 9, then 99, then 999, then 999 again, which is a\n"
    "                       change where the plugin held the slider at its top)\n"
    "  scroll N             turn the mouse wheel over the minilog by N lines, in the next frame:\n"
    "                       negative scrolls back to earlier lines. The view stays where it is\n"
    "                       until the plugin asks the host to scroll to the end\n"
    "  type TEXT            type TEXT into the input box and press Enter; the box holds 31\n"
    "                       bytes of whole UTF-8 characters. Quote TEXT to keep blanks at either\n"
    "                       end: type \" initial\".\n"
    "                       The plugin does a keyword's work in the frame after. TEXT goes to the\n"
    "                       box the frame shows, whatever its caption: after 'type buttonAmount'\n"
    "                       the amount editor, where 'type 3' sets the amount and 'type x' leaves\n"
    "  hotkey KEY           fire one of the plugin's six hotkeys: by its key in the window (F1 to\n"
    "                       F" +
    std::to_string(HotkeyKeys) + "), its number (0 pauses the game, 1 to " + std::to_string(HotkeyKeys - 1) +
    " are the button morphs) or\n"
    "                       its name. Hotkeys work with the console closed too\n"
    "  close                close the console window: the host calls the plugin's settings\n"
    "                       callback with write, and no frame draws the panel until 'open'\n"
    "  open                 open the console window again\n"
    "  config FILE          put FILE (named from the game folder) in place of Config_QAV.txt, as a\n"
    "                       new version of the configuration; the plugin takes it at its next\n"
    "                       start ('type initial'), and moves the stored looks with their morphs\n"
    "  log                  print the whole log\n"
    "  console              print every console line the game received\n"
    "  game                 print what those lines did: the picked reference and each one's look\n"
    "  help                 this text\n"
    "  quit                 end the session\n"
    "After each command qav-sim prints the new log lines (log |) and console lines (console >),\n"
    "or says that nothing new came.\n"
    "\n"
    "A LABEL is the text a button or slider shows, such as: press Select player. Blanks around\n"
    "it do not count. Where several buttons show the same text, 'panel' prints after each the\n"
    "name that picks it: its whole label, such as [+](+##2), pressed with: press +##2; or, where\n"
    "even whole labels are equal, its place among them in drawing order, such as [Jaw](2:Jaw),\n"
    "pressed with: press 2:Jaw. Sliders are named the same way.\n"
    "\n"
    "A '#' that begins a word starts a comment that runs to the end of the line:\n"
    "  frame " +
    std::to_string(PluginSaveDelayFrames) +
    "   # let the panel save\n"
    "A '#' inside a word (press +##2) or between quotes (type \"say #1\") is part of the text.\n"
    "Lines may end in LF, CR LF or CR alone. A line longer than " +
    std::to_string(LineShown) +
    " bytes that qav-sim prints\n"
    "shows its first " +
    std::to_string(LineShown) +
    " bytes and the count of the rest.\n"
    "\n"
    "While the console is closed, 'press', 'slide' and 'type' are errors, since nothing is\n"
    "shown to act on; 'frame' lets game frames pass without the panel, and 'panel' says that\n"
    "none is shown.\n"
    "A console line longer than " +
    std::to_string(HostCommandLineLimit) +
    " bytes ends the game, as in the real one, and so does a log\n"
    "line longer than " +
    std::to_string(HostLogLineLimit) +
    " bytes once the minilog draws it: qav-sim says so and stops with an error.\n"
    "Two widgets that share an ID in one window (the host's buttons and sliders act together\n"
    "then), and a widget with an empty ID outside a button row, are errors too: qav-sim names\n"
    "each once, and the session fails.\n"
    "When the session ends (quit, or the end of the commands) after a press, slide or hotkey\n"
    "sent the game a colour or morph line, and since then the value file of the one whose look\n"
    "it changed (" QAV_SHOWN_PLUGIN_FOLDER "Save_QAV.txt for the player) was not written and the\n"
    "console was not closed, qav-sim says that the game would lose that change.\n";

namespace {

constexpr const char* PluginFolder = "Data/SFSE/Plugins/QAV";
constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

// --- Texts ------------------------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text, or its first LineShown bytes (not cutting a UTF-8 character) and the count of the rest.
std::string shortened(const std::string& text)
{
    if (text.size() <= LineShown)
        return text;
    size_t cut = LineShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut--;
    return text.substr(0, cut) + "... (" + std::to_string(text.size() - cut) + " more bytes not shown)";
}

void printLine(ScriptSession& session, const char* prefix, const std::string& text)
{
    session.out << prefix << shortened(text) << "\n";
}

// Text of several lines, each line shortened.
void printText(ScriptSession& session, const std::string& text)
{
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        printLine(session, "", text.substr(start, end - start));
    if (start < text.size())
        printLine(session, "", text.substr(start));
}

std::string trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The line without a byte-order mark in front and without its comment: from a '#'
// that begins a word, outside quotes, to the end.
std::string withoutComment(const std::string& line)
{
    const size_t start = line.rfind(ByteOrderMark, 0) == 0 ? 3 : 0;
    bool quoted = false;
    for (size_t i = start; i < line.size(); i++) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == start || isBlank(line[i - 1])))
            return line.substr(start, i - start);
    }
    return line.substr(start);
}

// A quoted argument keeps its blanks; the quotes themselves are dropped.
std::string unquote(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

bool parseInteger(const std::string& text, long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return end != nullptr && *end == '\0';
}

void fail(ScriptSession& session, const std::string& message)
{
    printLine(session, "error: ", message);
    session.errors++;
}

void say(ScriptSession& session, const std::string& message) { printLine(session, "  ", message); }

// A path as messages show it: with the system's own separators.
std::string shownPath(std::string path)
{
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& item : texts)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string plural(long count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// --- Widgets by the text they show ------------------------------------------------------

// Picks a button or slider of the last frame from what the user wrote: the whole
// label, or the shown text where only one widget shows it, or either one after "N:"
// for the N-th of those that have it.
bool resolveWidget(ScriptSession& session, const std::string& wanted, bool sliders, NamedWidget& picked)
{
    const std::vector<NamedWidget> named = nameWidgets(session.host, sliders);
    auto matching = [&](const std::string& text) {
        std::vector<const NamedWidget*> found;
        for (const NamedWidget& item : named)
            if (item.label == text)
                found.push_back(&item);
        if (found.empty())
            for (const NamedWidget& item : named)
                if (shownLabel(item.label) == text)
                    found.push_back(&item);
        return found;
    };
    std::vector<const NamedWidget*> found = matching(wanted);
    std::string text = wanted;
    int place = 0;
    std::string placed;
    if (found.empty() && splitPlace(wanted, place, placed)) {
        text = placed;
        found = matching(placed);
        if (place <= static_cast<int>(found.size())) {
            picked = *found[static_cast<size_t>(place) - 1];
            return true;
        }
    } else if (found.size() == 1) {
        picked = *found.front();
        return true;
    }

    const std::string what = sliders ? "slider" : "button";
    std::vector<std::string> names;
    bool byPlace = false;
    for (const NamedWidget* item : found) {
        names.push_back(item->name);
        byPlace = byPlace || item->name != item->label;
    }
    if (place > 0 && !found.empty()) {
        fail(session, "only " + plural(static_cast<long>(found.size()), what, what + "s") + " show \"" + text +
                          "\": " + joined(names));
        return false;
    }
    if (found.size() > 1) {
        fail(session, "several " + what + "s show \"" + text + "\"; name one by its " +
                          (byPlace ? "place among them: " : "whole label: ") + joined(names));
        return false;
    }
    std::vector<std::string> alike;  // the same text in other letter case, or containing it
    for (const NamedWidget& item : named)
        if (!text.empty() && lowered(shownLabel(item.label)).find(lowered(text)) != std::string::npos)
            alike.push_back(item.name);
    if (!alike.empty())
        fail(session, "no " + what + " shows \"" + text + "\"; did you mean: " + joined(alike) + "?");
    else if (named.empty())
        fail(session, "the panel shows no " + what + " at the moment");
    else
        fail(session, "no " + what + " shows \"" + text + "\" (type 'panel' to see what the panel shows)");
    return false;
}

// --- The commands -----------------------------------------------------------------------

void ensureFirstFrame(ScriptSession& session)
{
    if (session.host.framesDrawn == 0) {
        drawFrame(session.host);
        printNews(session);
    }
}

// Says what a command that needs the panel gets while the console is closed: an error,
// since nothing is shown to act on.
bool refuseWhileClosed(ScriptSession& session, const std::string& what)
{
    if (session.host.consoleOpen)
        return false;
    fail(session, "the console is closed, so there is nothing to " + what + " ('open' opens it)");
    return true;
}

// Draws the frame that carries the armed action and says what came of it.
void actInFrame(ScriptSession& session, const UserAction& action, const std::string& quietNote)
{
    session.host.action = action;
    drawFrame(session.host);
    if (!session.host.actionLanded) {
        fail(session, "the frame drew no \"" + action.label + "\" to act on, so nothing happened");
        return;
    }
    if (!printNews(session))
        say(session, quietNote);
}

void commandFrame(ScriptSession& session, const std::string& argument)
{
    long count = 1;
    if (!argument.empty() && (!parseInteger(argument, count) || count < 1 || count > 1000000)) {
        fail(session, "usage: frame [N], with N from 1 to 1000000");
        return;
    }
    const bool open = session.host.consoleOpen;
    for (long i = 0; i < count && !session.host.ending.ended; i++)
        drawFrame(session.host);
    if (!open)
        say(session, "the console is closed: " + plural(count, "game frame passes", "game frames pass") +
                         " without the panel, which draws only while it is open ('open' opens it)");
    else if (!printNews(session))
        say(session, "nothing new" + (count > 1 ? " in " + std::to_string(count) + " frames" : std::string()));
}

void commandPress(ScriptSession& session, const std::string& argument)
{
    if (argument.empty()) {
        fail(session, "usage: press LABEL, for example: press Select player");
        return;
    }
    if (refuseWhileClosed(session, "press"))
        return;
    ensureFirstFrame(session);
    NamedWidget button;
    if (!resolveWidget(session, unquote(argument), false, button))
        return;
    UserAction action;
    action.kind = UserAction::Press;
    action.label = button.label;
    action.occurrence = button.occurrence;
    actInFrame(session, action, "nothing new: the press sent no console line and logged nothing");
}

void commandSlide(ScriptSession& session, const std::string& argument)
{
    const size_t blank = argument.find_last_of(" \t");
    long value = 0;
    if (blank == std::string::npos || !parseInteger(argument.substr(blank + 1), value) || value < INT32_MIN ||
        value > INT32_MAX) {
        fail(session, "usage: slide LABEL VALUE, for example: slide Hair color 11 (VALUE a whole number)");
        return;
    }
    if (refuseWhileClosed(session, "slide"))
        return;
    ensureFirstFrame(session);
    NamedWidget slider;
    if (!resolveWidget(session, unquote(trim(argument.substr(0, blank))), true, slider))
        return;
    const Widget& widget = *slider.widget;
    const std::string shown = "\"" + slider.name + "\"";
    const long held = std::min<long>(std::max<long>(value, widget.minimum), widget.maximum);
    if (held != value)
        say(session, "note: " + shown + " runs from " + std::to_string(widget.minimum) + " to " +
                         std::to_string(widget.maximum) + ": the host sets it to " + std::to_string(held));
    UserAction action;
    action.kind = UserAction::Slide;
    action.label = slider.label;
    action.occurrence = slider.occurrence;
    action.value = static_cast<int32_t>(value);
    actInFrame(session, action,
               held == widget.value ? "nothing new: " + shown + " already stood at " + std::to_string(held) +
                                          ", so the host reported no change"
                                    : "nothing new: the move sent no console line and logged nothing");
}

// What a typed text did that neither logged nor sent anything. The box is the input
// line or, after the keyword "buttonAmount" or "sliderAmount", that amount editor
// until "x" leaves it; the session follows those fixed keywords, since the box's
// caption may be translated.
std::string quietTypeNote(const ScriptSession& session, const std::string& typed)
{
    if (session.amountEditor.empty() && (typed == "buttonAmount" || typed == "sliderAmount"))
        return "nothing new: the box becomes the amount editor \"" + typed +
               "\" from the next frame: 'type N' there sets the amount, 'type x' brings the input line back";
    if (session.amountEditor.empty())
        return "nothing new: if \"" + typed +
               "\" is one of the plugin's keywords, its work comes in the next frame ('frame' draws it)";
    if (typed == "x")
        return "nothing new: \"x\" closes the amount editor; the input line is back from the next frame";
    return "the amount editor \"" + session.amountEditor + "\" took \"" + typed +
           "\": a whole number from 0 up is now the amount, shown from the next frame ('frame' draws it); text "
           "that begins with no such number changes nothing";
}

// Splits "LABEL WORD" at its last blank; false when there is none or no label before it.
bool splitLastWord(const std::string& text, std::string& label, std::string& word)
{
    const size_t blank = text.find_last_of(" \t");
    if (blank == std::string::npos)
        return false;
    label = trim(text.substr(0, blank));
    word = text.substr(blank + 1);
    return !label.empty();
}

// Draws one frame for each action in turn; stops with an error where a frame draws no
// such slider, and stops when the game ends.
void actOnSliderFrames(ScriptSession& session, const NamedWidget& slider, const std::vector<UserAction>& actions)
{
    for (const UserAction& action : actions) {
        session.host.action = action;
        drawFrame(session.host);
        if (session.host.ending.ended)
            break;
        if (!session.host.actionLanded) {
            fail(session, "the frame drew no \"" + slider.name + "\" to act on, so the rest did not happen");
            break;
        }
    }
    if (!printNews(session))
        say(session, "nothing new: the slider did not change, so the plugin sent no console line");
}

void commandDrag(ScriptSession& session, const std::string& argument)
{
    const std::string usage = "usage: drag LABEL VALUE [FRAMES], for example: drag Hair color 11 (VALUE a whole "
                              "number, FRAMES from 1 to 10000)";
    std::string label;
    std::string last;
    long value = 0;
    long frames = 0;
    if (!splitLastWord(argument, label, last) || !parseInteger(last, value)) {
        fail(session, usage);
        return;
    }
    // Two numbers at the end: VALUE and FRAMES.
    std::string before;
    std::string valueWord;
    if (splitLastWord(label, before, valueWord) && parseInteger(valueWord, frames)) {
        std::swap(frames, value);
        label = before;
        if (frames < 1 || frames > 10000) {
            fail(session, usage);
            return;
        }
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        fail(session, usage);
        return;
    }
    if (refuseWhileClosed(session, "drag"))
        return;
    ensureFirstFrame(session);
    NamedWidget slider;
    if (!resolveWidget(session, unquote(label), true, slider))
        return;
    const Widget& widget = *slider.widget;
    const int64_t start = widget.value;
    // A drag widget holds the value within its range, unless the range is empty.
    const bool limited = widget.minimum < widget.maximum;
    const int64_t target = limited ? std::clamp<int64_t>(value, widget.minimum, widget.maximum) : value;
    if (target != value)
        say(session, "note: \"" + slider.name + "\" runs from " + std::to_string(widget.minimum) + " to " +
                         std::to_string(widget.maximum) + ": the drag stops at " + std::to_string(target));
    if (frames == 0)
        frames = static_cast<long>(std::clamp<int64_t>(target > start ? target - start : start - target, 1, 10000));
    std::vector<UserAction> actions;
    for (long step = 1; step <= frames; step++) {
        UserAction action;
        action.kind = UserAction::Slide;
        action.label = slider.label;
        action.occurrence = slider.occurrence;
        action.value = static_cast<int32_t>(start + (target - start) * step / frames);
        actions.push_back(action);
    }
    actOnSliderFrames(session, slider, actions);
}

void commandEdit(ScriptSession& session, const std::string& argument)
{
    std::string label;
    std::string text;
    if (!splitLastWord(argument, label, text)) {
        fail(session, "usage: edit LABEL TEXT, for example: edit Hair color 99 (TEXT the keys typed, no blank)");
        return;
    }
    if (refuseWhileClosed(session, "edit"))
        return;
    ensureFirstFrame(session);
    NamedWidget slider;
    if (!resolveWidget(session, unquote(label), true, slider))
        return;
    std::vector<UserAction> actions;
    for (size_t typed = 1; typed <= text.size(); typed++) {
        UserAction action;
        action.kind = UserAction::Key;
        action.label = slider.label;
        action.occurrence = slider.occurrence;
        action.text = text.substr(0, typed);
        actions.push_back(action);
    }
    // Enter writes the whole number once more. Where the plugin held the value within
    // the slider's range, that differs from the slider's value again: a change.
    actions.push_back(actions.back());
    actOnSliderFrames(session, slider, actions);
}

void commandScroll(ScriptSession& session, const std::string& argument)
{
    long lines = 0;
    if (!parseInteger(argument, lines) || lines < -1000000 || lines > 1000000) {
        fail(session, "usage: scroll N, for example: scroll -5 (N lines from -1000000 to 1000000; negative "
                      "scrolls back)");
        return;
    }
    if (refuseWhileClosed(session, "scroll"))
        return;
    ensureFirstFrame(session);
    UserAction action;
    action.kind = UserAction::Scroll;
    action.value = static_cast<int32_t>(lines);
    session.host.action = action;
    drawFrame(session.host);
    const Widget* view = nullptr;
    for (const Widget& widget : session.host.frameWidgets)
        if (widget.kind == WidgetKind::ShowLog)
            view = &widget;
    if (view == nullptr) {
        fail(session, "the frame drew no minilog to scroll");
        return;
    }
    printNews(session);
    const size_t end = std::min(view->logLineCount, view->firstLineInView + session.host.logViewLines);
    say(session, "the minilog shows lines " + std::to_string(std::min(view->firstLineInView + 1, end)) + " to " +
                     std::to_string(end) + " of " + std::to_string(view->logLineCount) + " ('panel' prints them)");
}

void commandType(ScriptSession& session, const std::string& argument)
{
    if (refuseWhileClosed(session, "type into"))
        return;
    ensureFirstFrame(session);
    const Widget* box = nullptr;
    for (const Widget& widget : session.host.frameWidgets)
        if (widget.kind == WidgetKind::InputText)
            box = &widget;
    if (box == nullptr) {
        fail(session, "the panel shows no input box (the keyword closeIn hides it until the plugin is loaded anew)");
        return;
    }
    const std::string shownBefore = box->label;
    UserAction action;
    action.kind = UserAction::Type;
    action.label = box->label;
    const std::string wanted = unquote(argument);
    // The host's box takes one byte less than its buffer, the last being for the end
    // mark, and only whole characters: the keys that would split one do nothing.
    const size_t room = box->size > 0 ? box->size - 1 : 0;
    const size_t taken = boxedTextBytes(wanted, room);
    if (taken < wanted.size())
        say(session, "note: the box holds " + std::to_string(room) + " bytes; cut: \"" + wanted.substr(taken) + "\"");
    const std::string typed = wanted.substr(0, taken);
    action.text = typed;
    const std::string quietNote = quietTypeNote(session, typed);
    session.host.action = action;
    drawFrame(session.host);
    // The text goes to the box this frame draws, whatever its caption: after a keyword
    // that opens an amount editor, the editor has taken the input line's place.
    const Widget* acted = nullptr;
    for (const Widget& widget : session.host.frameWidgets)
        if (widget.kind == WidgetKind::InputText && widget.acted)
            acted = &widget;
    if (acted == nullptr) {
        fail(session, "the panel drew no input box in this frame, so nothing was typed");
        return;
    }
    if (acted->label != shownBefore)
        say(session, "note: typed into the box \"" + shownLabel(acted->label) + "\", which took the place of \"" +
                         shownLabel(shownBefore) + "\" in this frame");
    if (session.amountEditor.empty() && (typed == "buttonAmount" || typed == "sliderAmount"))
        session.amountEditor = typed;
    else if (!session.amountEditor.empty() && typed == "x")
        session.amountEditor.clear();
    if (!printNews(session))
        say(session, quietNote);
}

// One of the hotkeys the plugin registered: by its key in the window (F1 onward in
// registration order), its identifier or its name. Nothing else reaches the plugin.
void commandHotkey(ScriptSession& session, const std::string& argument)
{
    const std::vector<HotkeyRecord>& hotkeys = session.host.hotkeys;
    const std::string wanted = unquote(argument);
    const size_t keys = std::min(hotkeys.size(), HotkeyKeys);
    const HotkeyRecord* found = nullptr;
    long number = 0;
    if (wanted.size() >= 2 && (wanted[0] == 'F' || wanted[0] == 'f') && parseInteger(wanted.substr(1), number)) {
        if (number >= 1 && static_cast<size_t>(number) <= keys)
            found = &hotkeys[static_cast<size_t>(number) - 1];
    } else if (parseInteger(wanted, number)) {
        for (const HotkeyRecord& hotkey : hotkeys)
            if (number >= 0 && hotkey.id == static_cast<uintptr_t>(number))
                found = &hotkey;
    } else {
        for (const HotkeyRecord& hotkey : hotkeys)
            if (lowered(hotkey.name) == lowered(wanted))
                found = &hotkey;
    }
    if (found == nullptr) {
        std::string known;
        for (size_t i = 0; i < hotkeys.size(); i++)
            known += "\n  " + std::to_string(hotkeys[i].id) + "  " + (i < keys ? "F" + std::to_string(i + 1) : "  ") +
                     "  " + hotkeys[i].name;
        fail(session, "no hotkey \"" + wanted + "\"; the host delivers only the plugin's registered hotkeys:" +
                          (known.empty() ? " none" : known));
        return;
    }
    fireHotkey(session.host, found->id);
    if (!printNews(session))
        say(session, "nothing new: \"" + found->name + "\" sent no console line and logged nothing");
}

void commandClose(ScriptSession& session)
{
    if (!closeConsole(session.host)) {
        say(session, "the console is closed already");
        return;
    }
    say(session, "the console is closed: the host called the settings callback with write (1); frames draw no "
                 "panel until 'open', hotkeys still work");
    printNews(session);
}

void commandOpen(ScriptSession& session)
{
    say(session, openConsole(session.host) ? "the console is open: the next frame draws the panel"
                                           : "the console is open already");
}

// Puts a new version of the configuration in place, as a player installs one. The plugin
// reads it at its next start: 'type initial' runs that start.
void commandConfig(ScriptSession& session, const std::string& path)
{
    std::error_code error;
    std::ifstream source(pathFromUtf8(path), std::ios::binary);
    if (path.empty() || !source.is_open() || std::filesystem::is_directory(pathFromUtf8(path), error)) {
        fail(session, "config needs a file that can be read, named from the game folder: \"" + path + "\"");
        return;
    }
    const std::string content((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    std::ofstream target(pathFromUtf8(std::string(PluginFolder) + "/Config_QAV.txt"),
                         std::ios::binary | std::ios::trunc);
    target << content;
    target.close();
    if (!target) {
        fail(session, std::string("cannot write ") + PluginFolder + "/Config_QAV.txt");
        return;
    }
    say(session, std::string(PluginFolder) + "/Config_QAV.txt now holds " + path +
                     ": the plugin reads it at its next start ('type initial' starts it again)");
}

// --- What the session watches -----------------------------------------------------------

void printLines(ScriptSession& session, const char* prefix, const std::vector<std::string>& lines, size_t from)
{
    for (size_t i = from; i < lines.size(); i++)
        printLine(session, prefix, lines[i]);
}

// The value file in which the plugin keeps the look of a reference as the game console
// names it: the player's file, or a companion's by its form id. The closest actor has
// none: the plugin keeps no values for it.
std::string valueFileOf(const std::string& reference)
{
    if (reference == "closest actor")
        return "";
    return std::string(PluginFolder) + "/" + (reference == "player" ? "Save" : reference) + "_QAV.txt";
}

// A file's bytes, or none when it cannot be read.
std::optional<std::string> fileContent(const std::string& path)
{
    std::FILE* file = openFileUtf8(path, "rb");
    if (file == nullptr)
        return std::nullopt;
    std::string content;
    char block[4096];
    for (size_t read; (read = std::fread(block, 1, sizeof block, file)) > 0;)
        content.append(block, read);
    std::fclose(file);
    return content;
}

// A user action's target before it ran: the picked reference's value file and its content.
struct SavedBefore {
    std::string file;
    std::optional<std::string> content;
};

bool isUserAction(const std::string& command)
{
    return command == "press" || command == "slide" || command == "drag" || command == "edit" || command == "hotkey";
}

SavedBefore valueFileBefore(const ScriptSession& session, const std::string& command)
{
    SavedBefore before;
    if (isUserAction(command)) {
        before.file = valueFileOf(session.game.picked);
        if (!before.file.empty())
            before.content = fileContent(before.file);
    }
    return before;
}

// Keeps the unsaved change up to date after a command: a look line sent by a user action,
// whose value file the command left as it was, sets it; a write of that file or a close
// clears it. Other files do not count: a preset saved holds the look, but the game does
// not read it back for the actor.
void watchSaving(ScriptSession& session, const std::string& command, const std::string& line, int lookLinesBefore,
                 const SavedBefore& before)
{
    const size_t writes = static_cast<size_t>(
        std::count(session.host.settingsCalls.begin(), session.host.settingsCalls.end(), HostSettingsWrite));
    if (writes > session.settingsCallsSeen ||
        (!session.unsavedChange.empty() && fileContent(session.unsavedFile) != session.unsavedFileBefore))
        session.unsavedChange.clear();
    session.settingsCallsSeen = writes;
    if (!isUserAction(command) || session.game.lookLines == lookLinesBefore || before.file.empty() ||
        fileContent(before.file) != before.content)
        return;
    if (session.unsavedChange.empty()) {
        session.unsavedFile = before.file;
        session.unsavedFileBefore = before.content;
    } else if (session.unsavedFile != before.file) {
        return;  // the earlier change, to another actor's file, is the one still waiting
    }
    session.unsavedChange = line;
}

void reportGameEnd(ScriptSession& session)
{
    const GameEnding& ending = session.host.ending;
    if (!ending.ended || session.quit)
        return;
    const std::string& line = ending.line;
    fail(session, "the game has ended: " + gameEndingCause(ending) + ", so the session stops here: \"" +
                      line.substr(0, 60) + "...\"");
    session.quit = true;
}

// Names each shared or empty ID once, the first time a frame draws it.
void reportIdFaults(ScriptSession& session)
{
    const std::vector<std::string>& faults = session.host.distinctIdFaults;
    for (; session.idFaultsShown < faults.size(); session.idFaultsShown++)
        fail(session, faults[session.idFaultsShown]);
}

}  // namespace

bool printNews(ScriptSession& session)
{
    const std::vector<std::string>& log = pluginLog(session.host);
    const bool news = log.size() > session.logShown || session.host.consoleLines.size() > session.consoleShown;
    printLines(session, "  log     | ", log, session.logShown);
    printLines(session, "  console > ", session.host.consoleLines, session.consoleShown);
    session.logShown = log.size();
    session.consoleShown = session.host.consoleLines.size();
    return news;
}

void finishScript(ScriptSession& session)
{
    if (session.finished || session.host.ending.ended)
        return;
    session.finished = true;
    if (!session.unsavedChange.empty() && fileContent(session.unsavedFile) != session.unsavedFileBefore)
        session.unsavedChange.clear();
    if (!session.unsavedChange.empty())
        session.out << "note: \"" << shortened(session.unsavedChange) << "\" changed a look, and "
                    << shownPath(session.unsavedFile)
                    << " has not been written since, nor the console closed: the game would lose that change now "
                       "(the panel saves a change " +
                           std::to_string(PluginSaveDelayFrames) + " frames after it, so 'frame " +
                           std::to_string(PluginSaveDelayFrames) + "' may keep it, as may 'close')\n";
}

void notePluginFolder(ScriptSession& session, const std::string& gameFolder)
{
    std::error_code error;
    if (std::filesystem::is_directory(PluginFolder, error))
        return;
    const std::string folder =
        gameFolder.empty() ? "the current folder (" + utf8FromPath(std::filesystem::current_path(error)) + ")"
                           : "the game folder " + gameFolder;
    session.out << "note: " << folder << " has no " << QAV_SHOWN_PLUGIN_FOLDER
                << ", where the plugin reads its configuration, language file and values and saves the values: "
                   "the E019, E018, E002 and C000 lines that follow come from that. --game names the folder that "
                   "holds " QAV_SHOWN_DATA_FOLDER ".\n";
}

// --- One line of a script ---------------------------------------------------------------

static void runCommandLine(ScriptSession& session, const std::string& rawLine)
{
    const std::string line = trim(withoutComment(rawLine));
    if (line.empty() || session.quit)
        return;
    if (session.echo)
        printLine(session, "> ", line);
    if (!session.notUtf8Told && !isUtf8(line)) {
        session.notUtf8Told = true;
        say(session, "note: this line is not UTF-8 text, which labels and typed text are (the script may be saved as "
                     "Windows-1252): save the script as UTF-8 (in Notepad: Save as, Encoding UTF-8)");
    }
    const size_t blank = std::min(line.find_first_of(" \t"), line.size());
    const std::string command = line.substr(0, blank);
    const std::string argument = trim(line.substr(blank));
    const int lookLinesBefore = session.game.lookLines;
    const SavedBefore before = valueFileBefore(session, command);

    if (command == "frame") {
        commandFrame(session, argument);
    } else if (command == "press") {
        commandPress(session, argument);
    } else if (command == "slide") {
        commandSlide(session, argument);
    } else if (command == "drag") {
        commandDrag(session, argument);
    } else if (command == "edit") {
        commandEdit(session, argument);
    } else if (command == "scroll") {
        commandScroll(session, argument);
    } else if (command == "type") {
        commandType(session, argument);
    } else if (command == "hotkey") {
        commandHotkey(session, argument);
    } else if (command == "close") {
        commandClose(session);
    } else if (command == "open") {
        commandOpen(session);
    } else if (command == "config") {
        commandConfig(session, argument);
    } else if (command == "panel") {
        if (!session.host.consoleOpen) {
            say(session, "the console is closed: the host shows no panel ('open' opens it)");
        } else {
            ensureFirstFrame(session);
            printText(session, renderPanel(session.host));
        }
    } else if (command == "log") {
        printLines(session, "  log     | ", pluginLog(session.host), 0);
        if (pluginLog(session.host).empty())
            say(session, "the log is empty");
    } else if (command == "console") {
        printLines(session, "  console > ", session.host.consoleLines, 0);
        if (session.host.consoleLines.empty())
            say(session, "the game has received no console line yet");
    } else if (command == "game") {
        printText(session, describeGame(session.game, session.host.ending));
    } else if (command == "help") {
        session.out << ScriptHelp;
    } else if (command == "quit" || command == "exit") {
        finishScript(session);
        session.quit = true;
    } else {
        fail(session, "unknown command \"" + command + "\" (type 'help' for the list)");
    }
    watchSaving(session, command, line, lookLinesBefore, before);
    reportIdFaults(session);
    reportGameEnd(session);
}

void runScriptLine(ScriptSession& session, const std::string& line)
{
    // A CR ends a command as a LF does: a script saved with CR-only line ends (as some
    // editors still write) arrives as one line, and the CR of a CR LF end leaves an empty one.
    size_t start = 0;
    for (size_t end; (end = line.find('\r', start)) != std::string::npos; start = end + 1)
        runCommandLine(session, line.substr(start, end - start));
    runCommandLine(session, line.substr(start));
}
