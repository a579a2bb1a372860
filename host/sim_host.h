// The console host stand-in: implements the host's API table, records what the
// plugin registers, logs, sends and draws, and plays the user's presses, slider
// moves and typing into the next frame. It opens and closes the console window as
// the host does: the draw callback runs only while it is open, the settings
// callback hears every close. The plugin's callbacks carry no context, so one
// SimHost at a time is active.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "game_console.h"
#include "qav/host_api.h"

enum class WidgetKind {
    Separator,
    Text,
    Button,
    InputText,
    BeginSplitA,
    NextSplitA,
    EndSplitA,
    BeginSplitB,
    NextSplitB,
    EndSplitB,
    IntSlider,
    ShowLog,
    ButtonRow,
    SameLine,
};

struct Widget {
    WidgetKind kind = WidgetKind::Separator;
    std::string label;                // text, button, slider or input label, as the plugin gave it
    std::vector<std::string> labels;  // a button row's labels
    int32_t value = 0;                // a slider's value after the call
    int32_t minimum = 0;
    int32_t maximum = 0;
    float fraction = 0;               // a split's fraction and minimum
    float minimumFraction = 0;
    uint32_t log = 0;
    bool flag = false;
    std::string text;                 // an input box's buffer after the call, up to its first NUL or its end
    uint32_t size = 0;                // an input box's buffer size in bytes
    bool acted = false;               // the user's action landed on this widget
    size_t logLineCount = 0;          // a log view's lines when it was drawn
    size_t firstLineInView = 0;       // and the first of them in view, from 0
};

struct LogBuffer {
    std::string name;
    std::vector<std::string> lines;
    bool holdsOverlongLine = false;  // a line longer than HostLogLineLimit: drawing the buffer ends the game
    size_t firstLineInView = 0;      // where the player's view of the buffer stands, from 0
};

struct HotkeyRecord {
    std::string name;
    uintptr_t id = 0;
};

// What the user does in the next frame: at most one action, on the widget whose
// whole label (as the plugin gave it) equals `label`. Where several widgets of the
// action's kind have that very label (two buttons of one row, say), `occurrence`
// picks one of them in drawing order, from 0.
// Slide sets a slider to `value` as one frame of a mouse drag does (held within its range
// when it has one); Key is one keystroke into a slider's text field, `text` being all that
// is typed so far; Scroll turns the mouse wheel over the log view by `value` lines.
struct UserAction {
    enum Kind { None, Press, Slide, Type, Key, Scroll } kind = None;
    std::string label;
    int32_t value = 0;
    std::string text;
    int occurrence = 0;
};

struct SimHost;

// A front end that shows the frames in a window: drawFrame calls `begin` before the
// plugin draws and `end` after it. Headless, both stay empty.
struct FrameView {
    void (*begin)(SimHost& host) = nullptr;
    void (*end)(SimHost& host) = nullptr;
};

struct SimHost {
    HostApi api{};
    HostLogApi logApi{};
    HostDrawApi drawApi{};
    HostRegistrationApi registrationApi{};
    HostConsoleApi consoleApi{};

    std::vector<std::string> registrationCalls;  // "registerMod QAV", "createLogBuffer QAV 0", ...
    std::string modName;
    HostDrawCallback draw = nullptr;
    HostExtraCallback extra = nullptr;
    HostHotkeyCallback hotkey = nullptr;
    std::vector<HotkeyRecord> hotkeys;
    std::vector<LogBuffer> logs;
    std::vector<std::string> consoleLines;
    std::vector<Widget> frameWidgets;  // the widgets of the last frame, in drawing order
    int framesDrawn = 0;  // frames in which the plugin drew
    UserAction action;
    bool actionLanded = false;
    int actionCandidates = 0;  // widgets of this frame with the action's kind and label so far
    bool consoleOpen = true;   // the console window is open on the plugin's tab
    size_t logViewLines = 8;   // how many lines the log view shows at once
    // The widget IDs of this frame, by window, and what went wrong with them.
    std::vector<std::string> openWindows;  // the split parts the plugin is drawing into, innermost last
    std::vector<std::string> frameIds;     // "window|row|id" of every widget so far
    std::vector<std::string> frameIdLabels;
    std::vector<std::string> idFaults;     // this frame's shared and empty IDs, as sentences
    std::vector<std::string> distinctIdFaults;  // every different one since the host was bound, in order
    std::vector<uint32_t> settingsCalls;  // every action the settings callback was called with, in order
    GameConsole game;
    // Called once when the game ends (a console line longer than HostCommandLineLimit, or
    // a log buffer with a line longer than HostLogLineLimit drawn).
    void (*gameEnded)(const SimHost& host) = nullptr;
    // Called for every shared or empty widget ID, as soon as the widget is drawn.
    void (*idFault)(const SimHost& host, const std::string& fault) = nullptr;
    FrameView view;
};

// Fills the tables and makes this host the active one.
void bindSimHost(SimHost& host);
// What the host does once the plugin's receiver has returned: calls the settings callback with read.
void finishLoading(SimHost& host);
// One frame of the game: while the console is open, the draw callback runs once with
// the pending action armed. The action is cleared either way.
void drawFrame(SimHost& host);
void fireHotkey(SimHost& host, uintptr_t id);
// Closing the console window calls the settings callback with write; while it is
// closed no frame draws the plugin. Both return false when the window already was so.
bool closeConsole(SimHost& host);
bool openConsole(SimHost& host);
// The lines of the plugin's log buffer (the first buffer created), or an empty list.
const std::vector<std::string>& pluginLog(const SimHost& host);

// What the host's text slot draws for `format` and its arguments, formatted as printf does.
std::string formatHostText(const char* format, va_list arguments);

// The text a host shows for a label: the part before "##".
std::string shownLabel(const std::string& label);
// The part of a label the host's widgets hash into the ID: all of it, or from the first "###" on.
std::string idPartOfLabel(const std::string& label);
// What a slider's text field makes of the typed text, as "%d" reads it: false when it
// holds no number yet.
bool typedSliderValue(const std::string& text, int32_t& value);
