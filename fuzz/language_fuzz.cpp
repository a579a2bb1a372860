// A language file of any bytes: loaded, shown in a whole first frame (whose
// messages use the new texts), then reloaded from a shorter file and shown again.
#include "fuzz_game.h"
#include "storage/file_paths.h"

using namespace qav;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    const std::string_view text = bytesText(data, size);
    writeGameFile(FilePath::Language, text);
    FuzzSession session;
    startFuzzSession(session);
    Plugin& plugin = session.plugin;
    drawFrames(session, 1);

    // A reload from a shorter file, as the keyword "loadLanguage" asks for.
    writeGameFile(FilePath::Language, text.substr(0, text.size() / 2));
    plugin.panel.languageLoaded = false;
    drawFrames(session, 1);
    return 0;
}
