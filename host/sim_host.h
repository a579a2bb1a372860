// The console host stand-in: implements the host's API table, records what the
// plugin registers, logs, sends and draws, and plays the user's presses, slider
// moves and typing into the next frame. The plugin's callbacks carry no context,
// so one SimHost at a time is active.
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
    std::string text;                 // an input box's buffer after the call
    bool acted = false;               // the user's action landed on this widget
};

struct LogBuffer {
    std::string name;
    std::vector<std::string> lines;
};

struct HotkeyRecord {
    std::string name;
    uintptr_t id = 0;
};

// What the user does in the next frame: at most one action, on the widget whose
// whole label (as the plugin gave it) equals `label`.
struct UserAction {
    enum Kind { None, Press, Slide, Type } kind = None;
    std::string label;
    int32_t value = 0;
    std::string text;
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
    int framesDrawn = 0;
    UserAction action;
    bool actionLanded = false;
    GameConsole game;
    FrameView view;
};

// Fills the tables and makes this host the active one.
void bindSimHost(SimHost& host);
// Calls the draw callback once, with the pending action armed; clears the action.
void drawFrame(SimHost& host);
void fireHotkey(SimHost& host, uintptr_t id);
// The lines of the plugin's log buffer (the first buffer created), or an empty list.
const std::vector<std::string>& pluginLog(const SimHost& host);

// The whole labels of every button of the last frame, single and in rows, in drawing order.
std::vector<std::string> frameButtonLabels(const SimHost& host);

// What the host's text slot draws for `format` and its arguments, formatted as printf does.
std::string formatHostText(const char* format, va_list arguments);

// The text a host shows for a label: the part before "##".
std::string shownLabel(const std::string& label);
