#include "sim_host.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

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
    if (log >= 1 && log <= activeHost->logs.size())
        activeHost->logs[log - 1].lines.emplace_back(text);
}

static void runCommand(const char* line)
{
    SimHost& host = *activeHost;
    if (host.game.ended)
        return;  // nothing runs in a game that has ended
    if (std::strlen(line) > HostCommandLineLimit) {
        // The host's bounds-checked copy into its 512-byte buffer fails, and that ends the game.
        host.game.ended = true;
        host.game.endingLine = line;
        if (host.gameEnded != nullptr)
            host.gameEnded(host);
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
    widget.acted = takeAction(UserAction::Press, widget.label);
    return widget.acted;
}

// Writes what the user typed and nothing else: at most `size` bytes, and the
// terminating NUL only where it fits. The buffer is never terminated or cleared otherwise.
static bool inputText(const char* label, char* buffer, uint32_t size, bool flag)
{
    Widget& widget = addWidget(WidgetKind::InputText, label);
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

static void beginSplit(WidgetKind kind, float fraction, float minimum)
{
    Widget& widget = addWidget(kind);
    widget.fraction = fraction;
    widget.minimumFraction = minimum;
}

static void beginSplitA(float fraction, float minimum) { beginSplit(WidgetKind::BeginSplitA, fraction, minimum); }
static void nextSplitA() { addWidget(WidgetKind::NextSplitA); }
static void endSplitA() { addWidget(WidgetKind::EndSplitA); }
static void beginSplitB(float fraction, float minimum) { beginSplit(WidgetKind::BeginSplitB, fraction, minimum); }
static void nextSplitB() { addWidget(WidgetKind::NextSplitB); }
static void endSplitB() { addWidget(WidgetKind::EndSplitB); }

static bool intSlider(const char* label, int32_t* value, int32_t minimum, int32_t maximum)
{
    Widget& widget = addWidget(WidgetKind::IntSlider, label);
    widget.minimum = minimum;
    widget.maximum = maximum;
    bool changed = false;
    if (takeAction(UserAction::Slide, widget.label)) {
        widget.acted = true;
        const int32_t wanted = std::clamp(activeHost->action.value, minimum, maximum);
        changed = wanted != *value;
        *value = wanted;
    }
    widget.value = *value;
    return changed;
}

static void showLog(uint32_t log, bool flag)
{
    Widget& widget = addWidget(WidgetKind::ShowLog);
    widget.log = log;
    widget.flag = flag;
}

static int32_t buttonRow(const char* const* labels, uint32_t count)
{
    Widget& widget = addWidget(WidgetKind::ButtonRow);
    int32_t pressed = -1;
    for (uint32_t i = 0; i < count; i++) {
        widget.labels.emplace_back(labels[i]);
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
