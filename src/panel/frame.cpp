/*
 * Runs one frame of the panel: requested reports and file work first, then the sections from top
 * to bottom, each handling its own input while it is drawn. Flags in PanelState carry the
 * requests. The input box is drawn after the file work, so a request typed there is served in the
 * next frame.
 */
#include "panel/frame.h"

#include "commands/color_rows.h"
#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "commands/quick_morphs.h"
#include "commands/slider_morphs.h"
#include "config/config_convert.h"
#include "config/config_reader.h"
#include "config/conversion_report.h"
#include "language/language_file.h"
#include "log/message_log.h"
#include "panel/controls.h"
#include "panel/minilog_input.h"
#include "panel/presets.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"
#include "storage/file_paths.h"

void runStartupSequence(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    logText(plugin, "<================================>");
    logText(plugin, "Version: 1.14.74-1.4.3-c");
    readConfigFile(plugin, FilePath::Config);
    convertConfig(plugin);
    logNameBanner(plugin);
    checkControls(plugin);
    // The player's file is about to replace the current values: a pending edit goes to its actor first.
    settlePendingSave(plugin);
    sendCommand(plugin, CommandText::PickPlayer);
    panel.selectedActor = 0;
    panel.closestActorPicked = false;
    readActorValues(plugin, 0);
    // Set last, so the sequence runs once and repeats only after something clears the flag.
    panel.configConverted = true;
}

// Each flag guards its own step: clearing languageLoaded alone reloads the language file without
// repeating the start-up.
void runPendingFileWork(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    if (!panel.languageLoaded) {
        loadLanguageFile(plugin, FilePath::Language);
        panel.languageLoaded = true;
    }
    if (!panel.configConverted)
        runStartupSequence(plugin);
    panel.firstFileWorkDone = true;
}

void drawPanel(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    if (panel.drawApi == nullptr)
        return;
    const HostDrawApi& draw = *panel.drawApi;

    if (panel.showConfigLength) {
        logConfigLengthReport(plugin);
        panel.showConfigLength = false;
    }
    runPendingFileWork(plugin);
    if (panel.showSentences) {
        logSentenceCatalogue(plugin);
        panel.showSentences = false;
    }

    drawControlsRow(plugin);
    if (panel.showCompanions)
        drawCompanionRows(plugin);
    draw.separator();

    draw.beginSplitA(0.6f, 0.3f);
    drawColorSection(plugin);
    drawQuickMorphSection(plugin);
    draw.separator();
    drawSliderSection(plugin);
    deferredSaveStep(plugin);

    draw.nextSplitA();
    // Opens split B inside split A's second part and leaves it open on every path, so the calls
    // below that advance and close it always have their match.
    drawMinilogSection(plugin);
    draw.nextSplitB();
    drawPresetsSection(plugin);
    draw.endSplitB();
    draw.endSplitA();
}
