// The commands that act on the panel's widgets: buttons and sliders named by the text
// they show, the minilog's view and the input box. Each needs the console open.
// Index of this file:
// - Widgets by the text they show
// - Acting in a frame
// - Buttons and sliders: press, slide, drag, edit
// - The minilog and the input box: scroll, type
#include <algorithm>
#include <cstdint>
#include <vector>

#include "panel_labels.h"
#include "panel_text.h"
#include "script_commands.h"
#include "script_text.h"

namespace qav_sim {

namespace sim_script {

namespace {

// --- Widgets by the text they show ------------------------------------------------------

// Says why the text picks no single widget: fewer show it than the place asked for,
// several show it, or none does (naming those that show it in other letter case or
// within a longer text).
void failUnpicked(ScriptSession& session, const std::vector<NamedWidget>& named,
                  const std::vector<const NamedWidget*>& found, const std::string& text, bool placeAsked, bool sliders)
{
    const std::string what = sliders ? "slider" : "button";
    std::vector<std::string> names;
    bool byPlace = false;
    for (const NamedWidget* item : found) {
        names.push_back(item->name);
        byPlace = byPlace || item->name != item->label;
    }
    if (placeAsked && !found.empty()) {
        fail(session, "only " + plural(static_cast<long>(found.size()), what, what + "s") + " show \"" + text +
                          "\": " + joined(names));
        return;
    }
    if (found.size() > 1) {
        fail(session, "several " + what + "s show \"" + text + "\"; name one by its " +
                          (byPlace ? "place among them: " : "whole label: ") + joined(names));
        return;
    }
    std::vector<std::string> alike;  // the same text in other letter case, or containing it
    for (const NamedWidget& item : named)
        if (!text.empty() && lowered(shownLabel(item.label)).find(lowered(text)) != std::string::npos)
            alike.push_back(item.name);
    if (!alike.empty())
        fail(session, "no " + what + " shows \"" + text + "\"; did you mean: " + joined(alike) + "?");
    else if (named.empty())
        fail(session, "the panel shows no " + what + " at the moment");
    else if (const std::string note = sliders ? "" : translatedLabelNote(text); !note.empty())
        fail(session, "no " + what + " shows \"" + text + "\": " + note);
    else
        fail(session, "no " + what + " shows \"" + text + "\" (type 'panel' to see what the panel shows)");
}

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
    failUnpicked(session, named, found, text, place > 0, sliders);
    return false;
}

// --- Acting in a frame ------------------------------------------------------------------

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

// The button or slider a command names, from the panel's first frame on: false, after
// saying why, while the console is closed or where the panel shows no such widget.
bool pickWidget(ScriptSession& session, const std::string& what, const std::string& label, bool sliders,
                NamedWidget& picked)
{
    if (refuseWhileClosed(session, what))
        return false;
    ensureFirstFrame(session);
    return resolveWidget(session, unquote(label), sliders, picked);
}

UserAction actionOn(const NamedWidget& widget, UserAction::Kind kind)
{
    UserAction action;
    action.kind = kind;
    action.label = widget.label;
    action.occurrence = widget.occurrence;
    return action;
}

// The last widget that takes this action of the user that the last frame drew, or none.
const Widget* lastDrawn(const RecordingHost& host, UserAction::Kind action)
{
    const Widget* found = nullptr;
    for (const Widget& widget : host.frameWidgets)
        if (takesAction(widget.kind, action))
            found = &widget;
    return found;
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

}  // namespace

void ensureFirstFrame(ScriptSession& session)
{
    if (session.host.framesDrawn == 0) {
        drawFrame(session.host);
        printNews(session);
    }
}

// --- Buttons and sliders ----------------------------------------------------------------

void runPress(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    if (argument.empty()) {
        failUsage(session, command, ", for example: press Select player");
        return;
    }
    NamedWidget button;
    if (!pickWidget(session, "press", argument, false, button))
        return;
    actInFrame(session, actionOn(button, UserAction::Press),
               "nothing new: the press sent no console line and logged nothing");
}

void runSlide(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    const size_t blank = argument.find_last_of(" \t");
    long value = 0;
    if (blank == std::string::npos || !parseInteger(argument.substr(blank + 1), value) || value < INT32_MIN ||
        value > INT32_MAX) {
        failUsage(session, command, ", for example: slide Hair color 11 (VALUE a whole number)");
        return;
    }
    NamedWidget slider;
    if (!pickWidget(session, "slide", trim(argument.substr(0, blank)), true, slider))
        return;
    const Widget& widget = *slider.widget;
    const std::string shown = "\"" + slider.name + "\"";
    const long held = std::min<long>(std::max<long>(value, widget.minimum), widget.maximum);
    if (held != value)
        say(session, "note: " + shown + " runs from " + std::to_string(widget.minimum) + " to " +
                         std::to_string(widget.maximum) + ": the host sets it to " + std::to_string(held));
    UserAction action = actionOn(slider, UserAction::Slide);
    action.value = static_cast<int32_t>(value);
    actInFrame(session, action,
               held == widget.value ? "nothing new: " + shown + " already stood at " + std::to_string(held) +
                                          ", so the host reported no change"
                                    : "nothing new: the move sent no console line and logged nothing");
}

void runDrag(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    const std::string example = ", for example: drag Hair color 11 (VALUE a whole number, FRAMES from 1 to 10000)";
    std::string label;
    std::string last;
    long value = 0;
    long frames = 0;
    if (!splitLastWord(argument, label, last) || !parseInteger(last, value)) {
        failUsage(session, command, example);
        return;
    }
    // Two numbers at the end: VALUE and FRAMES.
    std::string before;
    std::string valueWord;
    if (splitLastWord(label, before, valueWord) && parseInteger(valueWord, frames)) {
        std::swap(frames, value);
        label = before;
        if (frames < 1 || frames > 10000) {
            failUsage(session, command, example);
            return;
        }
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        failUsage(session, command, example);
        return;
    }
    NamedWidget slider;
    if (!pickWidget(session, "drag", label, true, slider))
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
        UserAction action = actionOn(slider, UserAction::Slide);
        action.value = static_cast<int32_t>(start + (target - start) * step / frames);
        actions.push_back(action);
    }
    actOnSliderFrames(session, slider, actions);
}

void runEdit(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    std::string label;
    std::string text;
    if (!splitLastWord(argument, label, text)) {
        failUsage(session, command, ", for example: edit Hair color 99 (TEXT the keys typed, no blank)");
        return;
    }
    NamedWidget slider;
    if (!pickWidget(session, "edit", label, true, slider))
        return;
    std::vector<UserAction> actions;
    for (size_t typed = 1; typed <= text.size(); typed++) {
        UserAction action = actionOn(slider, UserAction::Key);
        action.text = text.substr(0, typed);
        actions.push_back(action);
    }
    // Enter writes the whole number once more. Where the plugin held the value within
    // the slider's range, that differs from the slider's value again: a change.
    actions.push_back(actions.back());
    actOnSliderFrames(session, slider, actions);
}

// --- The minilog and the input box ------------------------------------------------------

void runScroll(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    long lines = 0;
    if (!parseInteger(argument, lines) || lines < -1000000 || lines > 1000000) {
        failUsage(session, command,
                  ", for example: scroll -5 (N lines from -1000000 to 1000000; negative scrolls back)");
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
    const Widget* view = lastDrawn(session.host, UserAction::Scroll);
    if (view == nullptr) {
        fail(session, "the frame drew no minilog to scroll");
        return;
    }
    printNews(session);
    const size_t end = std::min(view->logLineCount, view->firstLineInView + session.host.logViewLines);
    say(session, "the minilog shows lines " + std::to_string(std::min(view->firstLineInView + 1, end)) + " to " +
                     std::to_string(end) + " of " + std::to_string(view->logLineCount) + " ('panel' prints them)");
}

namespace {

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

}  // namespace

void runType(ScriptSession& session, const SimCommand&, const std::string& argument)
{
    if (refuseWhileClosed(session, "type into"))
        return;
    ensureFirstFrame(session);
    const Widget* box = lastDrawn(session.host, UserAction::Type);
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
        if (takesAction(widget.kind, UserAction::Type) && widget.acted)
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

}  // namespace sim_script

}  // namespace qav_sim
