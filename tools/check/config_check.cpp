// The configuration check: the plugin's own reader and converter on a file, then its passes
// over what the plugin took, then the panel the file gives.
#include "check/config_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "check/control_checks.h"
#include "check/drawn_panel.h"
#include "check/line_checks.h"
#include "config/config_reader.h"
#include "language/language_file.h"
#include "text/file_shape.h"
#include "text/shown_text.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {

namespace {

// The passes over a file the plugin has read, in order: the report lists each section's
// findings in the order they are found, and the warnings by line.
using CheckPass = void (*)(Checker&);
constexpr CheckPass CheckPasses[] = {faultFileEncoding, collectFaults,      collectFaultsAfterStop, warnFileShape,
                                     warnValues,        checkShownControls, collectControlWarnings};

// Reads the configuration (and the language file, if any) into the plugin's fresh records,
// as the plugin does at its start; false when the plugin cannot open it.
bool readPluginFiles(PluginFiles& plugin, const std::string& path, std::FILE* language)
{
    resetLabelTable(plugin.labels);
    if (language != nullptr)
        readLanguageFile(language, plugin.labels);
    resetConfigBuffer(plugin.config);
    resetControlTable(plugin.controls);
    plugin.log.labels = &plugin.labels;
    return readConfigFile(plugin.config, plugin.log, path.c_str()) != ConfigReadOutcome::NotFound;
}

PanelSummary summarizePanel(const PluginFiles& plugin, const DrawnControls& drawn)
{
    const PanelSwitches& panel = plugin.switches;
    const ControlTable& table = plugin.controls;
    PanelSummary summary;
    summary.name = plugin.config.configName;
    summary.companions = panel.showCompanions;
    std::copy(std::begin(panel.showColorRow), std::end(panel.showColorRow), std::begin(summary.colorRows));
    summary.input = panel.showInput;
    summary.buttonAmount = table.buttonAmount;
    summary.sliderAmount = table.sliderAmount;
    for (int k : drawn.buttons)
        summary.buttons.push_back({std::string(shownPartOfLabel(table.buttons[k].name)), table.buttons[k].morph});
    for (int k : drawn.sliders)
        summary.sliders.push_back({std::string(shownPartOfLabel(table.sliders[k].name)), table.sliders[k].morph,
                                   sliderTop(table.sliders[k])});
    return summary;
}

}  // namespace

ConfigCheck checkConfigFile(const std::string& path, const std::string& languagePath)
{
    ConfigCheck check;
    std::error_code error;
    if (std::filesystem::is_directory(pathFromUtf8(path), error)) {
        check.unreadableReason = "it is a folder";
        return check;
    }
    const TextEncoding encoding = fileEncoding(path);
    TemporaryCopy utf8;
    copyAsUtf8(path, encoding, utf8);
    const std::string& textPath = utf8.path.empty() ? path : utf8.path;
    FileShape file = scanFileShape(textPath);
    file.encoding = utf8.path.empty() && encoding != TextEncoding::Utf8WithMark ? TextEncoding::Bytes : encoding;
    BoundedCopy bounded;
    boundFirstLine(textPath, file, bounded);
    const std::string& readPath = bounded.path.empty() ? textPath : bounded.path;
    auto plugin = std::make_unique<PluginFiles>();
    std::FILE* language = languagePath.empty() ? nullptr : openLanguageFile(languagePath.c_str());
    if (!readPluginFiles(*plugin, readPath, language)) {
        check.unreadableReason = "the plugin cannot open it (" +
                                 std::string(codeText(MessageCode::ReadingConfigFails)) +
                                 plugin->labels.entries[LabelReadingFromConfigFails] + ")";
        return check;
    }
    check.readable = true;
    const ConversionResult conversion =
        convertConfig(plugin->config, plugin->switches, plugin->controls, plugin->log, false);
    const ControlCheck controls = checkControls(plugin->switches, plugin->controls, plugin->log);
    check.converted = !conversion.faulty();
    fillLookLayout(plugin->controls, check.layout);
    DrawnPanel drawn = recordFirstFrame(readPath, languagePath, conversion);
    Checker checker{*plugin, file,  conversion,          controls,
                    drawn,   check, language != nullptr, bounded.path.empty() ? nullptr : &bounded.name};
    for (const CheckPass pass : CheckPasses)
        pass(checker);
    std::stable_sort(check.warnings.begin(), check.warnings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    check.panel = summarizePanel(*plugin, drawn.controls);
    check.panel.widgets = std::move(drawn.widgets);
    check.panel.rowWidths = std::move(drawn.rowWidths);
    return check;
}

}  // namespace qav_config
