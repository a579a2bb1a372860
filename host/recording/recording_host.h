// The recording host: every slot of the host's tables, written once, for every stand-in of
// the host (the simulator and its desktop window, the benchmarks, the tests' minimal host,
// the configuration checker). It records what the plugin registers, logs, sends and draws
// into records it reuses from frame to frame; gives every widget its ID as the host's widget
// library does and reports shared and empty IDs; ends the game on a console line, or a drawn
// log line, longer than the host takes; and plays the user's pending action into the frame.
//
// A stand-in plugs in what it does beyond that as plain data: `action` for the user, and
// `hooks`, tables of the host's own shape whose set slots run after the core's own work
// (a desktop window's real widgets, a game's console, a slot that throws). A slot added to
// the host's tables is written here, once.
//
// The plugin's callbacks carry no context, so one RecordingHost at a time is active: the one
// bound last, or last driven through one of the functions below.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qav/host_api.h"
#include "widget_kinds.h"

namespace qav_sim {

struct Widget {
    WidgetKind kind = WidgetKind::Separator;
    std::string label;                // text, button, slider or input label, as the plugin gave it
    std::vector<std::string> labels;  // a button row's labels
    // The label pointers as the plugin gave them, by which a tool that holds the plugin's
    // records tells where a label comes from; they dangle once those records are gone.
    const char* labelPointer = nullptr;
    std::vector<const char*> labelPointers;  // a button row's
    int32_t value = 0;                       // a slider's value after the call; the index a row returned
    int32_t minimum = 0;
    int32_t maximum = 0;
    float fraction = 0;  // a split's fraction and minimum
    float minimumFraction = 0;
    uint32_t log = 0;
    bool flag = false;
    std::string text;            // an input box's buffer after the call, up to its first NUL or its end
    uint32_t size = 0;           // an input box's buffer size in bytes
    bool acted = false;          // the user's action landed on this widget
    size_t logLineCount = 0;     // a log view's lines when it was drawn
    size_t firstLineInView = 0;  // and the first of them in view, from 0
    uint16_t window = 0;         // the window it was drawn in: RecordingHost::windowNames
};

// Visits each label of `widget` that an action of kind `action` can land on, in drawing
// order: its label, or each of its row's; none where its kind does not take the action.
template <typename Visit>
void forEachLabelTaking(const Widget& widget, UserAction::Kind action, Visit visit)
{
    if (!takesAction(widget.kind, action))
        return;
    if (widgetKindRow(widget.kind).labels == LabelsTaken::Row) {
        for (const std::string& label : widget.labels)
            visit(label);
    } else {
        visit(widget.label);
    }
}

struct LogBuffer {
    std::string name;
    std::vector<std::string> lines;
    bool holdsOverlongLine = false;  // a line longer than HostLogLineLimit: drawing the buffer ends the game
    std::string firstOverlongLine;
    size_t firstLineInView = 0;  // where the player's view of the buffer stands, from 0
};

struct HotkeyRecord {
    std::string name;
    uintptr_t id = 0;
};

// How the game ended, if it did: the host ends it on a console line longer than
// HostCommandLineLimit, or when its log view draws a line longer than HostLogLineLimit.
struct GameEnding {
    bool ended = false;
    bool inLog = false;  // the log view drew the ending line
    std::string line;
};

struct RecordingHost;

// What a stand-in does beyond the core. The host-shaped tables start empty; a slot set in
// one runs after the core has counted, recorded and acted on the call, with the same
// arguments (a text as "%s" and the formatted text). A press, change or confirmation it
// returns counts as well as the user's action; a row's index counts where the action
// pressed none.
struct RecordingHooks {
    HostRegistrationApi registration{};
    HostLogApi log{};
    HostConsoleApi console{};
    HostDrawApi draw{};
    // Around every frame drawFrame draws, whether the console is open or not.
    void (*frameBegin)(RecordingHost& host) = nullptr;
    void (*frameEnd)(RecordingHost& host) = nullptr;
    // Once, when the game ends.
    void (*gameEnded)(const RecordingHost& host) = nullptr;
    // For every shared or empty widget ID, as soon as the widget is drawn.
    void (*idFault)(const RecordingHost& host, const std::string& fault) = nullptr;
};

// One entry of the frame's table of widget IDs.
struct ClaimedId {
    uint64_t hash = 0;
    uint32_t frame = 0;   // the frame that claimed it; an entry of an earlier frame is free
    uint32_t widget = 0;  // frameWidgets index
    int32_t row = -1;     // the button's index in its row, or -1
    uint16_t window = 0;
};

struct RecordingHost {
    HostApi api{};
    HostLogApi logApi{};
    HostDrawApi drawApi{};
    HostRegistrationApi registrationApi{};
    HostConsoleApi consoleApi{};

    // False: the host counts the calls and keeps nothing else of them (the minimal host, for
    // measuring the plugin alone). Registration, the pending action, the game's ending and
    // the hooks work either way.
    bool keepRecords = true;
    RecordingHooks hooks;
    UserAction action;        // the user's action for the next frame drawFrame draws
    size_t logViewLines = 8;  // how many lines the log view shows at once

    uint64_t widgetCalls[WidgetKindCount] = {};  // every drawing call, by kind
    uint64_t logCalls = 0;                       // appendLog
    uint64_t commandCalls = 0;                   // runCommand

    std::vector<std::string> registrationCalls;  // "registerMod QAV", "createLogBuffer QAV 0", ...
    std::string modName;
    HostDrawCallback draw = nullptr;
    HostExtraCallback extra = nullptr;
    HostHotkeyCallback hotkey = nullptr;
    std::vector<HotkeyRecord> hotkeys;
    std::vector<LogBuffer> logs;
    std::vector<std::string> consoleLines;
    std::vector<uint32_t> settingsCalls;  // every action the settings callback was called with, in order
    GameEnding ending;
    bool consoleOpen = true;  // the console window is open on the plugin's tab
    int framesDrawn = 0;      // frames in which the plugin drew

    // The widgets of the last frame, in drawing order. While a frame draws, its records
    // are the first recordedWidgets; the rest, the last frame's, are reused in place.
    std::vector<Widget> frameWidgets;
    size_t recordedWidgets = 0;
    bool actionLanded = false;                  // the action of the last frame landed on a widget
    int actionCandidates = 0;                   // widgets of this frame with the action's kind and label so far
    std::vector<std::string> idFaults;          // this frame's shared and empty IDs, as sentences
    std::vector<std::string> distinctIdFaults;  // every different one since the host was bound, in order

    // The windows of this frame: 0 is the panel's own, then each split part by its path
    // ("the left part, the upper part"), each path once. Entries past windowCount are spare.
    std::vector<std::string> windowNames;
    size_t windowCount = 0;
    std::vector<uint16_t> openWindows;  // the split parts the plugin is drawing into, innermost last

    // Reused from frame to frame, so that a frame like the last allocates nothing.
    std::vector<ClaimedId> claimedIds;  // open addressing, a power of two long
    size_t claimedCount = 0;
    uint32_t idFrame = 0;
    std::string scratch;
    Widget unkeptWidget;  // what a slot writes its results into while keepRecords is false
};

// Fills the tables and makes this host the active one. What the host recorded stays.
void bindRecordingHost(RecordingHost& host);
// What the host does once the plugin's receiver has returned: calls the settings callback with read.
void finishLoading(RecordingHost& host);
// One frame of the game: while the console is open, the draw callback runs once with
// the pending action armed. The action is cleared either way.
void drawFrame(RecordingHost& host);
void fireHotkey(RecordingHost& host, uintptr_t id);
// Closing the console window calls the settings callback with write; while it is
// closed no frame draws the plugin. Both return false when the window already was so.
bool closeConsole(RecordingHost& host);
bool openConsole(RecordingHost& host);
// The lines of the plugin's log buffer (the first buffer created), or an empty list.
const std::vector<std::string>& pluginLog(const RecordingHost& host);

// Why the game ended, as one clause: "the plugin sent a console line of N bytes, ...".
std::string gameEndingCause(const GameEnding& ending);
// What the host's text slot draws for `format` and its arguments, formatted as printf does.
std::string formatHostText(const char* format, va_list arguments);
// The text a host shows for a label: the part before "##".
std::string shownLabel(const std::string& label);
// What a slider's text field makes of the typed text, as "%d" reads it: false when it
// holds no number yet.
bool typedSliderValue(const std::string& text, int32_t& value);
// How many bytes of `text` a text box takes within `room` bytes. The host's box keeps
// whole UTF-8 characters: one that does not fit is left out with all its bytes.
size_t boxedTextBytes(std::string_view text, size_t room);

}  // namespace qav_sim
