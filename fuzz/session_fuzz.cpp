// A plugin started on fuzzed files, then driven by what a user can do between
// and within frames. The input is six files separated by NUL bytes (an empty one
// is absent), then after the sixth NUL a stream of actions, one opcode byte each
// followed by its operands.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_game.h"
#include "panel_text.h"
#include "storage/file_paths.h"

namespace {

constexpr const char* SessionFiles[] = {
    FilePath::Config, FilePath::Language, FilePath::Save, FilePath::USave1, FilePath::USave2, FilePath::USave3,
};
constexpr int SessionFileCount = sizeof(SessionFiles) / sizeof(SessionFiles[0]);
constexpr int MaximumActions = 100;
constexpr int MaximumLongWaits = 1;
constexpr int LongWaitFrames = 160;  // long enough for a deferred save

enum Opcode { DrawOne, Press, Slide, Type, Hotkey, LongWait, RemoveFile, OpcodeCount };

struct ActionStream {
    std::string_view bytes;
    uint8_t next()
    {
        if (bytes.empty())
            return 0;
        const uint8_t byte = static_cast<uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    }
};

// Arms an action on one of the last frame's widgets of its kind, chosen by place so
// that widgets with equal labels are reached too; without one, the frame is plain.
void actOnWidget(FuzzSession& session, UserAction action, uint8_t choice)
{
    if (action.kind == UserAction::Type) {
        std::vector<std::string> boxes;
        for (const Widget& widget : session.host.frameWidgets)
            if (widget.kind == WidgetKind::InputText)
                boxes.push_back(widget.label);
        if (!boxes.empty()) {
            action.label = boxes[choice % boxes.size()];
            session.host.action = std::move(action);
        }
    } else {
        const std::vector<NamedWidget> widgets = nameWidgets(session.host, action.kind == UserAction::Slide);
        if (!widgets.empty()) {
            const NamedWidget& widget = widgets[choice % widgets.size()];
            action.label = widget.label;
            action.occurrence = widget.occurrence;
            session.host.action = std::move(action);
        }
    }
    drawFrames(session, 1);
}

void runAction(FuzzSession& session, ActionStream& stream, int& longWaits)
{
    UserAction action;
    switch (stream.next() % OpcodeCount) {
    case DrawOne:
        drawFrames(session, 1);
        break;
    case Press:
        action.kind = UserAction::Press;
        actOnWidget(session, action, stream.next());
        break;
    case Slide: {
        action.kind = UserAction::Slide;
        const uint8_t choice = stream.next();
        action.value = static_cast<int8_t>(stream.next()) * 3;  // reaches past both ends of every slider
        actOnWidget(session, action, choice);
        break;
    }
    case Type: {
        action.kind = UserAction::Type;
        const uint8_t choice = stream.next();
        const size_t length = std::min<size_t>(stream.next() % 40, stream.bytes.size());
        action.text = std::string(stream.bytes.substr(0, length));
        stream.bytes.remove_prefix(length);
        actOnWidget(session, action, choice);
        break;
    }
    case Hotkey:
        fireHotkey(session.host, stream.next() % 8);
        break;
    case LongWait:
        if (longWaits++ < MaximumLongWaits)
            drawFrames(session, LongWaitFrames);
        break;
    case RemoveFile:
        removeGameFile(SessionFiles[stream.next() % SessionFileCount]);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    std::string_view rest = bytesText(data, size);
    for (const char* path : SessionFiles) {
        const size_t end = std::min(rest.find('\0'), rest.size());
        if (end > 0)
            writeGameFile(path, rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    FuzzSession session;
    startFuzzSession(session);
    drawFrames(session, 1);
    ActionStream stream{rest};
    int longWaits = 0;
    for (int i = 0; i < MaximumActions && !stream.bytes.empty(); i++)
        runAction(session, stream, longWaits);
    return 0;
}
