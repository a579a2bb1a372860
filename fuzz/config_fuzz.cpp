// The configuration file as a user may leave it: read, converted with every
// detail line, checked, reported, and drawn as the panel it configures.
#include "config/config_convert.h"
#include "config/config_reader.h"
#include "config/control_table.h"
#include "fuzz_game.h"
#include "storage/file_paths.h"

using namespace qav;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InGameFolder folder;
    writeGameFile(FilePath::Config, bytesText(data, size));
    FuzzSession session;
    startFuzzSession(session);
    Plugin& plugin = session.plugin;
    readConfigFile(plugin.config, plugin.log, FilePath::Config);
    convertConfig(plugin.config, plugin.panel.switches, plugin.controls, plugin.log, true);
    logNameBanner(plugin.config, plugin.log);
    checkControls(plugin.panel.switches, plugin.controls, plugin.log);
    logConfigLengthReport(plugin.config, plugin.log);
    // The panel as this configuration makes it, without a second read: its widget labels
    // follow the new names, as after the frame's own start-up.
    buildWidgetLabels(plugin.widgets, plugin.labels, plugin.controls);
    plugin.panel.languageLoaded = true;
    plugin.panel.configConverted = true;
    drawFrames(session, 1);
    return 0;
}
