// The recording host: every slot of the host's tables, once, for every stand-in.
// Index of this file:
// - The frame's records
// - Widget IDs
// - The user's action and the game's end
// - The slots
// - Binding and driving the host
#include "recording_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace {

RecordingHost* activeHost = nullptr;

// The handle registerMod gives the plugin: this host registers one mod.
constexpr uint32_t RegisteredMod = 1;

const char* const PanelWindow = "the panel's window";

// Formats into `out`, reusing its room: a text no longer than the last one allocates nothing.
void formatInto(std::string& out, const char* format, va_list arguments)
{
    va_list measuring;
    va_copy(measuring, arguments);
    out.resize(out.capacity());
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): va_copy has just initialised it
    const int length = std::vsnprintf(out.data(), out.size() + 1, format, measuring);
    va_end(measuring);
    if (length <= 0) {
        out.clear();
        return;
    }
    const bool fitted = static_cast<size_t>(length) <= out.size();
    out.resize(static_cast<size_t>(length));
    if (!fitted)
        std::vsnprintf(out.data(), out.size() + 1, format, arguments);
}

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

// Whether a widget of this kind can take the user's action of that kind.
bool takesAction(WidgetKind widget, UserAction::Kind action)
{
    switch (widget) {
    case WidgetKind::Button:
    case WidgetKind::ButtonRow:
        return action == UserAction::Press;
    case WidgetKind::InputText:
        return action == UserAction::Type;
    case WidgetKind::IntSlider:
        return action == UserAction::Slide || action == UserAction::Key;
    case WidgetKind::ShowLog:
        return action == UserAction::Scroll;
    default:
        return false;
    }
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
void endFrameRecords(RecordingHost& host)
{
    host.frameWidgets.resize(host.recordedWidgets);
}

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
    if (kind != WidgetKind::ButtonRow) {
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

// --- Widget IDs ----------------------------------------------------------------------
// As the host's widget library does: an ID is a hash of the window, the row index and
// the label's ID part, kept in a table cleared with every frame. Only when two hashes are
// equal are the texts compared, so that a shared ID is reported exactly as it stands.

// Eight bytes a step, each step a multiply and a shift: every widget of every frame is
// hashed, and equal hashes are told apart by their texts, so speed matters more here than
// the last bit of spread.
uint64_t idHash(uint16_t window, int32_t row, std::string_view id)
{
    constexpr uint64_t Multiplier = 0x9e3779b97f4a7c15ull;
    uint64_t hash = ((uint64_t{window} << 32 | static_cast<uint32_t>(row)) ^ id.size()) * Multiplier;
    const auto mix = [&hash](uint64_t word) {
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    };
    size_t at = 0;
    for (; at + 8 <= id.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, id.data() + at, 8);
        mix(word);
    }
    uint64_t tail = 0;
    for (size_t shift = 0; at < id.size(); at++, shift += 8)
        tail |= uint64_t{static_cast<uint8_t>(id[at])} << shift;
    mix(tail);
    return hash;
}

std::string_view claimedLabel(const RecordingHost& host, const ClaimedId& claim)
{
    const Widget& widget = host.frameWidgets[claim.widget];
    return claim.row >= 0 ? std::string_view(widget.labels[static_cast<size_t>(claim.row)]) : widget.label;
}

void growIdTable(RecordingHost& host)
{
    std::vector<ClaimedId> old(std::max<size_t>(64, host.claimedIds.size() * 2));
    old.swap(host.claimedIds);
    const size_t mask = host.claimedIds.size() - 1;
    for (const ClaimedId& claim : old) {
        if (claim.frame != host.idFrame)
            continue;
        size_t slot = claim.hash & mask;
        while (host.claimedIds[slot].frame == host.idFrame)
            slot = (slot + 1) & mask;
        host.claimedIds[slot] = claim;
    }
}

void reportIdFault(RecordingHost& host, std::string fault)
{
    if (std::find(host.distinctIdFaults.begin(), host.distinctIdFaults.end(), fault) == host.distinctIdFaults.end())
        host.distinctIdFaults.push_back(fault);
    host.idFaults.push_back(std::move(fault));
    if (host.hooks.idFault != nullptr)
        host.hooks.idFault(host, host.idFaults.back());
}

std::string describedWidget(std::string_view label, int32_t row)
{
    std::string what = "\"" + std::string(label) + "\"";
    if (row >= 0)
        what += " (button " + std::to_string(row + 1) + " of its row)";
    return what;
}

// Claims the ID of the last recorded widget (or of its row's button `row`) in its window,
// and reports a second widget with the same ID, or an empty ID outside a row.
void claimId(RecordingHost& host, int32_t row)
{
    const uint32_t index = static_cast<uint32_t>(host.recordedWidgets - 1);
    const Widget& widget = host.frameWidgets[index];
    const std::string_view label = row >= 0 ? std::string_view(widget.labels[static_cast<size_t>(row)]) : widget.label;
    const std::string_view id = idPartOfLabel(label);
    const std::string& window = host.windowNames[widget.window];
    if (id.empty() && row < 0) {
        reportIdFault(host, "the widget " + describedWidget(label, row) + " in " + window +
                                " has an empty ID, an error of the host's widget library");
        return;
    }
    if ((host.claimedCount + 1) * 2 > host.claimedIds.size())
        growIdTable(host);
    const uint64_t hash = idHash(widget.window, row, id);
    const size_t mask = host.claimedIds.size() - 1;
    size_t slot = hash & mask;
    for (; host.claimedIds[slot].frame == host.idFrame; slot = (slot + 1) & mask) {
        const ClaimedId& earlier = host.claimedIds[slot];
        if (earlier.hash != hash || earlier.window != widget.window || earlier.row != row)
            continue;
        const std::string_view earlierLabel = claimedLabel(host, earlier);
        if (idPartOfLabel(earlierLabel) != id)
            continue;
        reportIdFault(host, "the widgets \"" + std::string(earlierLabel) + "\" and " + describedWidget(label, row) +
                                " in " + window +
                                " share one ID: in the host a click or drag on one acts on both, or on neither");
        break;
    }
    // Shared or not, the widget holds its ID: a third one with it is reported against the first.
    while (host.claimedIds[slot].frame == host.idFrame)
        slot = (slot + 1) & mask;
    host.claimedIds[slot] = ClaimedId{hash, host.idFrame, index, row, widget.window};
    host.claimedCount++;
}

// Each part of a split is a child window of its own, with IDs of its own; a part reached
// by the same path twice in a frame is the same window.
void openWindow(RecordingHost& host, const char* part)
{
    std::string& path = host.scratch;
    path.clear();
    if (!host.openWindows.empty())
        path.append(host.windowNames[host.openWindows.back()]).append(", ");
    path.append(part);
    size_t window = 1;
    while (window < host.windowCount && host.windowNames[window] != path)
        window++;
    if (window == host.windowCount) {
        if (host.windowNames.size() == window)
            host.windowNames.emplace_back();
        host.windowNames[window].assign(path);
        host.windowCount++;
    }
    host.openWindows.push_back(static_cast<uint16_t>(window));
}

void closeWindow(RecordingHost& host)
{
    if (!host.openWindows.empty())
        host.openWindows.pop_back();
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
    host.registrationCalls.push_back("createLogBuffer " + std::string(name) + " " + (path != nullptr ? path : "(no file)"));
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
// stand-in's hook is to run.
bool splitCall(WidgetKind kind, bool hooked, float fraction = 0, float minimum = 0)
{
    RecordingHost& host = *activeHost;
    if (!onlyCounted(host, kind, hooked))
        recordSplit(host, kind, fraction, minimum);
    return hooked;
}

// The six split slots: each counts and records its call, then runs the stand-in's hook.
template <WidgetKind Kind, auto Hook, typename... Fractions>
void splitSlot(Fractions... fractions)
{
    const auto hook = activeHost->hooks.draw.*Hook;
    if (splitCall(Kind, hook != nullptr, fractions...))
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
    const bool hooked = host.hooks.draw.intSlider != nullptr && host.hooks.draw.intSlider(label, value, minimum, maximum);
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

std::string gameEndingCause(const GameEnding& ending)
{
    const std::string size = std::to_string(ending.line.size());
    if (ending.inLog)
        return "the host's log view drew a log line of " + size + " bytes, and it takes at most " +
               std::to_string(HostLogLineLimit) + " (its copy into a 4,096-byte buffer fails)";
    return "the plugin sent a console line of " + size + " bytes, and the host takes at most " +
           std::to_string(HostCommandLineLimit) + " (its copy into a 512-byte buffer fails)";
}

std::string formatHostText(const char* format, va_list arguments)
{
    std::string text;
    formatInto(text, format, arguments);
    return text;
}

std::string shownLabel(const std::string& label) { return std::string(shownPartOfLabel(label)); }

bool typedSliderValue(const std::string& text, int32_t& value)
{
    size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos)
        return false;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        at++;
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    int64_t number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; at++)
        number = std::min<int64_t>(number * 10 + (text[at] - '0'), int64_t{INT32_MAX} + 1);
    number = negative ? -number : number;
    value = static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
    return true;
}

size_t boxedTextBytes(std::string_view text, size_t room)
{
    if (text.size() <= room)
        return text.size();
    // text[room] is the first byte left out. Where it continues a character, that
    // character's first byte lies at most three bytes before it, and is left out too.
    const auto continues = [text](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    const size_t lowest = room > 3 ? room - 3 : 0;
    for (size_t taken = room; taken > lowest; taken--)
        if (!continues(taken))
            return taken;
    return continues(lowest) ? room : lowest;
}
