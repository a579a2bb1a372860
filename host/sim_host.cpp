#include "sim_host.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdint>

static SimHost* activeHost = nullptr;

std::string formatHostText(const char* format, va_list arguments)
{
    va_list measuring;
    va_copy(measuring, arguments);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): va_copy has just initialised it
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0)
        return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string shownLabel(const std::string& label) { return std::string(shownPartOfLabel(label)); }

std::string idPartOfLabel(const std::string& label)
{
    const size_t mark = label.find("###");
    return mark == std::string::npos ? label : label.substr(mark);
}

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

// The window the plugin draws into: the panel's own, or the split part it opened last.
static std::string currentWindow(const SimHost& host)
{
    return host.openWindows.empty() ? "the panel's window" : host.openWindows.back();
}

// Claims a widget's ID in its window, as the host's widget library does, and reports a
// second widget with the same ID, or an empty ID outside a row. `row` is the button's
// index in a row, or -1.
static void claimId(const std::string& label, int row)
{
    SimHost& host = *activeHost;
    const std::string window = currentWindow(host);
    const std::string id = idPartOfLabel(label);
    const std::string what = "\"" + label + "\"" + (row >= 0 ? " (button " + std::to_string(row + 1) + " of its row)" : "");
    std::string fault;
    if (id.empty() && row < 0) {
        fault = "the widget " + what + " in " + window +
                " has an empty ID, an error of the host's widget library";
    } else {
        const std::string key = window + "|" + std::to_string(row) + "|" + id;
        const auto found = std::find(host.frameIds.begin(), host.frameIds.end(), key);
        if (found != host.frameIds.end())
            fault = "the widgets \"" + host.frameIdLabels[static_cast<size_t>(found - host.frameIds.begin())] +
                    "\" and " + what + " in " + window +
                    " share one ID: in the host a click or drag on one acts on both, or on neither";
        host.frameIds.push_back(key);
        host.frameIdLabels.push_back(label);
    }
    if (fault.empty())
        return;
    host.idFaults.push_back(fault);
    if (std::find(host.distinctIdFaults.begin(), host.distinctIdFaults.end(), fault) == host.distinctIdFaults.end())
        host.distinctIdFaults.push_back(fault);
    if (host.idFault != nullptr)
        host.idFault(host, fault);
}

static void endGame(SimHost& host, const std::string& line, bool inLog)
{
    host.game.ended = true;
    host.game.endedInLog = inLog;
    host.game.endingLine = line;
    if (host.gameEnded != nullptr)
        host.gameEnded(host);
}

static Widget& addWidget(WidgetKind kind, const char* label = "")
{
    Widget widget;
    widget.kind = kind;
    widget.label = label != nullptr ? label : "";
    activeHost->frameWidgets.push_back(std::move(widget));
    return activeHost->frameWidgets.back();
}

// True once, for the widget the pending action names: the one with its kind and
// whole label whose turn among those of this frame is the action's occurrence.
static bool takeAction(UserAction::Kind kind, const std::string& label)
{
    SimHost& host = *activeHost;
    if (host.actionLanded || host.action.kind != kind || host.action.label != label)
        return false;
    if (host.actionCandidates++ != host.action.occurrence)
        return false;
    host.actionLanded = true;
    return true;
}

static void callSettings(SimHost& host, HostSettingsAction action)
{
    host.settingsCalls.push_back(action);
    if (host.extra != nullptr)
        host.extra(action);
}

namespace HostCalls {

static uint32_t registerMod(const char* name)
{
    activeHost->registrationCalls.push_back(std::string("registerMod ") + name);
    activeHost->modName = name;
    return 1;
}

static void registerDrawCallback(uint32_t, HostDrawCallback draw)
{
    activeHost->registrationCalls.push_back("registerDrawCallback");
    activeHost->draw = draw;
}

static void registerExtraCallback(uint32_t, HostExtraCallback extra)
{
    activeHost->registrationCalls.push_back("registerExtraCallback");
    activeHost->extra = extra;
}

static void registerHotkeyCallback(uint32_t, HostHotkeyCallback hotkey)
{
    activeHost->registrationCalls.push_back("registerHotkeyCallback");
    activeHost->hotkey = hotkey;
}

static void registerHotkey(uint32_t, const char* name, uintptr_t id)
{
    activeHost->registrationCalls.push_back("registerHotkey " + std::string(name) + " " + std::to_string(id));
    activeHost->hotkeys.push_back(HotkeyRecord{name, id});
}

static uint32_t createLogBuffer(const char* name, const char* path)
{
    activeHost->registrationCalls.push_back("createLogBuffer " + std::string(name) + " " + (path != nullptr ? path : "(no file)"));
    activeHost->logs.push_back(LogBuffer{name, {}});
    return static_cast<uint32_t>(activeHost->logs.size());  // handles start at 1
}

static void appendLog(uint32_t log, const char* text)
{
    if (log < 1 || log > activeHost->logs.size())
        return;
    LogBuffer& buffer = activeHost->logs[log - 1];
    buffer.lines.emplace_back(text);
    buffer.holdsOverlongLine = buffer.holdsOverlongLine || buffer.lines.back().size() > HostLogLineLimit;
}

static void runCommand(const char* line)
{
    SimHost& host = *activeHost;
    if (host.game.ended)
        return;  // nothing runs in a game that has ended
    if (std::strlen(line) > HostCommandLineLimit) {
        endGame(host, line, false);  // the host's bounds-checked copy into its 512-byte buffer fails
        return;
    }
    host.consoleLines.emplace_back(line);
    applyConsoleLine(host.game, line);
}

static void separator() { addWidget(WidgetKind::Separator); }
// Formats as printf does, as the real host does before it draws.
static void text(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    addWidget(WidgetKind::Text, formatHostText(format, arguments).c_str());
    va_end(arguments);
}

static bool button(const char* label)
{
    Widget& widget = addWidget(WidgetKind::Button, label);
    claimId(widget.label, -1);
    widget.acted = takeAction(UserAction::Press, widget.label);
    return widget.acted;
}

// Writes what the user typed and nothing else: at most `size` bytes, and the
// terminating NUL only where it fits. The buffer is never terminated or cleared otherwise.
static bool inputText(const char* label, char* buffer, uint32_t size, bool flag)
{
    Widget& widget = addWidget(WidgetKind::InputText, label);
    claimId(widget.label, -1);
    widget.flag = flag;
    widget.size = size;
    // A typed text goes to the box the frame shows, whatever its caption: the caption
    // changes under the user's hands when the box turns into another editor.
    widget.acted = takeAction(UserAction::Type, activeHost->action.label);
    const std::string& typed = activeHost->action.text;
    if (widget.acted) {
        std::memcpy(buffer, typed.data(), std::min<size_t>(typed.size(), size));
        if (typed.size() < size)
            buffer[typed.size()] = '\0';
    }
    widget.text.assign(buffer, strnlen(buffer, size));
    return widget.acted;
}

// Each part of a split is a child window of its own, with IDs of its own.
static void openWindow(const char* part)
{
    std::vector<std::string>& windows = activeHost->openWindows;
    windows.push_back(windows.empty() ? std::string(part) : windows.back() + ", " + part);
}

static void closeWindow()
{
    if (!activeHost->openWindows.empty())
        activeHost->openWindows.pop_back();
}

static void beginSplit(WidgetKind kind, float fraction, float minimum)
{
    Widget& widget = addWidget(kind);
    widget.fraction = fraction;
    widget.minimumFraction = minimum;
    openWindow(kind == WidgetKind::BeginSplitA ? "the left part" : "the upper part");
}

static void nextSplit(WidgetKind kind)
{
    addWidget(kind);
    closeWindow();
    openWindow(kind == WidgetKind::NextSplitA ? "the right part" : "the lower part");
}

static void endSplit(WidgetKind kind)
{
    addWidget(kind);
    closeWindow();
}

static void beginSplitA(float fraction, float minimum) { beginSplit(WidgetKind::BeginSplitA, fraction, minimum); }
static void nextSplitA() { nextSplit(WidgetKind::NextSplitA); }
static void endSplitA() { endSplit(WidgetKind::EndSplitA); }
static void beginSplitB(float fraction, float minimum) { beginSplit(WidgetKind::BeginSplitB, fraction, minimum); }
static void nextSplitB() { nextSplit(WidgetKind::NextSplitB); }
static void endSplitB() { endSplit(WidgetKind::EndSplitB); }

// The host's slider slot is a drag widget. A drag holds the value within the range,
// unless minimum and maximum are equal, when it has no limit. The text field that
// Ctrl+click opens writes the typed number at every keystroke, unclamped.
static bool intSlider(const char* label, int32_t* value, int32_t minimum, int32_t maximum)
{
    Widget& widget = addWidget(WidgetKind::IntSlider, label);
    claimId(widget.label, -1);
    widget.minimum = minimum;
    widget.maximum = maximum;
    int32_t wanted = *value;
    if (takeAction(UserAction::Slide, widget.label)) {
        widget.acted = true;
        wanted = minimum < maximum ? std::clamp(activeHost->action.value, minimum, maximum) : activeHost->action.value;
    } else if (takeAction(UserAction::Key, widget.label)) {
        widget.acted = true;
        typedSliderValue(activeHost->action.text, wanted);
    }
    const bool changed = wanted != *value;
    *value = wanted;
    widget.value = *value;
    return changed;
}

// The view keeps where the player scrolled it; the flag scrolls it to the end. A line
// too long for the host's 4,096-byte copy ends the game as the view draws it.
static void showLog(uint32_t log, bool scrollToEnd)
{
    SimHost& host = *activeHost;
    Widget& widget = addWidget(WidgetKind::ShowLog);
    widget.log = log;
    widget.flag = scrollToEnd;
    if (log < 1 || log > host.logs.size())
        return;
    LogBuffer& buffer = host.logs[log - 1];
    const size_t count = buffer.lines.size();
    const size_t lastTop = count - std::min(count, host.logViewLines);
    if (takeAction(UserAction::Scroll, "")) {
        widget.acted = true;
        const int64_t moved = static_cast<int64_t>(buffer.firstLineInView) + host.action.value;
        buffer.firstLineInView = static_cast<size_t>(std::max<int64_t>(moved, 0));
    }
    if (scrollToEnd)
        buffer.firstLineInView = lastTop;
    buffer.firstLineInView = std::min(buffer.firstLineInView, lastTop);
    widget.logLineCount = count;
    widget.firstLineInView = buffer.firstLineInView;
    if (buffer.holdsOverlongLine && !host.game.ended)
        for (const std::string& line : buffer.lines)
            if (line.size() > HostLogLineLimit) {
                endGame(host, line, true);
                break;
            }
}

static int32_t buttonRow(const char* const* labels, uint32_t count)
{
    Widget& widget = addWidget(WidgetKind::ButtonRow);
    int32_t pressed = -1;
    for (uint32_t i = 0; i < count; i++) {
        widget.labels.emplace_back(labels[i]);
        claimId(widget.labels.back(), static_cast<int>(i));
        if (pressed < 0 && takeAction(UserAction::Press, widget.labels.back()))
            pressed = static_cast<int32_t>(i);
    }
    widget.acted = pressed >= 0;
    widget.value = pressed;
    return pressed;
}

static void sameLine() { addWidget(WidgetKind::SameLine); }

}  // namespace HostCalls

void bindSimHost(SimHost& host)
{
    using namespace HostCalls;
    host.registrationApi = HostRegistrationApi{registerMod, registerDrawCallback, registerExtraCallback,
                                               registerHotkeyCallback, registerHotkey};
    host.logApi = HostLogApi{createLogBuffer, nullptr, nullptr, appendLog};
    host.consoleApi = HostConsoleApi{runCommand};
    HostDrawApi& d = host.drawApi;
    d = HostDrawApi{};
    d.separator = separator;
    d.text = text;
    d.button = button;
    d.inputText = inputText;
    d.beginSplitA = beginSplitA;
    d.nextSplitA = nextSplitA;
    d.endSplitA = endSplitA;
    d.beginSplitB = beginSplitB;
    d.nextSplitB = nextSplitB;
    d.endSplitB = endSplitB;
    d.intSlider = intSlider;
    d.showLog = showLog;
    d.buttonRow = buttonRow;
    d.sameLine = sameLine;
    host.api = HostApi{};
    host.api.logApi = &host.logApi;
    host.api.drawApi = &host.drawApi;
    host.api.registrationApi = &host.registrationApi;
    host.api.consoleApi = &host.consoleApi;
    activeHost = &host;
}

void finishLoading(SimHost& host)
{
    activeHost = &host;
    callSettings(host, HostSettingsRead);
}

void drawFrame(SimHost& host)
{
    activeHost = &host;
    host.actionLanded = false;
    host.actionCandidates = 0;
    if (host.view.begin != nullptr)
        host.view.begin(host);
    if (host.consoleOpen) {
        host.frameWidgets.clear();
        host.openWindows.clear();
        host.frameIds.clear();
        host.frameIdLabels.clear();
        host.idFaults.clear();
        if (host.draw != nullptr)
            host.draw(nullptr);
        host.framesDrawn++;
    }
    if (host.view.end != nullptr)
        host.view.end(host);
    host.action = UserAction{};
}

bool closeConsole(SimHost& host)
{
    if (!host.consoleOpen)
        return false;
    activeHost = &host;
    host.consoleOpen = false;
    callSettings(host, HostSettingsWrite);
    return true;
}

bool openConsole(SimHost& host)
{
    if (host.consoleOpen)
        return false;
    host.consoleOpen = true;
    return true;
}

void fireHotkey(SimHost& host, uintptr_t id)
{
    activeHost = &host;
    if (host.hotkey != nullptr)
        host.hotkey(id);
}

const std::vector<std::string>& pluginLog(const SimHost& host)
{
    static const std::vector<std::string> none;
    return host.logs.empty() ? none : host.logs.front().lines;
}
