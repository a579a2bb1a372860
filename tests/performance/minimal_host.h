// A host whose every operation does the least it can: it counts the call and
// answers "nothing pressed, nothing changed", unless one slider change has been
// armed; registration keeps the callbacks. With it a frame costs the plugin's own
// work plus one indirect call per widget. Header-only: the steady-frame test, the
// benchmarks and the two-thread session share it; a stand-in that needs one slot to
// act otherwise copies these tables and replaces that slot by name.
#pragma once

#include <cstdint>

#include "qav/host_api.h"

enum HostCall : uint8_t {
    CallSeparator,
    CallText,
    CallButton,
    CallInputText,
    CallBeginSplitA,
    CallNextSplitA,
    CallEndSplitA,
    CallBeginSplitB,
    CallNextSplitB,
    CallEndSplitB,
    CallIntSlider,
    CallShowLog,
    CallButtonRow,
    CallSameLine,
    CallAppendLog,
    CallRunCommand,
    HostCallCount
};

struct MinimalHost {
    uint64_t calls[HostCallCount] = {};
    // One armed slider change: the slider whose label is this very pointer reports `armedValue`.
    const char* armedSlider = nullptr;
    int32_t armedValue = 0;
    HostDrawCallback draw = nullptr;
    HostExtraCallback extra = nullptr;
    HostHotkeyCallback hotkey = nullptr;
};

// The plugin's callbacks carry no context, so there is one minimal host per process.
inline MinimalHost minimalHost;

inline uint64_t countedCalls(HostCall first, HostCall last)
{
    uint64_t sum = 0;
    for (int kind = first; kind <= last; kind++)
        sum += minimalHost.calls[kind];
    return sum;
}

namespace minimal {
inline void separator() { minimalHost.calls[CallSeparator]++; }
inline void text(const char*, ...) { minimalHost.calls[CallText]++; }
inline bool button(const char*)
{
    minimalHost.calls[CallButton]++;
    return false;
}
inline bool inputText(const char*, char*, uint32_t, bool)
{
    minimalHost.calls[CallInputText]++;
    return false;
}
inline void beginSplitA(float, float) { minimalHost.calls[CallBeginSplitA]++; }
inline void nextSplitA() { minimalHost.calls[CallNextSplitA]++; }
inline void endSplitA() { minimalHost.calls[CallEndSplitA]++; }
inline void beginSplitB(float, float) { minimalHost.calls[CallBeginSplitB]++; }
inline void nextSplitB() { minimalHost.calls[CallNextSplitB]++; }
inline void endSplitB() { minimalHost.calls[CallEndSplitB]++; }
inline bool intSlider(const char* label, int32_t* value, int32_t, int32_t)
{
    minimalHost.calls[CallIntSlider]++;
    if (label != minimalHost.armedSlider)
        return false;
    *value = minimalHost.armedValue;
    minimalHost.armedSlider = nullptr;
    return true;
}
inline void showLog(uint32_t, bool) { minimalHost.calls[CallShowLog]++; }
inline int32_t buttonRow(const char* const*, uint32_t)
{
    minimalHost.calls[CallButtonRow]++;
    return -1;
}
inline void sameLine() { minimalHost.calls[CallSameLine]++; }
inline void appendLog(uint32_t, const char*) { minimalHost.calls[CallAppendLog]++; }
inline void runCommand(const char*) { minimalHost.calls[CallRunCommand]++; }

inline uint32_t registerMod(const char*) { return 1; }
inline void registerDrawCallback(uint32_t, HostDrawCallback draw) { minimalHost.draw = draw; }
inline void registerExtraCallback(uint32_t, HostExtraCallback extra) { minimalHost.extra = extra; }
inline void registerHotkeyCallback(uint32_t, HostHotkeyCallback hotkey) { minimalHost.hotkey = hotkey; }
inline void registerHotkey(uint32_t, const char*, uintptr_t) {}
inline uint32_t createLogBuffer(const char*, const char*) { return 1; }
}  // namespace minimal

inline const HostDrawApi MinimalDrawApi = {
    .separator = minimal::separator,
    .text = minimal::text,
    .button = minimal::button,
    .inputText = minimal::inputText,
    .beginSplitA = minimal::beginSplitA,
    .nextSplitA = minimal::nextSplitA,
    .endSplitA = minimal::endSplitA,
    .beginSplitB = minimal::beginSplitB,
    .nextSplitB = minimal::nextSplitB,
    .endSplitB = minimal::endSplitB,
    .intSlider = minimal::intSlider,
    .showLog = minimal::showLog,
    .buttonRow = minimal::buttonRow,
    .sameLine = minimal::sameLine,
};
inline const HostLogApi MinimalLogApi = {.createLogBuffer = minimal::createLogBuffer, .appendLog = minimal::appendLog};
inline const HostConsoleApi MinimalConsoleApi = {.runCommand = minimal::runCommand};
inline const HostRegistrationApi MinimalRegistrationApi = {
    .registerMod = minimal::registerMod,
    .registerDrawCallback = minimal::registerDrawCallback,
    .registerExtraCallback = minimal::registerExtraCallback,
    .registerHotkeyCallback = minimal::registerHotkeyCallback,
    .registerHotkey = minimal::registerHotkey,
};
inline const HostApi MinimalHostApi = {
    .logApi = &MinimalLogApi,
    .drawApi = &MinimalDrawApi,
    .registrationApi = &MinimalRegistrationApi,
    .consoleApi = &MinimalConsoleApi,
};
