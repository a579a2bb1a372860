// Typed texts, one per line of the input, each acted on as the input line or the
// amount editor that is showing, then a frame that does the work it asked for.
#include <algorithm>
#include <cstring>

#include "fuzz_game.h"
#include "plugin/keywords.h"

using namespace qav;
using namespace qav_sim;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    FuzzSession session;
    startFuzzSession(session);
    Plugin& plugin = session.plugin;
    PanelState& panel = plugin.panel;
    drawFrames(session, 1);

    std::string_view rest = bytesText(data, size);
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view typed = rest.substr(0, std::min<size_t>(end, InputBufferSize - 1));
        rest.remove_prefix(std::min(end + 1, rest.size()));

        std::memcpy(panel.inputBuffer, typed.data(), typed.size());
        panel.inputBuffer[typed.size()] = '\0';
        actOnTypedText(plugin);
        drawFrames(session, 1);
    }
    return 0;
}
