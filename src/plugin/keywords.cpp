#include "plugin/keywords.h"

#include <algorithm>

#include "commands/looks.h"
#include "config/color_row_table.h"
#include "config/config_reader.h"
#include "config/conversion_report.h"
#include "plugin/frame.h"
#include "plugin/keyword_list.h"
#include "plugin/plugin.h"
#include "plugin/version.h"
#include "sections/minilog_input.h"

namespace qav {

namespace {

using KeywordStep = void (*)(Plugin& plugin);

struct Keyword {
    const char* text;
    KeywordStep atOnce;      // null for nothing
    KeywordStep nextFrame;   // null for nothing
    const char* whatItDoes;  // for the guides, which print it through listKeywords
    bool takesName = false;  // a name may follow, after one blank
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

std::string_view lookName(const Plugin& plugin) { return plugin.lookName.data(); }
void saveLook(Plugin& plugin)
{
    Appearance appearance = appearanceOf(plugin);
    saveLookFile(appearance, lookName(plugin), plugin.config.configName, PluginVersion);
}
void loadLook(Plugin& plugin)
{
    Appearance appearance = appearanceOf(plugin);
    loadLookFile(appearance, lookName(plugin));
}
void undoLook(Plugin& plugin)
{
    Appearance appearance = appearanceOf(plugin);
    takeBackLook(appearance);
}
void applyLook(Plugin& plugin)
{
    Appearance appearance = appearanceOf(plugin);
    applyAllValues(appearance);
}

// A typed text is compared with these in this order, whole, exactly and with case; the
// first match acts.
const Keyword Keywords[] = {
    {"initial", startAgain, nullptr, "reads the configuration file again from scratch and reselects the player"},
    {"closeIn", closeInputLine, nullptr, "hides the input box (it comes back when the plugin is loaded again)"},
    {"showConvert", nullptr, startAgainWithDetails,
     "reads the configuration again and logs every value it takes, line by line"},
    {"companionOff", hideCompanions, nullptr,
     "hides the companion buttons, and with them \"Select actor\" and the \"Selected:      \" line"},
    {"companionOn", showCompanions, nullptr,
     "shows the companion buttons, \"Select actor\" and the \"Selected:      \" line again"},
    {"buttonAmount", editButtonAmount, nullptr,
     "turns the box into an editor for the number of buttons shown; type x to leave it"},
    {"sliderAmount", editSliderAmount, nullptr,
     "turns the box into an editor for the number of sliders shown; type x to leave it"},
    {"loadLanguage", reloadLanguage, nullptr, "reads language.txt again"},
    {"configLength", nullptr, logConfigLength, "logs the expected and the actual length of the configuration file"},
    {"showSentences", nullptr, logSentences, "logs every sentence the configuration report can produce"},
    {"lookSave", nullptr, saveLook, "keeps the selected character's look under the name NAME, in the Looks folder",
     true},
    {"lookLoad", nullptr, loadLook,
     "loads the look NAME from the Looks folder onto the selected character, each morph to its own slider or button",
     true},
    {"lookUndo", nullptr, undoLook, "takes back the last preset load, look load or \"Reset all morphs\""},
    {"lookApply", nullptr, applyLook, "sends the look the panel holds to the game again"},
};

// Whether `text` is the keyword, alone or, for one that takes a name, followed by a blank
// and the name, which it then keeps for the next frame's work.
bool matchKeyword(Plugin& plugin, const Keyword& keyword, std::string_view text)
{
    const std::string_view word = keyword.text;
    if (text == word) {
        plugin.lookName[0] = '\0';
        return true;
    }
    if (!keyword.takesName || text.size() <= word.size() || text.substr(0, word.size()) != word ||
        text[word.size()] != ' ')
        return false;
    const std::string_view name = text.substr(word.size() + 1);
    const size_t kept = std::min(name.size(), plugin.lookName.size() - 1);
    name.copy(plugin.lookName.data(), kept);
    plugin.lookName[kept] = '\0';
    return true;
}

}  // namespace

bool runKeyword(Plugin& plugin, std::string_view text)
{
    for (const Keyword& keyword : Keywords) {
        if (!matchKeyword(plugin, keyword, text))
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

std::vector<KeywordEntry> listKeywords()
{
    std::vector<KeywordEntry> list;
    for (const Keyword& keyword : Keywords)
        list.push_back({std::string(keyword.text) + (keyword.takesName ? " NAME" : ""), keyword.whatItDoes});
    for (const ColorRowDef& row : ColorRows) {
        const std::string caption = std::string(" the colour row \"") + LabelRows[row.sliderLabel].text + "\"";
        list.push_back({std::string(row.keywordStem).append(ColorRowHideWord), "hides" + caption});
        list.push_back({std::string(row.keywordStem).append(ColorRowShowWord), "shows" + caption});
    }
    return list;
}

void runRequestedWork(Plugin& plugin)
{
    if (plugin.requestedWork == nullptr)
        return;
    // Cleared before the work runs: work that throws is not run again every frame.
    const auto work = plugin.requestedWork;
    plugin.requestedWork = nullptr;
    work(plugin);
}

}  // namespace qav
