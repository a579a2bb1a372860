// A plugin started on fuzzed files, then driven by what a user can do between
// and within frames. The input is six files separated by NUL bytes (an empty one
// is absent), then after the sixth NUL a stream of actions, one opcode byte each
// followed by its operands.
#include <algorithm>
#include <string>

#include "fuzz_game.h"
#include "storage/file_paths.h"

using namespace qav;
using namespace qav_sim;

namespace {

constexpr const char* SessionFiles[] = {
    FilePath::Config, FilePath::Language, FilePath::Save, FilePath::USave1, FilePath::USave2, FilePath::USave3,
};
constexpr int SessionFileCount = sizeof(SessionFiles) / sizeof(SessionFiles[0]);
constexpr int MaximumActions = 100;

// CloseAndOpen settles a waiting save through the settings callback's "write", as closing
// the console does: the same save the deferred save's last frame would make, without
// drawing its frames.
enum Opcode { DrawOne, Press, Slide, Type, Hotkey, CloseAndOpen, RemoveFile, OpcodeCount };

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

// Visits the labels an action of this kind can land on in the last frame, in drawing
// order: each button and each button of a row, each slider, or each input box, as the
// widget kinds' rows say.
template <typename Visit>
void forEachTarget(const RecordingHost& host, UserAction::Kind kind, Visit visit)
{
    for (const Widget& widget : host.frameWidgets)
        forEachLabelTaking(widget, kind, visit);
}

// Arms an action on one of the last frame's widgets of its kind, chosen by place: by its
// whole label and its occurrence among equal labels, so that those are reached too.
// Without one, the frame is plain. It copies nothing but the chosen label, since every
// action of every session comes here.
void actOnWidget(FuzzSession& session, UserAction action, uint8_t choice)
{
    int count = 0;
    forEachTarget(session.host, action.kind, [&](const std::string&) { count++; });
    if (count > 0) {
        const int chosen = choice % count;
        const std::string* label = nullptr;
        int place = 0;
        forEachTarget(session.host, action.kind, [&](const std::string& each) {
            if (place++ == chosen)
                label = &each;
        });
        place = 0;
        forEachTarget(session.host, action.kind, [&](const std::string& each) {
            if (place++ < chosen && each == *label)
                action.occurrence++;
        });
        action.label = *label;
        session.host.action = std::move(action);
    }
    drawFrames(session, 1);
}

void runAction(FuzzSession& session, ActionStream& stream)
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
    case CloseAndOpen:
        closeConsole(session.host);
        openConsole(session.host);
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
    for (int i = 0; i < MaximumActions && !stream.bytes.empty(); i++)
        runAction(session, stream);
    return 0;
}
