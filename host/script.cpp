#include "script.h"

#include <cstdlib>
#include <ostream>
#include <vector>

#include "panel_text.h"

const char* const ScriptHelp =
    "Commands (one per line; '#' starts a comment):\n"
    "  frame [N]            draw N frames (default 1)\n"
    "  press LABEL          press the button shown as LABEL in the next frame\n"
    "  slide LABEL VALUE    move the slider LABEL to VALUE in the next frame\n"
    "  type TEXT            type TEXT into the input box and confirm it (quote it to keep blanks: type \" initial\")\n"
    "  hotkey N|NAME        fire hotkey N (0 pause, 1..5 button morphs) or by its name\n"
    "  panel                print the panel as drawn in the last frame\n"
    "  log                  print the whole log\n"
    "  console              print every console line the game received\n"
    "  game                 print the game's state: the picked reference and the looks applied\n"
    "  help                 this text\n"
    "  quit                 end the session\n"
    "A label is the text a button or slider shows; where several show the same text, use the\n"
    "whole label the plugin gave it, such as -##3 or +##2 for the brow colour's minus and the\n"
    "hair colour's plus.\n";

namespace {

std::string trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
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
    session.out << "error: " << message << "\n";
    session.errors++;
}

void frameAndReport(ScriptSession& session)
{
    drawFrame(session.host);
    printNews(session);
}

// Finds the whole label of a widget of the given kinds from what the user wrote.
bool resolveLabel(ScriptSession& session, const std::string& wanted, bool sliders, std::string& label)
{
    std::vector<std::string> exact;
    std::vector<std::string> shown;
    auto consider = [&](const std::string& candidate) {
        if (candidate == wanted)
            exact.push_back(candidate);
        else if (shownLabel(candidate) == wanted)
            shown.push_back(candidate);
    };
    for (const Widget& widget : session.host.frameWidgets) {
        if (sliders && widget.kind == WidgetKind::IntSlider)
            consider(widget.label);
        if (!sliders && widget.kind == WidgetKind::Button)
            consider(widget.label);
        if (!sliders && widget.kind == WidgetKind::ButtonRow)
            for (const std::string& rowLabel : widget.labels)
                consider(rowLabel);
    }
    const std::vector<std::string>& found = exact.empty() ? shown : exact;
    if (found.size() == 1) {
        label = found.front();
        return true;
    }
    const char* what = sliders ? "slider" : "button";
    if (found.empty()) {
        fail(session, std::string("no ") + what + " shows \"" + wanted + "\" (try 'panel' to see what is shown)");
        return false;
    }
    std::string choices;
    for (const std::string& candidate : found)
        choices += (choices.empty() ? "" : ", ") + candidate;
    fail(session, std::string("several ") + what + "s show \"" + wanted + "\"; name one of: " + choices);
    return false;
}

void ensureFirstFrame(ScriptSession& session)
{
    if (session.host.framesDrawn == 0)
        frameAndReport(session);
}

void commandPress(ScriptSession& session, const std::string& argument)
{
    ensureFirstFrame(session);
    UserAction action;
    action.kind = UserAction::Press;
    if (!resolveLabel(session, unquote(argument), false, action.label))
        return;
    session.host.action = action;
    frameAndReport(session);
}

void commandSlide(ScriptSession& session, const std::string& argument)
{
    const size_t blank = argument.find_last_of(' ');
    long value = 0;
    if (blank == std::string::npos || !parseInteger(argument.substr(blank + 1), value)) {
        fail(session, "usage: slide LABEL VALUE, for example: slide Hair color 11");
        return;
    }
    ensureFirstFrame(session);
    UserAction action;
    action.kind = UserAction::Slide;
    action.value = static_cast<int32_t>(value);
    if (!resolveLabel(session, unquote(trim(argument.substr(0, blank))), true, action.label))
        return;
    session.host.action = action;
    frameAndReport(session);
}

void commandType(ScriptSession& session, const std::string& argument)
{
    ensureFirstFrame(session);
    const Widget* box = nullptr;
    for (const Widget& widget : session.host.frameWidgets)
        if (widget.kind == WidgetKind::InputText)
            box = &widget;
    if (box == nullptr) {
        fail(session, "the panel shows no input box (the keyword closeIn hides it until the plugin is loaded anew)");
        return;
    }
    UserAction action;
    action.kind = UserAction::Type;
    action.label = box->label;
    action.text = unquote(argument);
    session.host.action = action;
    frameAndReport(session);
}

void commandHotkey(ScriptSession& session, const std::string& argument)
{
    long id = -1;
    if (!parseInteger(argument, id)) {
        for (const HotkeyRecord& hotkey : session.host.hotkeys)
            if (hotkey.name == unquote(argument))
                id = static_cast<long>(hotkey.id);
    }
    if (id < 0) {
        fail(session, "no hotkey \"" + argument + "\"; the plugin registered " +
                          std::to_string(session.host.hotkeys.size()) + " hotkeys, numbered from 0");
        return;
    }
    fireHotkey(session.host, static_cast<uintptr_t>(id));
    printNews(session);
}

void printLines(ScriptSession& session, const char* prefix, const std::vector<std::string>& lines, size_t from)
{
    for (size_t i = from; i < lines.size(); i++)
        session.out << prefix << lines[i] << "\n";
}

}  // namespace

void printNews(ScriptSession& session)
{
    const std::vector<std::string>& log = pluginLog(session.host);
    printLines(session, "  log     | ", log, session.logShown);
    printLines(session, "  console > ", session.host.consoleLines, session.consoleShown);
    session.logShown = log.size();
    session.consoleShown = session.host.consoleLines.size();
}

void runScriptLine(ScriptSession& session, const std::string& rawLine)
{
    const std::string line = trim(rawLine);
    if (line.empty() || line.front() == '#')
        return;
    if (session.echo)
        session.out << "> " << line << "\n";
    const size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);

    if (command == "frame") {
        long count = 1;
        if (!argument.empty() && (!parseInteger(argument, count) || count < 1 || count > 1000000)) {
            fail(session, "usage: frame [N], with N from 1 to 1000000");
            return;
        }
        for (long i = 0; i < count; i++)
            drawFrame(session.host);
        printNews(session);
    } else if (command == "press") {
        commandPress(session, argument);
    } else if (command == "slide") {
        commandSlide(session, argument);
    } else if (command == "type") {
        commandType(session, argument);
    } else if (command == "hotkey") {
        commandHotkey(session, trim(argument));
    } else if (command == "panel") {
        ensureFirstFrame(session);
        session.out << renderPanel(session.host, 8);
    } else if (command == "log") {
        printLines(session, "  log     | ", pluginLog(session.host), 0);
    } else if (command == "console") {
        printLines(session, "  console > ", session.host.consoleLines, 0);
    } else if (command == "game") {
        session.out << describeGame(session.host.game);
    } else if (command == "help") {
        session.out << ScriptHelp;
    } else if (command == "quit" || command == "exit") {
        session.quit = true;
    } else {
        fail(session, "unknown command \"" + command + "\" (type 'help' for the list)");
    }
}
