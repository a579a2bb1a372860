// The console host's API table, as the host hands it to BetterConsoleReceiver.
// Every slot is a plain C function pointer. Unused slots are pointer-sized
// placeholders that the plugin never reads. Texts are NUL-terminated UTF-8, and
// handles are 32-bit unsigned. The host keeps no pointer it is given past the call,
// unless a line below says so.
//
// The host's widgets are Dear ImGui 1.89.9 widgets. Each part of a split is a child
// window of its own. Anything drawn before the first split sits in the mod's window.
// Within a window, a widget's ID is the hash of its whole label; where the label holds
// "###", only the part from the first "###" on is hashed. The buttons of buttonRow are
// the only widgets with a scope: each hashes its ID within the scope of its index in the
// row. Two widgets with the same ID in one window act together: a click on one presses
// both, or neither. An empty ID outside a row is an error of the widget library.
// A label shows only its text before any "##".
//
// Older builds of the host have no readiness slot in the console table, and reading
// past the table's end is unsafe. So nothing here tells whether the game's main menu
// has loaded, and a console line sent before it has can freeze the game.
//
// When the host calls each callback:
// - the receiver: once, at load;
// - the draw callback: once per frame, and only while the console window is open with
//   this mod's tab selected;
// - the settings callback: at load, whenever the window closes, and while the user views
//   this mod in the host's settings pane;
// - the hotkey callback: whenever a registered hotkey is pressed, window open or not.
// The host draws inside the game's present call. It delivers hotkeys, and the close that
// a hotkey causes, from its raw-input hook, which may run on another thread. So the
// callbacks must allow for two of them running at the same time.
//
// Each slot's contract line ends with a thread tag in brackets, which names the thread
// the host calls the slot on:
// - [drawing thread]: only from inside the draw or settings-edit callback, in the game's
//   present call;
// - [input thread]: from the hotkey callback's raw-input hook;
// - [any]: from any callback or from the receiver.
//
// These tables only grow. A new slot goes at the end of its table, never between two
// slots, and no slot is ever removed or moved: builds of the host and of mods that
// predate it read the tables by position. The offset asserts at the end hold the
// positions. Fill a table by field name. The placeholders start null, so the compiler's
// missing-initializer warning names any real slot that a table leaves out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" {

// The host passes its own context; the plugin ignores it. [drawing thread]
typedef void (*HostDrawCallback)(void* context);
// `action` is one of HostSettingsAction: read at load, write on a close, edit while
// drawing. A hotkey may cause the close. [any]
typedef void (*HostExtraCallback)(uint32_t action);
// `id` is the identifier the hotkey was registered with. [input thread]
typedef void (*HostHotkeyCallback)(uintptr_t id);

// What the host asks of the settings callback.
enum HostSettingsAction : uint32_t {
    HostSettingsRead = 0,   // once, at load
    HostSettingsWrite = 1,  // each time the console window closes
    HostSettingsEdit = 2,   // every frame in which the user views the mod in the settings pane
};

// The longest console line the host accepts. The host copies each line into a 512-byte
// buffer with a bounds-checked copy, and a longer line ends the game.
inline constexpr size_t HostCommandLineLimit = 511;
// The longest log line the host's log view takes. The view copies each line it shows
// into a 4,096-byte buffer with a bounds-checked copy, and a longer line ends the game
// whenever the log is drawn.
inline constexpr size_t HostLogLineLimit = 4095;

// The lengths of the names the host keeps. A mod's name is 3 to 31 bytes. A hotkey's
// name is 1 to 31 bytes, which the host copies into 32.
inline constexpr size_t HostModNameMinimum = 3;
inline constexpr size_t HostModNameMaximum = 31;
inline constexpr size_t HostHotkeyNameMaximum = 31;

// clang-format off
struct HostRegistrationApi {
    // Registers a mod under `name`, 3 to 31 bytes, and returns its handle. The host keeps
    // the pointer, not a copy, so the text must live as long as the library. [any]
    uint32_t (*registerMod)(const char* name);                                  // 0
    // `draw` runs once per frame while the window is open on this mod's tab. [any]
    void (*registerDrawCallback)(uint32_t mod, HostDrawCallback draw);           // 1
    // `extra` is the mod's settings callback. It gets read at load, write on every close,
    // and edit in the settings pane. [any]
    void (*registerExtraCallback)(uint32_t mod, HostExtraCallback extra);        // 2
    // `onHotkey` runs with the registered identifier whenever one of the mod's hotkeys is pressed. [any]
    void (*registerHotkeyCallback)(uint32_t mod, HostHotkeyCallback onHotkey);   // 3
    // Adds a hotkey that the user can bind, shown as `name`: 1 to 31 bytes, copied into
    // 32 bytes. The hotkey callback gets `id` back. [any]
    void (*registerHotkey)(uint32_t mod, const char* name, uintptr_t id);        // 4
};

struct HostLogApi {
    // Creates a log buffer shown as `name` and returns its handle. The host keeps the
    // pointer, not a copy, so the text must live as long as the library. The host also
    // appends every line to the file at `path`, or to no file when `path` is null. [any]
    uint32_t (*createLogBuffer)(const char* name, const char* path);  // 0
    const void* unused1 = nullptr;                                     // 1
    const void* unused2 = nullptr;                                     // 2
    // Appends `text` as one new line to buffer `log`, copying the text during the call.
    // The text may hold at most HostLogLineLimit bytes: a longer line ends the game when
    // the log is drawn. [any]
    void (*appendLog)(uint32_t log, const char* text);                  // 3
};

struct HostConsoleApi {
    // Runs `line` in the game's console as if typed, and adds it to the console's history,
    // which the host keeps in a file. The line may hold at most HostCommandLineLimit
    // bytes: a longer line ends the game. The host may keep the pointer. A line sent
    // before the game's main menu has finished loading can freeze the game. [any]
    void (*runCommand)(const char* line);  // 0
};

struct HostDrawApi {
    // A horizontal divider. [drawing thread]
    void (*separator)();                                                              // 0
    // Draws `format` with its arguments, formatted as printf does. A '%' in `format` reads
    // an argument, so a text of unknown content must go as "%s" and the text. [drawing thread]
    void (*text)(const char* format, ...);                                           // 1
    // A button that shows `label` up to any "##"; its ID tells it apart from others.
    // Returns true in the frame in which it is pressed. [drawing thread]
    bool (*button)(const char* label);                                                // 2
    const void* unused3 = nullptr;                                                    // 3
    // A one-line text box that edits `buffer`, `size` bytes long. The host writes only
    // what the user types, ending it with a NUL within `size`. With `enterReturnsTrue`, it
    // returns true in the frame in which Enter confirms the text. [drawing thread]
    bool (*inputText)(const char* label, char* buffer, uint32_t size, bool enterReturnsTrue);  // 4
    // Split family A. Begin opens the first part, which takes `fraction` of the space,
    // and at least `minimum`. Next opens the second part, and end closes the split.
    // Family B divides the space the other way. [drawing thread]
    void (*beginSplitA)(float fraction, float minimum);                               // 5
    void (*nextSplitA)();                                                             // 6
    void (*endSplitA)();                                                              // 7
    void (*beginSplitB)(float fraction, float minimum);                               // 8
    void (*nextSplitB)();                                                             // 9
    void (*endSplitB)();                                                              // 10
    // A drag widget on `*value`, from `minimum` to `maximum`. In every frame in which the
    // user changes the value, which is each frame of a drag, it writes the new value and
    // returns true. When minimum equals maximum, a drag has no limit. Ctrl+click or a
    // double-click opens a text field instead. The field writes the typed number at every
    // keystroke, intermediate numbers included, and does not clamp it. [drawing thread]
    bool (*intSlider)(const char* label, int32_t* value, int32_t minimum, int32_t maximum);  // 11
    const void* unused12 = nullptr;                                                   // 12
    // Shows the lines of buffer `log` in the space left, in a view the player can scroll.
    // With `scrollToEnd` true, the view scrolls to the last line in this frame; with false,
    // it stays where it is. [drawing thread]
    void (*showLog)(uint32_t log, bool scrollToEnd);                                         // 13
    const void* unused14 = nullptr;                                                   // 14
    const void* unused15 = nullptr;                                                   // 15
    const void* unused16 = nullptr;                                                   // 16
    const void* unused17 = nullptr;                                                   // 17
    // One row of `count` buttons. Each button's ID is scoped by its index in the row, so
    // equal labels in one row stay apart. The same label at the same index of another row
    // in the window shares the ID, though. Returns the index pressed in this frame, or a
    // value outside 0..count-1 when none is. [drawing thread]
    int32_t (*buttonRow)(const char* const* labels, uint32_t count);                  // 18
    const void* unused19 = nullptr;                                                   // 19
    // Puts the next widget on the same line as the last. [drawing thread]
    void (*sameLine)();                                                               // 20
};

struct HostApi {
    const void* unused0 = nullptr;                  // 0
    const HostLogApi* logApi;                       // 1
    const HostDrawApi* drawApi;                     // 2
    const HostRegistrationApi* registrationApi;     // 3
    const void* unused4 = nullptr;                  // 4
    const void* unused5 = nullptr;                  // 5
    const HostConsoleApi* consoleApi;               // 6
};
// clang-format on

}  // extern "C"

// Draws `text` exactly as it stands, whatever '%' it holds.
inline void drawPlainText(const HostDrawApi& draw, const char* text) { draw.text("%s", text); }

// What the host shows of a widget's label: the text before any "##". The whole label
// still tells widgets apart.
inline std::string_view shownPartOfLabel(std::string_view label) { return label.substr(0, label.find("##")); }

// The part of a label that the host hashes into the widget's ID: the whole label, or its
// part from the first "###" on. A plain loop rather than find: a fuzzer hooks memcmp, and
// would see every label of every frame.
inline std::string_view idPartOfLabel(std::string_view label)
{
    for (size_t at = 0; at + 2 < label.size(); at++)
        if (label[at] == '#' && label[at + 1] == '#' && label[at + 2] == '#')
            return label.substr(at);
    return label;
}

// The host reads the slots by position, so a field out of place would call the wrong
// host function. Every slot is held at its place and every table at its length; the
// split slots share one type, so only these asserts tell a swap of two of them.
static_assert(sizeof(void*) == sizeof(void (*)()), "function pointers must fill one slot each");
#define QAV_HOST_SLOT(table, field, position) \
    static_assert(offsetof(table, field) == (position) * sizeof(void*), \
                  #table "::" #field " must stay at slot " #position)
QAV_HOST_SLOT(HostRegistrationApi, registerMod, 0);
QAV_HOST_SLOT(HostRegistrationApi, registerDrawCallback, 1);
QAV_HOST_SLOT(HostRegistrationApi, registerExtraCallback, 2);
QAV_HOST_SLOT(HostRegistrationApi, registerHotkeyCallback, 3);
QAV_HOST_SLOT(HostRegistrationApi, registerHotkey, 4);
QAV_HOST_SLOT(HostLogApi, createLogBuffer, 0);
QAV_HOST_SLOT(HostLogApi, unused1, 1);
QAV_HOST_SLOT(HostLogApi, unused2, 2);
QAV_HOST_SLOT(HostLogApi, appendLog, 3);
QAV_HOST_SLOT(HostConsoleApi, runCommand, 0);
QAV_HOST_SLOT(HostDrawApi, separator, 0);
QAV_HOST_SLOT(HostDrawApi, text, 1);
QAV_HOST_SLOT(HostDrawApi, button, 2);
QAV_HOST_SLOT(HostDrawApi, unused3, 3);
QAV_HOST_SLOT(HostDrawApi, inputText, 4);
QAV_HOST_SLOT(HostDrawApi, beginSplitA, 5);
QAV_HOST_SLOT(HostDrawApi, nextSplitA, 6);
QAV_HOST_SLOT(HostDrawApi, endSplitA, 7);
QAV_HOST_SLOT(HostDrawApi, beginSplitB, 8);
QAV_HOST_SLOT(HostDrawApi, nextSplitB, 9);
QAV_HOST_SLOT(HostDrawApi, endSplitB, 10);
QAV_HOST_SLOT(HostDrawApi, intSlider, 11);
QAV_HOST_SLOT(HostDrawApi, unused12, 12);
QAV_HOST_SLOT(HostDrawApi, showLog, 13);
QAV_HOST_SLOT(HostDrawApi, unused14, 14);
QAV_HOST_SLOT(HostDrawApi, unused15, 15);
QAV_HOST_SLOT(HostDrawApi, unused16, 16);
QAV_HOST_SLOT(HostDrawApi, unused17, 17);
QAV_HOST_SLOT(HostDrawApi, buttonRow, 18);
QAV_HOST_SLOT(HostDrawApi, unused19, 19);
QAV_HOST_SLOT(HostDrawApi, sameLine, 20);
QAV_HOST_SLOT(HostApi, unused0, 0);
QAV_HOST_SLOT(HostApi, logApi, 1);
QAV_HOST_SLOT(HostApi, drawApi, 2);
QAV_HOST_SLOT(HostApi, registrationApi, 3);
QAV_HOST_SLOT(HostApi, unused4, 4);
QAV_HOST_SLOT(HostApi, unused5, 5);
QAV_HOST_SLOT(HostApi, consoleApi, 6);
#undef QAV_HOST_SLOT
static_assert(sizeof(HostRegistrationApi) == 5 * sizeof(void*));
static_assert(sizeof(HostLogApi) == 4 * sizeof(void*));
static_assert(sizeof(HostConsoleApi) == 1 * sizeof(void*));
static_assert(sizeof(HostDrawApi) == 21 * sizeof(void*));
static_assert(sizeof(HostApi) == 7 * sizeof(void*));
