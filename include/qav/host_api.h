// The console host's API table, as the host hands it to BetterConsoleReceiver.
// Every slot is a plain C function pointer; unused slots are pointer-sized
// placeholders that the plugin never reads. Texts are NUL-terminated UTF-8,
// handles are 32-bit unsigned. The host keeps no pointer it is given past the
// call unless a line below says so.
//
// The host's widgets are Dear ImGui 1.89.9 widgets. Each part of a split is a child
// window of its own; what is drawn before the first split sits in the mod's window.
// Within a window a widget's ID is the hash of its whole label, or of its part from the
// first "###" on where it has one; a button of buttonRow hashes it in the scope of its
// index in the row, and nothing else is scoped. Two widgets with one ID in one window
// act together (a click on one presses both, or neither), and an empty ID outside a row
// is an error of the widget library. A label shows only its text before any "##".
//
// The host's console table has no readiness slot in older builds, and reading past it is
// unsafe: nothing here tells whether the game's main menu has loaded, and a console line
// sent before it has can freeze the game.
//
// When the host calls: the receiver once, at load. The draw callback once per
// frame, and only while the console window is open with this mod's tab selected.
// The settings callback at load, whenever the window closes and while the user
// views this mod in the host's settings pane. The hotkey callback whenever a
// registered hotkey is pressed, window open or not. The host draws inside the
// game's present call but delivers hotkeys (and the close that a hotkey causes)
// from its raw-input hook, which may run on another thread: the callbacks must
// not assume that they are never called at the same time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" {

// The host passes its own context; the plugin ignores it.
typedef void (*HostDrawCallback)(void* context);
// `action` is one of HostSettingsAction.
typedef void (*HostExtraCallback)(uint32_t action);
// `id` is the identifier the hotkey was registered with.
typedef void (*HostHotkeyCallback)(uintptr_t id);

// What the host asks of the settings callback.
enum HostSettingsAction : uint32_t {
    HostSettingsRead = 0,   // once, at load
    HostSettingsWrite = 1,  // each time the console window closes
    HostSettingsEdit = 2,   // every frame in which the user views the mod in the settings pane
};

// The longest console line the host accepts: it copies each line into a 512-byte
// buffer with a bounds-checked copy, and a longer line ends the game.
inline constexpr size_t HostCommandLineLimit = 511;
// The longest log line the host's log view takes: it copies each line it shows into a
// 4,096-byte buffer with a bounds-checked copy, and a longer line ends the game whenever
// the log is drawn.
inline constexpr size_t HostLogLineLimit = 4095;

// The names the host keeps: a mod's name is 3 to 31 bytes; a hotkey's name 1 to 31
// bytes, copied into 32.
inline constexpr size_t HostModNameMinimum = 3;
inline constexpr size_t HostModNameMaximum = 31;
inline constexpr size_t HostHotkeyNameMaximum = 31;

struct HostRegistrationApi {
    // Registers a mod under `name`, 3 to 31 bytes, and returns its handle. The host keeps
    // the pointer, not a copy: the text must live as long as the library.
    uint32_t (*registerMod)(const char* name);                                  // 0
    // `draw` runs once per frame while the window is open on this mod's tab.
    void (*registerDrawCallback)(uint32_t mod, HostDrawCallback draw);           // 1
    // `extra` is the mod's settings callback: read at load, write on every close, edit in the settings pane.
    void (*registerExtraCallback)(uint32_t mod, HostExtraCallback extra);        // 2
    // `onHotkey` runs with the registered identifier whenever one of the mod's hotkeys is pressed.
    void (*registerHotkeyCallback)(uint32_t mod, HostHotkeyCallback onHotkey);   // 3
    // Adds a hotkey the user can bind, shown as `name` (1 to 31 bytes, copied into 32 bytes);
    // `id` comes back to the hotkey callback.
    void (*registerHotkey)(uint32_t mod, const char* name, uintptr_t id);        // 4
};

struct HostLogApi {
    // Creates a log buffer shown as `name`; the host keeps the pointer, not a copy, so the
    // text must live as long as the library. The host appends every line to the file at
    // `path` as well, or to no file when `path` is null. Returns its handle.
    uint32_t (*createLogBuffer)(const char* name, const char* path);  // 0
    const void* unused1;                                               // 1
    const void* unused2;                                               // 2
    // Appends `text` as one new line to buffer `log`; the text is copied during the call.
    // At most HostLogLineLimit bytes: a longer line ends the game when the log is drawn.
    void (*appendLog)(uint32_t log, const char* text);                  // 3
};

struct HostConsoleApi {
    // Runs `line` in the game's console as if typed, and adds it to the console's history,
    // which the host keeps in a file. At most HostCommandLineLimit bytes: a longer line
    // ends the game. The host may keep the pointer. A line sent before the game's main
    // menu has finished loading can freeze the game.
    void (*runCommand)(const char* line);  // 0
};

struct HostDrawApi {
    // A horizontal divider.
    void (*separator)();                                                              // 0
    // Draws the text that `format` and its arguments give, formatted as printf does:
    // a '%' in `format` reads an argument, so a text of unknown content goes as "%s", text.
    void (*text)(const char* format, ...);                                           // 1
    // A button showing `label` up to any "##"; its ID tells it apart. True in the frame it is pressed.
    bool (*button)(const char* label);                                                // 2
    const void* unused3;                                                              // 3
    // A one-line text box on `buffer` of `size` bytes. The host writes only what the user types
    // (NUL-terminated within `size`); with `enterReturnsTrue` it returns true in the frame Enter confirms it.
    bool (*inputText)(const char* label, char* buffer, uint32_t size, bool enterReturnsTrue);  // 4
    // Split family A: begin opens the first part (`fraction` of the room, at least `minimum`),
    // next opens the second, end closes the split. Family B divides the other way.
    void (*beginSplitA)(float fraction, float minimum);                               // 5
    void (*nextSplitA)();                                                             // 6
    void (*endSplitA)();                                                              // 7
    void (*beginSplitB)(float fraction, float minimum);                               // 8
    void (*nextSplitB)();                                                             // 9
    void (*endSplitB)();                                                              // 10
    // A drag widget on `*value` from `minimum` to `maximum`; writes the new value and returns
    // true in every frame in which the user changed it: each frame of a drag. When minimum
    // equals maximum a drag has no limit. Ctrl+click or a double-click opens a text field
    // that writes the typed number at every keystroke, intermediate ones included, unclamped.
    bool (*intSlider)(const char* label, int32_t* value, int32_t minimum, int32_t maximum);  // 11
    const void* unused12;                                                             // 12
    // Shows the lines of buffer `log` in the room left, in a view the player can scroll.
    // `scrollToEnd` true scrolls the view to the last line in this frame; false leaves it.
    void (*showLog)(uint32_t log, bool scrollToEnd);                                         // 13
    const void* unused14;                                                             // 14
    const void* unused15;                                                             // 15
    const void* unused16;                                                             // 16
    const void* unused17;                                                             // 17
    // One row of `count` buttons, each in the ID scope of its index (so equal labels in one
    // row stay apart, but the same label at the same index of another row in the window does not).
    // Returns the index pressed this frame, or a value outside 0..count-1 when none.
    int32_t (*buttonRow)(const char* const* labels, uint32_t count);                  // 18
    const void* unused19;                                                             // 19
    // Puts the next widget on the same line as the last.
    void (*sameLine)();                                                               // 20
};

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

// Draws `text` exactly as it stands, whatever '%' it holds.
inline void drawPlainText(const HostDrawApi& draw, const char* text) { draw.text("%s", text); }

// What the host shows of a widget's label: the text before any "##". The whole label
// tells widgets apart.
inline std::string_view shownPartOfLabel(std::string_view label) { return label.substr(0, label.find("##")); }

// The slots are positional: a field out of place would call the wrong host function.
static_assert(sizeof(void*) == sizeof(void (*)()), "function pointers must fill one slot each");
static_assert(offsetof(HostApi, consoleApi) == 6 * sizeof(void*));
static_assert(offsetof(HostLogApi, appendLog) == 3 * sizeof(void*));
static_assert(offsetof(HostRegistrationApi, registerHotkey) == 4 * sizeof(void*));
static_assert(offsetof(HostDrawApi, inputText) == 4 * sizeof(void*));
static_assert(offsetof(HostDrawApi, intSlider) == 11 * sizeof(void*));
static_assert(offsetof(HostDrawApi, showLog) == 13 * sizeof(void*));
static_assert(offsetof(HostDrawApi, buttonRow) == 18 * sizeof(void*));
static_assert(offsetof(HostDrawApi, sameLine) == 20 * sizeof(void*));
static_assert(sizeof(HostDrawApi) == 21 * sizeof(void*));
