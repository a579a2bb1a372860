// The recording host: every slot of the host's tables, once, for every stand-in.
// Index of this file:
// - The frame's records
// - The user's action and the game's end
// - The slots
// - Binding and driving the host
#include "recording_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "host_texts.h"
#include "widget_ids.h"

namespace qav_sim {

namespace {

RecordingHost* activeHost = nullptr;

// The handle registerMod gives the plugin: this host registers one mod.
constexpr uint32_t RegisteredMod = 1;

const char* const PanelWindow = "the panel's window";

// --- The frame's records -------------------------------------------------------------

// Starts a frame's records, keeping every record's room for the widget drawn at its place.
void startFrameRecords(RecordingHost& host)
{
    host.recordedWidgets = 0;
    if (host.windowNames.empty())
        host.windowNames.emplace_back(PanelWindow);
    host.windowCount = 1;
    host.openWindows.clear();
    host.claimedCount = 0;
    if (++host.idFrame == 0) {  // after 2^32 frames: entries of old frames would look taken
        std::fill(host.claimedIds.begin(), host.claimedIds.end(), ClaimedId{});
        host.idFrame = 1;
    }
    host.idFaults.clear();
}

// Counts a drawing call; true when that is all there is to do: the host keeps no records,
// no hook is set and the user's action is not for a widget of this kind, as for the
// minimal host in a steady frame.
inline bool onlyCounted(RecordingHost& host, WidgetKind kind, bool hooked)
{
    host.widgetCalls[static_cast<int>(kind)]++;
    return !host.keepRecords && !hooked && !takesAction(kind, host.action.kind);
}

// Ends a frame's records: those past the widgets this frame drew go.
void endFrameRecords(RecordingHost& host) { host.frameWidgets.resize(host.recordedWidgets); }

// The next record of this frame: the record at its place in the last frame, with its room;
// while the host keeps no records, one scratch record that nothing reads.
Widget& beginWidget(RecordingHost& host, WidgetKind kind)
{
    if (!host.keepRecords)
        return host.unkeptWidget;
    if (host.recordedWidgets == host.frameWidgets.size())
        host.frameWidgets.emplace_back();
    Widget& widget = host.frameWidgets[host.recordedWidgets++];
    widget.kind = kind;
    widget.label.clear();
    widget.labelPointer = nullptr;
    if (widgetKindRow(kind).labels != LabelsTaken::Row) {  // a row reuses its labels' room
        widget.labels.clear();
        widget.labelPointers.clear();
    }
    widget.value = widget.minimum = widget.maximum = 0;
    widget.fraction = widget.minimumFraction = 0;
    widget.log = 0;
    widget.flag = false;
    widget.text.clear();
    widget.size = 0;
    widget.acted = false;
    widget.logLineCount = widget.firstLineInView = 0;
    widget.window = host.openWindows.empty() ? 0 : host.openWindows.back();
    return widget;
}

Widget& beginWidget(RecordingHost& host, WidgetKind kind, const char* label)
{
    Widget& widget = beginWidget(host, kind);
    if (host.keepRecords) {
        widget.label.assign(label != nullptr ? label : "");
        widget.labelPointer = label;
    }
    return widget;
}

// --- The user's action and the game's end ---------------------------------------------

// True once, for the widget the pending action names: the one with its kind and
// whole label whose turn among those of this frame is the action's occurrence.
bool takeNamedAction(RecordingHost& host, const char* label)
{
    const std::string& wanted = host.action.label;
    if (std::strcmp(wanted.c_str(), label) != 0 || wanted.size() != std::strlen(label))
        return false;
    if (host.actionCandidates++ != host.action.occurrence)
        return false;
    host.actionLanded = true;
    return true;
}

// Most widgets of most frames have no action: only the kind is compared for them.
inline bool takeAction(RecordingHost& host, UserAction::Kind kind, const char* label)
{
    return host.action.kind == kind && !host.actionLanded && takeNamedAction(host, label);
}

void endGame(RecordingHost& host, std::string_view line, bool inLog)
{
    host.ending.ended = true;
    host.ending.inLog = inLog;
    host.ending.line.assign(line);
    if (host.hooks.gameEnded != nullptr)
        host.hooks.gameEnded(host);
}

void callSettings(RecordingHost& host, HostSettingsAction action)
{
    host.settingsCalls.push_back(action);
    if (host.extra != nullptr)
        host.extra(action);
}

// --- The slots ---------------------------------------------------------------------------

namespace Slots {

// What each registration slot records of its call and keeps of what the plugin registers.
void keepMod(RecordingHost& host, const char* name)
{
    host.registrationCalls.push_back(std::string("registerMod ") + name);
    host.modName = name;
}

void keepDrawCallback(RecordingHost& host, uint32_t, HostDrawCallback draw)
{
    host.registrationCalls.push_back("registerDrawCallback");
    host.draw = draw;
}

void keepExtraCallback(RecordingHost& host, uint32_t, HostExtraCallback extra)
{
    host.registrationCalls.push_back("registerExtraCallback");
    host.extra = extra;
}

void keepHotkeyCallback(RecordingHost& host, uint32_t, HostHotkeyCallback hotkey)
{
    host.registrationCalls.push_back("registerHotkeyCallback");
    host.hotkey = hotkey;
}

void keepHotkey(RecordingHost& host, uint32_t, const char* name, uintptr_t id)
{
    host.registrationCalls.push_back("registerHotkey " + std::string(name) + " " + std::to_string(id));
    host.hotkeys.push_back(HotkeyRecord{name, id});
}

// The five registration slots: each records and keeps its call, then runs the stand-in's
// hook. registerMod hands out the one mod's handle.
template <auto Hook, auto Keep, typename Result, typename... Arguments>
Result registrationSlot(Arguments... arguments)
{
    RecordingHost& host = *activeHost;
    Keep(host, arguments...);
    if (const auto hook = host.hooks.registration.*Hook; hook != nullptr)
        hook(arguments...);
    if constexpr (!std::is_void_v<Result>)
        return RegisteredMod;
}

uint32_t createLogBuffer(const char* name, const char* path)
{
    RecordingHost& host = *activeHost;
    host.registrationCalls.push_back("createLogBuffer " + std::string(name) + " " +
                                     (path != nullptr ? path : "(no file)"));
    host.logs.push_back(LogBuffer{name, {}, false, {}, 0});
    if (host.hooks.log.createLogBuffer != nullptr)
        host.hooks.log.createLogBuffer(name, path);
    return static_cast<uint32_t>(host.logs.size());  // handles start at 1
}

void appendLog(uint32_t log, const char* text)
{
    RecordingHost& host = *activeHost;
    host.logCalls++;
    if (log >= 1 && log <= host.logs.size()) {
        LogBuffer& buffer = host.logs[log - 1];
        const size_t length = std::strlen(text);
        if (host.keepRecords)
            buffer.lines.emplace_back(text, length);
        if (length > HostLogLineLimit && !buffer.holdsOverlongLine) {
            buffer.holdsOverlongLine = true;
            buffer.firstOverlongLine.assign(text, length);
        }
    }
    if (host.hooks.log.appendLog != nullptr)
        host.hooks.log.appendLog(log, text);
}

void runCommand(const char* line)
{
    RecordingHost& host = *activeHost;
    host.commandCalls++;
    if (host.ending.ended)
        return;  // nothing runs in a game that has ended
    if (std::strlen(line) > HostCommandLineLimit) {
        endGame(host, line, false);  // the host's bounds-checked copy into its 512-byte buffer fails
        return;
    }
    if (host.keepRecords)
        host.consoleLines.emplace_back(line);
    if (host.hooks.console.runCommand != nullptr)
        host.hooks.console.runCommand(line);
}

void separator()
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::Separator, host.hooks.draw.separator != nullptr))
        return;
    beginWidget(host, WidgetKind::Separator);
    if (host.hooks.draw.separator != nullptr)
        host.hooks.draw.separator();
}

// Formats as printf does, as the real host does before it draws.
void text(const char* format, ...)
{
    RecordingHost& host = *activeHost;
    const bool hooked = host.hooks.draw.text != nullptr;
    if (onlyCounted(host, WidgetKind::Text, hooked))
        return;
    Widget& widget = beginWidget(host, WidgetKind::Text);
    va_list arguments;
    va_start(arguments, format);
    formatInto(widget.label, format, arguments);
    va_end(arguments);
    if (hooked)
        host.hooks.draw.text("%s", widget.label.c_str());
}

bool button(const char* label)
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::Button, host.hooks.draw.button != nullptr))
        return false;
    Widget& widget = beginWidget(host, WidgetKind::Button, label);
    if (host.keepRecords)
        claimId(host, -1);
    widget.acted = takeAction(host, UserAction::Press, label);
    const bool pressed = widget.acted;
    const bool hooked = host.hooks.draw.button != nullptr && host.hooks.draw.button(label);
    return pressed || hooked;
}

// Writes what the user typed and nothing else: at most `size` bytes of whole characters,
// and the terminating NUL only where it fits. The buffer is never terminated or cleared otherwise.
bool inputText(const char* label, char* buffer, uint32_t size, bool flag)
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::InputText, host.hooks.draw.inputText != nullptr))
        return false;
    Widget& widget = beginWidget(host, WidgetKind::InputText, label);
    if (host.keepRecords)
        claimId(host, -1);
    widget.flag = flag;
    widget.size = size;
    // A typed text goes to the box the frame shows, whatever its caption: the caption
    // changes under the user's hands when the box turns into another editor.
    widget.acted = takeAction(host, UserAction::Type, host.action.label.c_str());
    const std::string& typed = host.action.text;
    if (widget.acted) {
        const size_t taken = boxedTextBytes(typed, size);
        std::memcpy(buffer, typed.data(), taken);
        if (taken < size)
            buffer[taken] = '\0';
    }
    if (host.keepRecords)
        widget.text.assign(buffer, strnlen(buffer, size));
    const bool confirmed = widget.acted;
    const bool hooked = host.hooks.draw.inputText != nullptr && host.hooks.draw.inputText(label, buffer, size, flag);
    return confirmed || hooked;
}

// The splits' records: a begin opens a window in the window drawn into, next swaps it for
// the split's second part, end closes it.
void recordSplit(RecordingHost& host, WidgetKind kind, float fraction, float minimum)
{
    Widget& widget = beginWidget(host, kind);
    widget.fraction = fraction;
    widget.minimumFraction = minimum;
    if (!host.keepRecords)
        return;
    if (kind != WidgetKind::BeginSplitA && kind != WidgetKind::BeginSplitB)
        closeWindow(host);
    if (kind == WidgetKind::BeginSplitA || kind == WidgetKind::NextSplitA)
        openWindow(host, kind == WidgetKind::BeginSplitA ? "the left part" : "the right part");
    if (kind == WidgetKind::BeginSplitB || kind == WidgetKind::NextSplitB)
        openWindow(host, kind == WidgetKind::BeginSplitB ? "the upper part" : "the lower part");
}

// Counts a split call and records it where the host keeps records; true when the
// stand-in's hook is to run. The kind is known here, so its row's check folds away.
template <WidgetKind Kind>
bool splitCall(bool hooked, float fraction = 0, float minimum = 0)
{
    RecordingHost& host = *activeHost;
    if (!onlyCounted(host, Kind, hooked))
        recordSplit(host, Kind, fraction, minimum);
    return hooked;
}

// The six split slots: each counts and records its call, then runs the stand-in's hook.
template <WidgetKind Kind, auto Hook, typename... Fractions>
void splitSlot(Fractions... fractions)
{
    const auto hook = activeHost->hooks.draw.*Hook;
    if (splitCall<Kind>(hook != nullptr, fractions...))
        hook(fractions...);
}

// The host's slider slot is a drag widget. A drag holds the value within the range,
// unless minimum and maximum are equal, when it has no limit. The text field that
// Ctrl+click opens writes the typed number at every keystroke, unclamped.
bool intSlider(const char* label, int32_t* value, int32_t minimum, int32_t maximum)
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::IntSlider, host.hooks.draw.intSlider != nullptr))
        return false;
    Widget& widget = beginWidget(host, WidgetKind::IntSlider, label);
    if (host.keepRecords)
        claimId(host, -1);
    widget.minimum = minimum;
    widget.maximum = maximum;
    int32_t wanted = *value;
    if (takeAction(host, UserAction::Slide, label)) {
        widget.acted = true;
        wanted = minimum < maximum ? std::clamp(host.action.value, minimum, maximum) : host.action.value;
    } else if (takeAction(host, UserAction::Key, label)) {
        widget.acted = true;
        typedSliderValue(host.action.text, wanted);
    }
    const bool changed = wanted != *value;
    *value = wanted;
    widget.value = *value;
    const bool hooked =
        host.hooks.draw.intSlider != nullptr && host.hooks.draw.intSlider(label, value, minimum, maximum);
    return changed || hooked;
}

// The view keeps where the player scrolled it; the flag scrolls it to the end. A line
// too long for the host's 4,096-byte copy ends the game as the view draws it.
void showLog(uint32_t log, bool scrollToEnd)
{
    RecordingHost& host = *activeHost;
    host.widgetCalls[static_cast<int>(WidgetKind::ShowLog)]++;  // always on: a drawn log line may end the game
    Widget& widget = beginWidget(host, WidgetKind::ShowLog);
    widget.log = log;
    widget.flag = scrollToEnd;
    if (log >= 1 && log <= host.logs.size()) {
        LogBuffer& buffer = host.logs[log - 1];
        const size_t count = buffer.lines.size();
        const size_t lastTop = count - std::min(count, host.logViewLines);
        if (takeAction(host, UserAction::Scroll, "")) {
            widget.acted = true;
            const int64_t moved = static_cast<int64_t>(buffer.firstLineInView) + host.action.value;
            buffer.firstLineInView = static_cast<size_t>(std::max<int64_t>(moved, 0));
        }
        if (scrollToEnd)
            buffer.firstLineInView = lastTop;
        buffer.firstLineInView = std::min(buffer.firstLineInView, lastTop);
        widget.logLineCount = count;
        widget.firstLineInView = buffer.firstLineInView;
        if (buffer.holdsOverlongLine && !host.ending.ended)
            endGame(host, buffer.firstOverlongLine, true);
    }
    if (host.hooks.draw.showLog != nullptr)
        host.hooks.draw.showLog(log, scrollToEnd);
}

int32_t buttonRow(const char* const* labels, uint32_t count)
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::ButtonRow, host.hooks.draw.buttonRow != nullptr))
        return -1;
    Widget& widget = beginWidget(host, WidgetKind::ButtonRow);
    if (host.keepRecords) {
        widget.labels.resize(count);
        widget.labelPointers.assign(labels, labels + count);
    }
    int32_t pressed = -1;
    for (uint32_t i = 0; i < count; i++) {
        if (host.keepRecords) {
            widget.labels[i].assign(labels[i]);
            claimId(host, static_cast<int32_t>(i));
        }
        if (pressed < 0 && takeAction(host, UserAction::Press, labels[i]))
            pressed = static_cast<int32_t>(i);
    }
    widget.acted = pressed >= 0;
    widget.value = pressed;
    if (host.hooks.draw.buttonRow != nullptr) {
        const int32_t hooked = host.hooks.draw.buttonRow(labels, count);
        if (pressed < 0)
            pressed = hooked;
    }
    return pressed;
}

void sameLine()
{
    RecordingHost& host = *activeHost;
    if (onlyCounted(host, WidgetKind::SameLine, host.hooks.draw.sameLine != nullptr))
        return;
    beginWidget(host, WidgetKind::SameLine);
    if (host.hooks.draw.sameLine != nullptr)
        host.hooks.draw.sameLine();
}

}  // namespace Slots

}  // namespace

// --- Binding and driving the host -------------------------------------------------------

void bindRecordingHost(RecordingHost& host)
{
    using namespace Slots;
    host.registrationApi = HostRegistrationApi{
        .registerMod = registrationSlot<&HostRegistrationApi::registerMod, keepMod, uint32_t, const char*>,
        .registerDrawCallback = registrationSlot<&HostRegistrationApi::registerDrawCallback, keepDrawCallback, void,
                                                 uint32_t, HostDrawCallback>,
        .registerExtraCallback = registrationSlot<&HostRegistrationApi::registerExtraCallback, keepExtraCallback, void,
                                                  uint32_t, HostExtraCallback>,
        .registerHotkeyCallback = registrationSlot<&HostRegistrationApi::registerHotkeyCallback, keepHotkeyCallback,
                                                   void, uint32_t, HostHotkeyCallback>,
        .registerHotkey =
            registrationSlot<&HostRegistrationApi::registerHotkey, keepHotkey, void, uint32_t, const char*, uintptr_t>,
    };
    host.logApi = HostLogApi{.createLogBuffer = createLogBuffer, .appendLog = appendLog};
    host.consoleApi = HostConsoleApi{.runCommand = runCommand};
    host.drawApi = HostDrawApi{
        .separator = separator,
        .text = text,
        .button = button,
        .inputText = inputText,
        .beginSplitA = splitSlot<WidgetKind::BeginSplitA, &HostDrawApi::beginSplitA, float, float>,
        .nextSplitA = splitSlot<WidgetKind::NextSplitA, &HostDrawApi::nextSplitA>,
        .endSplitA = splitSlot<WidgetKind::EndSplitA, &HostDrawApi::endSplitA>,
        .beginSplitB = splitSlot<WidgetKind::BeginSplitB, &HostDrawApi::beginSplitB, float, float>,
        .nextSplitB = splitSlot<WidgetKind::NextSplitB, &HostDrawApi::nextSplitB>,
        .endSplitB = splitSlot<WidgetKind::EndSplitB, &HostDrawApi::endSplitB>,
        .intSlider = intSlider,
        .showLog = showLog,
        .buttonRow = buttonRow,
        .sameLine = sameLine,
    };
    host.api = HostApi{
        .logApi = &host.logApi,
        .drawApi = &host.drawApi,
        .registrationApi = &host.registrationApi,
        .consoleApi = &host.consoleApi,
    };
    activeHost = &host;
}

void finishLoading(RecordingHost& host)
{
    activeHost = &host;
    callSettings(host, HostSettingsRead);
}

void drawFrame(RecordingHost& host)
{
    activeHost = &host;
    host.actionLanded = false;
    host.actionCandidates = 0;
    if (host.hooks.frameBegin != nullptr)
        host.hooks.frameBegin(host);
    if (host.consoleOpen) {
        if (host.keepRecords)
            startFrameRecords(host);
        if (host.draw != nullptr)
            host.draw(nullptr);
        if (host.keepRecords)
            endFrameRecords(host);
        host.framesDrawn++;
    }
    if (host.hooks.frameEnd != nullptr)
        host.hooks.frameEnd(host);
    host.action.kind = UserAction::None;
    host.action.label.clear();
    host.action.value = 0;
    host.action.text.clear();
    host.action.occurrence = 0;
}

bool closeConsole(RecordingHost& host)
{
    if (!host.consoleOpen)
        return false;
    activeHost = &host;
    host.consoleOpen = false;
    callSettings(host, HostSettingsWrite);
    return true;
}

bool openConsole(RecordingHost& host)
{
    if (host.consoleOpen)
        return false;
    host.consoleOpen = true;
    return true;
}

void fireHotkey(RecordingHost& host, uintptr_t id)
{
    activeHost = &host;
    if (host.hotkey != nullptr)
        host.hotkey(id);
}

const std::vector<std::string>& pluginLog(const RecordingHost& host)
{
    static const std::vector<std::string> none;
    return host.logs.empty() ? none : host.logs.front().lines;
}

}  // namespace qav_sim
