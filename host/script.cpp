#include "script.h"

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "panel_text.h"

const char* const ScriptHelp =
    "qav-sim plays the game's console overlay around the plugin: it draws the plugin's panel\n"
    "frame by frame, plays your clicks, slider moves, typing and hotkeys into it, and keeps what\n"
    "the console lines it sends do to the game. Files are read and written in the game folder,\n"
    "under Data/SFSE/Plugins/QAV/.\n"
    "\n"
    "Commands, one per line ('#' starts a comment):\n"
    "  frame [N]            draw N frames (default 1); the panel saves changed values 160 frames\n"
    "                       after the last change\n"
    "  panel                print the panel as the last frame drew it\n"
    "  press LABEL          press the button that shows LABEL, in the next frame\n"
    "  slide LABEL VALUE    move the slider LABEL to VALUE, in the next frame\n"
    "  type TEXT            type TEXT into the input box and press Enter; quote it to keep blanks\n"
    "                       at either end: type \" initial\"\n"
    "  hotkey KEY           fire a hotkey: its number (0 pauses the game, 1 to 5 are the button\n"
    "                       morphs), its name, or its key in the window (F1 to F6)\n"
    "  log                  print the whole log\n"
    "  console              print every console line the game received\n"
    "  game                 print what those lines did: the picked reference and each one's look\n"
    "  help                 this text\n"
    "  quit                 end the session\n"
    "After each command qav-sim prints the new log lines (log |) and console lines (console >).\n"
    "\n"
    "A LABEL is the text a button or slider shows, such as: press Select player. Where several\n"
    "buttons show the same text, 'panel' prints the whole label after it, such as [+](+##2);\n"
    "press that one with: press +##2\n";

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

// Finds the whole label of a button or slider from what the user wrote: the whole
// label itself, or the shown text when only one widget shows it.
bool resolveLabel(ScriptSession& session, const std::string& wanted, bool sliders, std::string& label)
{
    std::vector<std::string> candidates;
    if (sliders) {
        for (const Widget& widget : session.host.frameWidgets)
            if (widget.kind == WidgetKind::IntSlider)
                candidates.push_back(widget.label);
    } else {
        candidates = frameButtonLabels(session.host);
    }
    std::vector<std::string> exact;
    std::vector<std::string> shown;
    std::vector<std::string> alike;  // the same text in other letter case, or containing it
    for (const std::string& candidate : candidates) {
        if (candidate == wanted)
            exact.push_back(candidate);
        else if (shownLabel(candidate) == wanted)
            shown.push_back(candidate);
        else if (!wanted.empty() && lowered(shownLabel(candidate)).find(lowered(wanted)) != std::string::npos)
            alike.push_back(shownLabel(candidate));
    }
    const std::vector<std::string>& found = exact.empty() ? shown : exact;
    if (found.size() == 1) {
        label = found.front();
        return true;
    }
    const std::string what = sliders ? "slider" : "button";
    if (found.size() > 1)
        fail(session, "several " + what + "s show \"" + wanted + "\"; name one by its whole label: " + joined(found));
    else if (!alike.empty())
        fail(session, "no " + what + " shows \"" + wanted + "\"; did you mean: " + joined(alike) + "?");
    else if (candidates.empty())
        fail(session, "the panel shows no " + what + " at the moment");
    else
        fail(session, "no " + what + " shows \"" + wanted + "\" (type 'panel' to see what the panel shows)");
    return false;
}

void ensureFirstFrame(ScriptSession& session)
{
    if (session.host.framesDrawn == 0)
        frameAndReport(session);
}

void commandPress(ScriptSession& session, const std::string& argument)
{
    if (argument.empty()) {
        fail(session, "usage: press LABEL, for example: press Select player");
        return;
    }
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
        fail(session, "usage: slide LABEL VALUE, for example: slide Hair color 11 (VALUE a whole number)");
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

// A hotkey by its identifier, its registered name or its key in the window (F1 to F6
// in registration order).
void commandHotkey(ScriptSession& session, const std::string& argument)
{
    const std::vector<HotkeyRecord>& hotkeys = session.host.hotkeys;
    const std::string wanted = unquote(argument);
    long id = -1;
    long number = 0;
    long key = 0;
    if (parseInteger(wanted, number)) {
        id = number >= 0 ? number : -1;
    } else if (wanted.size() >= 2 && (wanted[0] == 'F' || wanted[0] == 'f') && parseInteger(wanted.substr(1), key) &&
               key >= 1 && static_cast<size_t>(key) <= hotkeys.size()) {
        id = static_cast<long>(hotkeys[static_cast<size_t>(key) - 1].id);
    } else {
        for (const HotkeyRecord& hotkey : hotkeys)
            if (lowered(hotkey.name) == lowered(wanted))
                id = static_cast<long>(hotkey.id);
    }
    if (id < 0) {
        std::string known;
        for (size_t i = 0; i < hotkeys.size(); i++)
            known += "\n  " + std::to_string(hotkeys[i].id) + "  F" + std::to_string(i + 1) + "  " + hotkeys[i].name;
        fail(session, "no hotkey \"" + wanted + "\"; the plugin registered:" + (known.empty() ? " none" : known));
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
