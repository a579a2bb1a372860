#include "plugin/frame.h"

#include "commands/color_rows.h"
#include "commands/quick_morphs.h"
#include "commands/slider_morphs.h"
#include "config/config_convert.h"
#include "config/config_reader.h"
#include "config/conversion_report.h"
#include "language/language_file.h"
#include "panel/controls.h"
#include "panel/minilog_input.h"
#include "panel/presets.h"
#include "plugin/plugin.h"
#include "plugin/version.h"
#include "qav/host_api.h"

namespace qav {

// Reads the language file. Its messages are logged before the file is read, so they
// use the texts from before the load.
static void loadLanguage(Plugin& plugin)
{
    std::FILE* file = openLanguageFile(plugin.paths.language);
    if (file == nullptr) {
        logCoded(plugin.log, MessageCode::ReadingLanguageFails);
        logCoded(plugin.log, MessageCode::StorageNotCreated);
        return;
    }
    logLabel(plugin.log, LabelReadingFromLanguageSuccessfully);
    readLanguageFile(file, plugin.labels);
}

// Moves the stored looks to the configuration just converted. A conversion that stopped
// at a fault moves nothing, so that its placeholders never wipe a look.
static void moveStoredLooks(Plugin& plugin, const ConversionResult& conversion)
{
    if (plugin.paths.valueFolder == nullptr)
        return;
    if (conversion.faulty()) {
        plugin.values.looksUnmoved = migrationInterrupted(plugin.paths.valueFolder);
        return;
    }
    // A change still waiting for its save belongs to the old positions: it is written
    // first, and then moves with the rest.
    settlePendingSave(plugin.values, plugin.log);
    fillLookLayout(plugin.controls, plugin.looks.current);
    const MigrationResult migration = migrateFolder(plugin.paths.valueFolder, plugin.looks);
    plugin.values.looksUnmoved = migration.outcome == MigrationOutcome::Stopped;
    logMigration(plugin.log, migration);
    // A change that could not be saved before, held back from unmoved files, moves too.
    if (migration.outcome == MigrationOutcome::Moved && plugin.values.valuesChanged)
        plugin.values.currentValues =
            moveLook(migration.plan, migration.before, plugin.looks.current, plugin.values.currentValues);
}

void runStartupSequence(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    MessageLog& log = plugin.log;
    logText(log, "<================================>");
    logText(log, VersionLine);
    readConfigFile(plugin.config, log, plugin.paths.config);
    const ConversionResult conversion =
        convertConfig(plugin.config, panel.switches, plugin.controls, log, panel.showConvert);
    panel.showConvert = false;
    logNameBanner(plugin.config, log);
    checkControls(panel.switches, plugin.controls, log);
    moveStoredLooks(plugin, conversion);
    Appearance appearance = appearanceOf(plugin);
    pickPlayer(appearance);
    panel.configConverted = true;
}

void runPendingFileWork(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const bool textsRead = !panel.languageLoaded || !panel.configConverted;
    if (!panel.languageLoaded) {
        loadLanguage(plugin);
        panel.languageLoaded = true;
    }
    if (!panel.configConverted)
        runStartupSequence(plugin);
    if (textsRead)
        buildWidgetLabels(plugin.widgets, plugin.labels, plugin.controls);
    panel.firstFileWorkDone = true;
}

// Ends a split of the host's when the frame leaves it, whether normally or by an
// exception from any section, so that the host's widget stack stays balanced. An end
// that throws is dropped, so that the ends around it still run.
namespace {
struct SplitEnd {
    void (*end)();
    ~SplitEnd()
    {
        try {
            end();
        } catch (...) {
        }
    }
};
}  // namespace

void drawPanel(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    if (panel.drawApi == nullptr)
        return;
    const HostDrawApi& draw = *panel.drawApi;
    const LabelTable& labels = plugin.widgets.labels;

    if (panel.showConfigLength) {
        logConfigLengthReport(plugin.config, plugin.log);
        panel.showConfigLength = false;
    }
    runPendingFileWork(plugin);
    if (panel.showSentences) {
        logSentenceCatalogue(plugin.log);
        panel.showSentences = false;
    }

    Appearance appearance = appearanceOf(plugin);
    const SectionView view{panel, labels, appearance, plugin.config};
    drawControlsRow(view);
    drawCompanionRows(view);
    draw.separator();

    draw.beginSplitA(0.6f, 0.3f);
    const SplitEnd endA{draw.endSplitA};
    drawColorSection(view);
    drawQuickMorphSection(view);
    draw.separator();
    drawSliderSection(view);
    deferredSaveStep(plugin.values, plugin.log);

    draw.nextSplitA();
    drawPlainText(draw, labelText(labels, LabelMinilog));
    draw.beginSplitB(0.8f, 0.3f);
    const SplitEnd endB{draw.endSplitB};
    drawMinilogSection(view);
    draw.nextSplitB();
    drawPresetsSection(view);
}

}  // namespace qav
