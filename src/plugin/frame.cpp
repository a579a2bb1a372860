#include "plugin/frame.h"

#include "config/config_convert.h"
#include "config/config_reader.h"
#include "config/conversion_report.h"
#include "language/language_file.h"
#include "plugin/keywords.h"
#include "plugin/plugin.h"
#include "plugin/version.h"
#include "qav/host_api.h"
#include "sections/controls.h"
#include "sections/panel_parts.h"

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
// at a fault moves nothing, so that its placeholders never wipe a look; where the files
// then hold another layout than the partial table drawn, no value is written until a
// start without a fault moves them.
static void moveStoredLooks(Plugin& plugin, const ConversionResult& conversion)
{
    const char* folder = plugin.paths.valueFolder;
    if (folder == nullptr)
        return;
    ValueStore& values = plugin.values;
    LookRecordBuffers& looks = plugin.looks;
    // A change still waiting for its save stands in the layout drawn so far: a save that
    // is not held back writes it now, and a held one moves with the panel below.
    settlePendingSave(values, plugin.log);
    fillLookLayout(plugin.controls, looks.current);
    StoredLayout stored = StoredLayout::Unrecorded;
    if (conversion.faulty()) {
        stored = readStoredLayout(folder, looks);
        values.looksUnmoved = stored == StoredLayout::Unknown ||
                              (stored == StoredLayout::Known && !sameLayout(looks.recorded, looks.current));
        if (values.looksUnmoved) {
            MigrationResult held;
            held.outcome = MigrationOutcome::Stopped;
            held.failedPath = plugin.paths.config;
            held.failure = "it stops at a fault";
            logMigration(plugin.log, held);
        }
    } else {
        const MigrationResult migration = migrateFolder(folder, looks);
        values.looksUnmoved = migration.outcome == MigrationOutcome::Stopped;
        logMigration(plugin.log, migration);
        if (values.looksUnmoved)
            stored = readStoredLayout(folder, looks);
    }
    // Files left in another layout are read by morph onto the controls drawn.
    const bool shifted = values.looksUnmoved && stored == StoredLayout::Known;
    adoptLookLayouts(values, looks.current, shifted ? &looks.recorded : nullptr);
}

void runStartupSequence(Plugin& plugin, bool conversionDetails)
{
    PanelState& panel = plugin.panel;
    MessageLog& log = plugin.log;
    logText(log, "<================================>");
    logText(log, VersionLine);
    readConfigFile(plugin.config, log, plugin.paths.config);
    const ConversionResult conversion =
        convertConfig(plugin.config, panel.switches, plugin.controls, log, conversionDetails);
    logNameBanner(plugin.config, log);
    checkControls(panel.switches, plugin.controls, log);
    moveStoredLooks(plugin, conversion);
    Appearance appearance = appearanceOf(plugin);
    confirmLoadedPreset(plugin.values, pickPlayer(appearance));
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
        runStartupSequence(plugin, /*conversionDetails=*/false);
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

    runPendingFileWork(plugin);
    runRequestedWork(plugin);

    Appearance appearance = appearanceOf(plugin);
    const SectionView view{panel, labels, appearance};
    drawPanelPart(view, WindowPart);
    draw.separator();

    draw.beginSplitA(0.6f, 0.3f);
    const SplitEnd endA{draw.endSplitA};
    drawPanelPart(view, AppearancePart);
    deferredSaveStep(plugin.values, plugin.log);

    draw.nextSplitA();
    drawPlainText(draw, labelText(labels, LabelMinilog));
    draw.beginSplitB(0.8f, 0.3f);
    const SplitEnd endB{draw.endSplitB};
    if (drawPanelPart(view, MinilogPart) != NothingPressed)
        actOnTypedText(plugin);
    draw.nextSplitB();
    drawPanelPart(view, PresetsPart);
}

}  // namespace qav
