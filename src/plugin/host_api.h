// The console host's API table, as the host hands it to BetterConsoleReceiver.
// Every slot is a plain C function pointer; unused slots are pointer-sized
// placeholders that the plugin never reads. Handles are 32-bit unsigned.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

typedef void (*HostDrawCallback)(void* context);
typedef void (*HostExtraCallback)(void* context);
// `id` is the number given to registerHotkey for that key, and onHotkey chooses its action by it:
// 0 toggles the pause, 1 to ButtonCount toggle a quick morph.
typedef void (*HostHotkeyCallback)(uintptr_t id);

// registerMod comes first, since the handle it returns is the `mod` argument of the four other
// calls.
struct HostRegistrationApi {
    uint32_t (*registerMod)(const char* name);                                  // 0
    void (*registerDrawCallback)(uint32_t mod, HostDrawCallback draw);           // 1
    void (*registerExtraCallback)(uint32_t mod, HostExtraCallback extra);        // 2
    void (*registerHotkeyCallback)(uint32_t mod, HostHotkeyCallback onHotkey);   // 3
    void (*registerHotkey)(uint32_t mod, const char* name, uintptr_t id);        // 4
};

// The handle from createLogBuffer names the buffer in later calls, here and in
// HostDrawApi::showLog. The placeholders keep appendLog in slot 3.
struct HostLogApi {
    uint32_t (*createLogBuffer)(const char* name, bool flag);  // 0
    const void* unused1;                                       // 1
    const void* unused2;                                       // 2
    void (*appendLog)(uint32_t log, const char* text);          // 3
};

struct HostConsoleApi {
    void (*runCommand)(const char* line);  // 0
};

// The widgets are drawn anew in each frame, and their return values tell what the user did in it,
// so a section acts right after the call.
struct HostDrawApi {
    void (*separator)();                                                              // 0
    void (*text)(const char* text);                                                   // 1
    bool (*button)(const char* label);                                                // 2
    const void* unused3;                                                              // 3
    bool (*inputText)(const char* label, char* buffer, uint32_t size, bool flag);     // 4
    // A split runs begin, next, end. drawPanel opens split B inside the second part of split A, so
    // B has to end before A does.
    void (*beginSplitA)(float fraction, float minimum);                               // 5
    void (*nextSplitA)();                                                             // 6
    void (*endSplitA)();                                                              // 7
    void (*beginSplitB)(float fraction, float minimum);                               // 8
    void (*nextSplitB)();                                                             // 9
    void (*endSplitB)();                                                              // 10
    // Returns true when the user changed the slider, with the new number in `value`. The colour
    // rows clamp that number to their range again before they store it.
    bool (*intSlider)(const char* label, int32_t* value, int32_t minimum, int32_t maximum);  // 11
    const void* unused12;                                                             // 12
    void (*showLog)(uint32_t log, bool flag);                                         // 13
    const void* unused14;                                                             // 14
    const void* unused15;                                                             // 15
    const void* unused16;                                                             // 16
    const void* unused17;                                                             // 17
    // Returns the index of the pressed button; callers take a result outside 0 to count - 1 as no
    // press. The index counts only the captions passed: in the controls row, 2 selects the closest
    // actor with companions shown, but resets the morphs without them.
    int32_t (*buttonRow)(const char* const* labels, uint32_t count);                  // 18
    const void* unused19;                                                             // 19
    void (*sameLine)();                                                               // 20
};

// registerWithHost refuses the table before registering anything if one of the four sub-tables is
// null. It then keeps the log, draw and console pointers for later frames, so those tables must
// outlive the registration.
struct HostApi {
    const void* unused0;                            // 0
    const HostLogApi* logApi;                       // 1
    const HostDrawApi* drawApi;                     // 2
    const HostRegistrationApi* registrationApi;     // 3
    const void* unused4;                            // 4
    const void* unused5;                            // 5
    const HostConsoleApi* consoleApi;               // 6
};

}  // extern "C"

// The slots are positional: a field out of place would call the wrong host function.
static_assert(sizeof(void*) == sizeof(void (*)()), "function pointers must fill one slot each");
// Adding or dropping a slot before the checked field shifts it and stops the build. With 8-byte
// pointers, consoleApi must start at byte 48.
static_assert(offsetof(HostApi, consoleApi) == 6 * sizeof(void*));
static_assert(offsetof(HostLogApi, appendLog) == 3 * sizeof(void*));
static_assert(offsetof(HostRegistrationApi, registerHotkey) == 4 * sizeof(void*));
static_assert(offsetof(HostDrawApi, inputText) == 4 * sizeof(void*));
static_assert(offsetof(HostDrawApi, intSlider) == 11 * sizeof(void*));
static_assert(offsetof(HostDrawApi, showLog) == 13 * sizeof(void*));
static_assert(offsetof(HostDrawApi, buttonRow) == 18 * sizeof(void*));
static_assert(offsetof(HostDrawApi, sameLine) == 20 * sizeof(void*));
// Slots 0 to 20 make 21, so this also catches a field added after sameLine.
static_assert(sizeof(HostDrawApi) == 21 * sizeof(void*));
