#include "plugin/keywords.h"

#include "config/color_row_table.h"
#include "config/config_reader.h"
#include "config/conversion_report.h"
#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "sections/minilog_input.h"

namespace qav {

namespace {

using KeywordStep = void (*)(Plugin& plugin);

struct Keyword {
    const char* text;
    KeywordStep atOnce;     // null for nothing
    KeywordStep nextFrame;  // null for nothing
};

// Empties the configuration's lines and marks it unread, so that the next frame's file work
// runs the start-up sequence again.
void startAgain(Plugin& plugin)
{
    emptyConfigLines(plugin.config);
    plugin.panel.configConverted = false;
}

// The start-up sequence again, with a detail line for every value the conversion takes.
// The configuration's lines are not emptied first.
void startAgainWithDetails(Plugin& plugin)
{
    runStartupSequence(plugin, /*conversionDetails=*/true);
    buildWidgetLabels(plugin.widgets, plugin.labels, plugin.controls);
}

void closeInputLine(Plugin& plugin) { plugin.panel.switches.showInput = false; }
void hideCompanions(Plugin& plugin) { plugin.panel.switches.showCompanions = false; }
void showCompanions(Plugin& plugin) { plugin.panel.switches.showCompanions = true; }
void editButtonAmount(Plugin& plugin) { plugin.panel.amountInputMode = AmountInputMode::ButtonAmount; }
void editSliderAmount(Plugin& plugin) { plugin.panel.amountInputMode = AmountInputMode::SliderAmount; }
void reloadLanguage(Plugin& plugin) { plugin.panel.languageLoaded = false; }
void logConfigLength(Plugin& plugin) { logConfigLengthReport(plugin.config, plugin.log); }
void logSentences(Plugin& plugin) { logSentenceCatalogue(plugin.log); }

// A typed text is compared with these in this order, whole, exactly and with case; the
// first match acts.
const Keyword Keywords[] = {
    {"initial", startAgain, nullptr},
    {"closeIn", closeInputLine, nullptr},
    {"showConvert", nullptr, startAgainWithDetails},
    {"companionOff", hideCompanions, nullptr},
    {"companionOn", showCompanions, nullptr},
    {"buttonAmount", editButtonAmount, nullptr},
    {"sliderAmount", editSliderAmount, nullptr},
    {"loadLanguage", reloadLanguage, nullptr},
    {"configLength", nullptr, logConfigLength},
    {"showSentences", nullptr, logSentences},
};

}  // namespace

bool runKeyword(Plugin& plugin, std::string_view text)
{
    for (const Keyword& keyword : Keywords) {
        if (text != keyword.text)
            continue;
        if (keyword.atOnce != nullptr)
            keyword.atOnce(plugin);
        if (keyword.nextFrame != nullptr)
            plugin.requestedWork = keyword.nextFrame;
        return true;
    }
    int row = 0;
    bool shown = false;
    if (!readColorRowKeyword(text, row, shown))
        return false;
    plugin.panel.switches.showColorRow[row] = shown;
    return true;
}

void actOnTypedText(Plugin& plugin)
{
    Appearance appearance = appearanceOf(plugin);
    if (plugin.panel.amountInputMode != AmountInputMode::InputLine) {
        actOnAmountEditor(plugin.panel, appearance);
        return;
    }
    const std::string_view text = typedText(plugin.panel);
    if (runKeyword(plugin, text))
        return;
    // The host gets a kept copy, since the box's buffer changes with the next keystroke.
    sendCommandUnlogged(appearance.commands, appearance.log, text);
    logText(appearance.log, keepCommandLine(appearance.commands, text));
}

void runRequestedWork(Plugin& plugin)
{
    if (plugin.requestedWork == nullptr)
        return;
    plugin.requestedWork(plugin);
    plugin.requestedWork = nullptr;
}

}  // namespace qav
