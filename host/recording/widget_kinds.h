// The host's widget kinds, one row each: the user's actions a widget of the kind takes,
// whether it has a label or a row of labels, and how its drawing slot is called. The
// recording host, the panel text, the script, the replay, the fuzzer and the checker all
// go by these rows, so a new kind is its slot in the host's table, its row here, its slot
// in the recording host and its hook in the desktop window.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "qav/host_api.h"

namespace qav_sim {

enum class WidgetKind : uint8_t {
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
inline constexpr int WidgetKindCount = static_cast<int>(WidgetKind::SameLine) + 1;

// What the user does in the next frame: at most one action, on the widget whose
// whole label (as the plugin gave it) equals `label`. Where several widgets of the
// action's kind have that very label (two buttons of one row, say), `occurrence`
// picks one of them in drawing order, from 0.
// Slide sets a slider to `value` as one frame of a mouse drag does (held within its range
// when it has one); Key is one keystroke into a slider's text field, `text` being all that
// is typed so far; Scroll turns the mouse wheel over the log view by `value` lines.
struct UserAction {
    enum Kind { None, Press, Slide, Type, Key, Scroll } kind = None;
    std::string label;
    int32_t value = 0;
    std::string text;
    int occurrence = 0;
};

// How many labels a widget kind takes: none (a text's words are no label: they give no ID
// and hide nothing), one, or a row of them, each a button of its own.
enum class LabelsTaken : uint8_t { None, One, Row };

// The arguments of one drawing call, each in the field of its kind.
struct DrawCall {
    const char* label = nullptr;          // a label, or the text a text call draws
    const char* const* labels = nullptr;  // a button row's, `count` of them
    uint32_t count = 0;
    char* buffer = nullptr;  // an input box's, `size` bytes
    uint32_t size = 0;
    int32_t value = 0;  // a slider's
    int32_t minimum = 0;
    int32_t maximum = 0;
    float fraction = 0;  // a split's
    float minimumFraction = 0;
    uint32_t log = 0;
    bool flag = false;  // an input box's Enter, a log view's scroll to the end
};

struct WidgetKindRow {
    WidgetKind kind;
    void (*call)(const HostDrawApi& draw, DrawCall& arguments);  // the kind's slot in `draw`
    UserAction::Kind action = UserAction::None;                  // the user's action it takes
    UserAction::Kind alsoAction = UserAction::None;              // and a second one
    LabelsTaken labels = LabelsTaken::None;
};

inline constexpr WidgetKindRow WidgetKinds[] = {
    {.kind = WidgetKind::Separator, .call = [](const HostDrawApi& draw, DrawCall&) { draw.separator(); }},
    {.kind = WidgetKind::Text, .call = [](const HostDrawApi& draw, DrawCall& call) { draw.text("%s", call.label); }},
    {.kind = WidgetKind::Button,
     .call = [](const HostDrawApi& draw, DrawCall& call) { draw.button(call.label); },
     .action = UserAction::Press,
     .labels = LabelsTaken::One},
    {.kind = WidgetKind::InputText,
     .call = [](const HostDrawApi& draw,
                DrawCall& call) { draw.inputText(call.label, call.buffer, call.size, call.flag); },
     .action = UserAction::Type,
     .labels = LabelsTaken::One},
    {.kind = WidgetKind::BeginSplitA,
     .call = [](const HostDrawApi& draw, DrawCall& call) { draw.beginSplitA(call.fraction, call.minimumFraction); }},
    {.kind = WidgetKind::NextSplitA, .call = [](const HostDrawApi& draw, DrawCall&) { draw.nextSplitA(); }},
    {.kind = WidgetKind::EndSplitA, .call = [](const HostDrawApi& draw, DrawCall&) { draw.endSplitA(); }},
    {.kind = WidgetKind::BeginSplitB,
     .call = [](const HostDrawApi& draw, DrawCall& call) { draw.beginSplitB(call.fraction, call.minimumFraction); }},
    {.kind = WidgetKind::NextSplitB, .call = [](const HostDrawApi& draw, DrawCall&) { draw.nextSplitB(); }},
    {.kind = WidgetKind::EndSplitB, .call = [](const HostDrawApi& draw, DrawCall&) { draw.endSplitB(); }},
    {.kind = WidgetKind::IntSlider,
     .call = [](const HostDrawApi& draw,
                DrawCall& call) { draw.intSlider(call.label, &call.value, call.minimum, call.maximum); },
     .action = UserAction::Slide,
     .alsoAction = UserAction::Key,
     .labels = LabelsTaken::One},
    {.kind = WidgetKind::ShowLog,
     .call = [](const HostDrawApi& draw, DrawCall& call) { draw.showLog(call.log, call.flag); },
     .action = UserAction::Scroll},
    {.kind = WidgetKind::ButtonRow,
     .call = [](const HostDrawApi& draw, DrawCall& call) { draw.buttonRow(call.labels, call.count); },
     .action = UserAction::Press,
     .labels = LabelsTaken::Row},
    {.kind = WidgetKind::SameLine, .call = [](const HostDrawApi& draw, DrawCall&) { draw.sameLine(); }},
};

constexpr bool rowsInKindOrder()
{
    for (int k = 0; k < WidgetKindCount; k++)
        if (static_cast<int>(WidgetKinds[k].kind) != k)
            return false;
    return true;
}
static_assert(std::size(WidgetKinds) == WidgetKindCount && rowsInKindOrder(), "one row per widget kind, in its order");

constexpr const WidgetKindRow& widgetKindRow(WidgetKind kind) { return WidgetKinds[static_cast<int>(kind)]; }

// Whether a widget of this kind can take the user's action of that kind. With the widget's
// kind known where it is drawn, the row is known as well, and this folds to one comparison
// of the action, or two.
constexpr bool takesAction(WidgetKind widget, UserAction::Kind action)
{
    const WidgetKindRow& row = widgetKindRow(widget);
    if (row.action == UserAction::None)
        return false;
    const UserAction::Kind second = row.alsoAction == UserAction::None ? row.action : row.alsoAction;
    return action == row.action || action == second;
}

}  // namespace qav_sim
