#include "config_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

#include "base/integers.h"
#include "base/text_lines.h"
#include "color_row_words.h"
#include "commands/command_texts.h"
#include "config/config_convert.h"
#include "config/config_layout.h"
#include "config/config_reader.h"
#include "config/control_table.h"
#include "log/message_log.h"
#include "qav/host_api.h"
#include "shown_text.h"
#include "storage/companion_table.h"

namespace {

namespace Line = ConfigLine;

constexpr const char* PlaceholderMorph = "-";
constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

struct LineRole {
    std::string what;
    std::string should;
};

constexpr const char* EmptyLine = "an empty line";
constexpr const char* SwitchShould = "0 (hidden) or 1 (shown), nothing else, no blanks";

struct FixedLineRole {
    int line;
    const char* what;
    const char* should;
};

const std::string ColorNumberShould = "a number from " + std::to_string(LowestColorConfiguration) + " to " +
                                      std::to_string(HighestColorConfiguration) + ": 1, then one digit each for the " +
                                      colorRowNames(" and ") + " colour rows (1 shows the row, 0 hides it)";

const FixedLineRole FixedLineRoles[] = {
    {Line::Name, "the configuration's name", "any text that is not empty"},
    {Line::AfterName, "the separator after the name", EmptyLine},
    {Line::SelectActor, "the companion selection switch", SwitchShould},
    {Line::ColorConfiguration, "the colour configuration number",
     ColorNumberShould.c_str()},
    {Line::InputState, "the input line switch", SwitchShould},
    {Line::AfterSwitches, "the separator after the switches", EmptyLine},
    {Line::ButtonAmount, "the button amount", "a number from 0 to 5: how many buttons the panel shows"},
    {Line::AfterButtonAmount, "the separator after the button amount", EmptyLine},
    {Line::FreeLine, "a free line", "any text (it is never read)"},
    {Line::SliderAmount, "the slider amount", "a number from 0 to 100: how many sliders the panel shows"},
    {Line::AfterSliderAmount, "the separator after the slider amount", EmptyLine},
    {Line::EndMark, "the end mark", "# alone"},
};

// The lines of a button or slider block, in order; `what` is followed by the control.
struct BlockLineRole {
    const char* what;
    const char* should;
};

constexpr BlockLineRole NameRole{"the name of ", "the caption, any text that is not empty (\"-\" for a placeholder)"};
constexpr BlockLineRole MorphRole{"the morph of ", "the game's morph name followed by one blank (\"-\" for a placeholder)"};
constexpr BlockLineRole DividerRole{"the divider of ", "a number from 1 to 10: the slider runs from 0 to ten times it"};
constexpr BlockLineRole SeparatorRole{"the separator closing ", EmptyLine};
constexpr BlockLineRole ButtonLineRoles[] = {NameRole, MorphRole, SeparatorRole};
constexpr BlockLineRole SliderLineRoles[] = {NameRole, MorphRole, DividerRole, SeparatorRole};

struct BlockSection {
    const char* control;
    int firstLine;
    int blockLines;
    int blocks;
    const BlockLineRole* roles;
};

constexpr BlockSection BlockSections[] = {
    {"button ", Line::FirstButton, Line::ButtonBlock, ButtonCount, ButtonLineRoles},
    {"slider ", Line::FirstSlider, Line::SliderBlock, SliderCount, SliderLineRoles},
};

LineRole lineRole(int line)
{
    for (const FixedLineRole& role : FixedLineRoles)
        if (role.line == line)
            return {role.what, role.should};
    for (const BlockSection& section : BlockSections) {
        const int offset = line - section.firstLine;
        if (offset < 0 || offset >= section.blockLines * section.blocks)
            continue;
        const BlockLineRole& role = section.roles[offset % section.blockLines];
        return {role.what + std::string(section.control) + std::to_string(offset / section.blockLines + 1), role.should};
    }
    return {"a line after the end of a complete file", "nothing: a complete file ends with # on line 427"};
}

int buttonNameLine(int index) { return Line::FirstButton + Line::ButtonBlock * index; }
int sliderNameLine(int index) { return Line::FirstSlider + Line::SliderBlock * index; }

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

std::string quoted(const std::string& text) { return text.empty() ? EmptyLine : "\"" + visibleText(text) + "\""; }

// The file as it stands, every line, for what the plugin does not read.
struct FileLines {
    std::vector<std::string> lines;
    int endMark = -1;  // the first line holding only #, within the lines the reader can take
};

FileLines readFileLines(const std::string& path)
{
    FileLines file;
    std::FILE* handle = std::fopen(path.c_str(), "rb");
    if (handle == nullptr)
        return file;
    std::string line;
    while (readTextLine(handle, line))
        file.lines.push_back(line);
    std::fclose(handle);
    const int readable = std::min<int>(static_cast<int>(file.lines.size()), ConfigBufferLines);
    for (int i = 0; i < readable && file.endMark < 0; i++)
        if (file.lines[i] == "#")
            file.endMark = i;
    return file;
}

// The plugin's records for one file: the reader's lines, the converter's switches and
// control table, and a log that no host receives (the checker reads the results as data).
struct PluginFiles {
    LabelTable labels;
    ConfigBuffer config;
    PanelSwitches switches;
    ControlTable controls;
    MessageLog log;
};

struct Checker {
    const PluginFiles& plugin;
    const FileLines& file;
    const ConversionResult& conversion;
    ConfigCheck& check;

    const std::string& bufferLine(int line) const { return plugin.config.configLines[line]; }

    // What a line holds for the plugin: lines past the end mark or the file's end are not read.
    std::string holds(int line) const
    {
        if (file.endMark >= 0 && line > file.endMark)
            return "nothing: the reading stops at the # on line " + std::to_string(file.endMark + 1);
        if (line >= static_cast<int>(file.lines.size()))
            return "nothing: the file ends after line " + std::to_string(file.lines.size());
        return quoted(bufferLine(line));
    }

    Finding finding(std::string code, int line) const
    {
        Finding found;
        found.code = std::move(code);
        found.line = line;
        if (line >= 0) {
            LineRole role = lineRole(line);
            found.what = std::move(role.what);
            found.should = std::move(role.should);
            found.holds = holds(line);
        }
        return found;
    }

    void warn(std::string code, int line, const std::string& should = {})
    {
        Finding found = finding(std::move(code), line);
        if (!should.empty())
            found.should = should;
        check.warnings.push_back(found);
    }
};

std::string joinedTexts(const std::string_view (&texts)[3])
{
    return std::string(texts[0]).append(texts[1]).append(texts[2]);
}

// The code of a message without its blank: "C011 " is reported as C011.
std::string codeName(const char* code) { return std::string(code, 4); }

void collectFaults(Checker& c)
{
    const ConversionResult& conversion = c.conversion;
    for (int i = 0; i < conversion.faultCount; i++) {
        const ConversionFault& fault = conversion.faults[i];
        Finding found = c.finding(codeName(fault.code), fault.line);
        const FaultLogLines lines = faultLogLines(fault, c.plugin.labels, c.plugin.config);
        found.pluginLines = {joinedTexts(lines.first), joinedTexts(lines.second)};
        found.pluginReports = true;
        c.check.faults.push_back(found);
    }
}

void warnFileShape(Checker& c)
{
    const FileLines& file = c.file;
    const int fileLines = static_cast<int>(file.lines.size());
    if (!file.lines.empty() && startsWith(file.lines[0], ByteOrderMark))
        c.warn("byte-order-mark", 0, "the name without the byte-order mark: save the file without one (UTF-8 without BOM)");
    if (file.endMark < 0) {
        Finding found = c.finding("no-end-mark", -1);
        found.what = "the end mark";
        found.holds = "no line holding only # among the first " + std::to_string(std::min(fileLines, ConfigBufferLines)) +
                      " lines";
        found.should = "# alone on line 427";
        c.check.warnings.push_back(found);
    }
    const int taken = file.endMark >= 0 ? file.endMark + 1 : std::min(fileLines, ConfigBufferLines);
    if (taken < ExpectedConfigLength) {
        Finding found = c.finding("short-file", file.endMark);
        found.what = "the length of the file";
        found.holds = file.endMark >= 0 ? "the # alone on line " + std::to_string(file.endMark + 1) +
                                              " ends the reading after " + std::to_string(taken) + " lines"
                                        : std::to_string(fileLines) + " lines";
        found.should = "427 lines, the last one # alone; a name of exactly # ends the reading too";
        c.check.warnings.push_back(found);
    }
    if (file.endMark > Line::EndMark)
        c.warn("long-file", Line::EndMark, "# alone; lines 427 to " + std::to_string(file.endMark) + " are never read");
    if (file.endMark >= Line::EndMark)
        for (int i = file.endMark + 1; i < fileLines; i++)
            if (!file.lines[i].empty()) {
                Finding found = c.finding("after-end-mark", i);
                found.what = "text after the end mark";
                found.holds = quoted(file.lines[i]);
                found.should = "nothing: the plugin never reads past the #";
                c.check.warnings.push_back(found);
                break;
            }
}

// A number line is read up to its last digit; whatever follows is ignored without a word.
void warnNumberText(Checker& c, int line)
{
    const std::string& text = c.bufferLine(line);
    int32_t value = 0;
    if (!parseLeadingInteger(text, value))
        return;
    const std::string plain = std::to_string(value);
    if (text == plain || (text[0] == '+' && text.substr(1) == plain))
        return;
    c.warn("number-text", line, "the number alone; the plugin reads " + plain + " and ignores the rest");
}

void warnMorph(Checker& c, int line, const std::string& morph)
{
    if (morph == PlaceholderMorph || (!morph.empty() && morph.back() == ' '))
        return;
    c.warn("morph-blank", line,
           "the game's morph name followed by one blank: the value is written right after the morph text");
}

void warnValues(Checker& c)
{
    const ControlTable& table = c.plugin.controls;
    const ConversionResult& conversion = c.conversion;
    if (conversion.colorConfigurationTaken)
        warnNumberText(c, Line::ColorConfiguration);
    if (conversion.buttonAmountTaken) {
        warnNumberText(c, Line::ButtonAmount);
        if (table.buttonAmount < 0)
            c.warn("amount-range", Line::ButtonAmount, "a number from 0 to 5; the panel shows no buttons");
    }
    for (int k = 0; k < conversion.buttonsTaken; k++)
        warnMorph(c, buttonNameLine(k) + 1, table.buttons[k].morph);
    if (conversion.sliderAmountTaken) {
        warnNumberText(c, Line::SliderAmount);
        if (table.sliderAmount < 0)
            c.warn("amount-range", Line::SliderAmount, "a number from 0 to 100; the panel shows no sliders");
    }
    for (int k = 0; k < conversion.slidersTaken; k++) {
        const int nameLine = sliderNameLine(k);
        warnMorph(c, nameLine + 1, table.sliders[k].morph);
        warnNumberText(c, nameLine + 2);
        const int32_t divider = table.sliders[k].divider;
        if (divider < 1 || divider > 10)
            c.warn("divider-range", nameLine + 2,
                   "a number from 1 to 10; the plugin holds it at " + std::to_string(sliderTop(table.sliders[k]) / 10));
    }
}

// ---- The controls the panel shows, and its widgets ----

constexpr std::string_view MorphCommand = CommandText::ApplyChargenMorph;
// The longest texts the plugin puts after a morph: a button sends its state, "0" or "1",
// a slider its tenth, "0" to "1", of which "0.1" to "0.9" are the longest.
constexpr std::string_view LongestButtonValue = "1";
constexpr std::string_view LongestSliderValue = "0.1";

// How much of a morph the report shows.
constexpr size_t ShownMorphBytes = 60;

// A button or slider the panel shows, with the name and morph the plugin took from the file.
struct ShownControl {
    int nameLine;
    std::string_view name;
    std::string_view morph;
    std::string_view longestValue;
};

// Slider blocks whose name and morph the plugin holds: a block with a faulty divider keeps
// both, though the conversion stops there.
int slidersNamed(const ConversionResult& conversion)
{
    for (int i = 0; i < conversion.faultCount; i++)
        if (conversion.faults[i].expected == LineContent::Divider)
            return conversion.slidersTaken + 1;
    return conversion.slidersTaken;
}

std::vector<ShownControl> shownControls(const Checker& c)
{
    const ControlTable& table = c.plugin.controls;
    std::vector<ShownControl> controls;
    for (int k = 0; k < std::min(shownButtonCount(table), c.conversion.buttonsTaken); k++)
        controls.push_back({buttonNameLine(k), table.buttons[k].name, table.buttons[k].morph, LongestButtonValue});
    for (int k = 0; k < std::min(shownSliderCount(table), slidersNamed(c.conversion)); k++)
        controls.push_back({sliderNameLine(k), table.sliders[k].name, table.sliders[k].morph, LongestSliderValue});
    return controls;
}

// A text the panel draws or sends: UTF-8, as the host takes it, and free of control bytes
// such as a stray CR or a tab.
void warnText(Checker& c, int line, std::string_view text)
{
    if (!isUtf8(text))
        c.warn("not-utf8", line,
               "UTF-8 text: the host draws UTF-8, and the bytes shown as \\xNN are not UTF-8 (as in a file saved "
               "as Windows-1252); save the file as UTF-8 without a byte-order mark");
    if (hasControlByte(text))
        c.warn("control-character", line,
               "text without control characters (shown as \\r, \\t or \\xNN): a stray CR or a tab draws as a "
               "box in a name and goes into the console line with a morph");
}

// What the plugin does with a shown control's lines: it draws the name and sends
// "ApplyChargenMorph " + morph + value, a line the host takes only up to its limit.
void checkShownControl(Checker& c, const ShownControl& shown)
{
    const int morphLine = shown.nameLine + 1;
    warnText(c, shown.nameLine, shown.name);
    warnText(c, morphLine, shown.morph);
    if (shown.morph == PlaceholderMorph)
        c.warn("placeholder-morph", morphLine,
               "the game's morph name followed by one blank: the placeholder \"-\" sends \"" +
                   std::string(MorphCommand) + PlaceholderMorph + std::string(shown.longestValue) + "\"");
    if (MorphCommand.size() + shown.morph.size() + shown.longestValue.size() <= HostCommandLineLimit)
        return;
    Finding found = c.finding("line-too-long", morphLine);
    found.holds = "a morph of " + std::to_string(shown.morph.size()) + " bytes: \"" +
                  visibleStart(shown.morph, ShownMorphBytes) + "\"";
    found.should = "a morph of at most " +
                   std::to_string(HostCommandLineLimit - MorphCommand.size() - shown.longestValue.size()) +
                   " bytes: the plugin sends \"" + std::string(MorphCommand) + "\", the morph and \"" +
                   std::string(shown.longestValue) + "\" as one console line, the game takes at most " +
                   std::to_string(HostCommandLineLimit) +
                   " bytes a line, and the plugin logs a longer line instead of sending it";
    c.check.faults.push_back(found);
}

// Every widget with a label, in the order the panel draws them: the controls row, the
// companion rows, the colour rows, the quick-morph row, the sliders, the input box and the
// presets rows. A button or slider left at its default after a fault has no line.
std::vector<PanelWidget> panelWidgets(const PluginFiles& plugin, const ConversionResult& conversion)
{
    const LabelTable& labels = plugin.labels;
    const PanelSwitches& switches = plugin.switches;
    const ControlTable& table = plugin.controls;
    std::vector<PanelWidget> widgets;
    int rows = 0;
    const auto addRow = [&](const std::string& place, const std::vector<std::string>& captions) {
        for (const std::string& caption : captions)
            widgets.push_back({caption, rows, -1, place + " button \"" + visibleText(caption) + "\""});
        rows++;
    };
    const auto labelRange = [&](LabelId first, int count) {
        return std::vector<std::string>(labels.entries.begin() + first, labels.entries.begin() + first + count);
    };

    std::vector<std::string> controls = labelRange(LabelPauseGame, 2);
    if (switches.showCompanions)
        controls.push_back(labels.entries[LabelSelectActor]);
    controls.push_back(labels.entries[LabelResetAllMorphs]);
    addRow("the controls row's", controls);
    if (switches.showCompanions) {
        std::vector<std::string> names;
        for (const Companion& companion : CompanionTable)
            names.push_back(companion.name);
        addRow("the companion", {names.begin(), names.begin() + FirstRowCompanions});
        addRow("the companion", {names.begin() + FirstRowCompanions, names.end()});
    }

    for (int i = 0; i < ColorRowCount; i++) {
        if (!switches.showColorRow[i])
            continue;
        const ColorRowDef& colorRow = ColorRows[i];
        const std::string row = "the " + std::string(colorRow.reportName) + " row's ";
        for (const auto& [step, label] : {std::pair{"-", colorRow.minusLabel}, std::pair{"+", colorRow.plusLabel}}) {
            std::string what = row;
            what.append("\"").append(step).append("\" button (\"").append(label).append("\")");
            widgets.push_back({label, -1, -1, what});
        }
        const std::string& slider = labels.entries[colorRow.sliderLabel];
        widgets.push_back({slider, -1, -1, row + "slider \"" + visibleText(slider) + "\""});
    }

    const auto control = [](const char* kind, int k, int line) {
        const std::string name = kind + std::to_string(k + 1);
        return line >= 0 ? name + "'s name on line " + std::to_string(line + 1)
                         : name + " (its default name, kept after the fault)";
    };
    const int buttons = shownButtonCount(table);
    for (int k = 0; k < buttons; k++) {
        const int line = k < conversion.buttonsTaken ? buttonNameLine(k) : -1;
        widgets.push_back({table.buttons[k].name, rows, line, control("button ", k, line)});
    }
    rows += buttons > 0 ? 1 : 0;
    const int named = slidersNamed(conversion);
    for (int k = 0; k < shownSliderCount(table); k++) {
        const int line = k < named ? sliderNameLine(k) : -1;
        widgets.push_back({table.sliders[k].name, -1, line, control("slider ", k, line)});
    }

    if (switches.showInput) {
        const std::string& input = labels.entries[LabelInput];
        widgets.push_back({input, -1, -1, "the input box \"" + visibleText(input) + "\""});
    }
    addRow("the presets'", labelRange(LabelSave1, 3));
    addRow("the presets'", labelRange(LabelLoad1, 3));
    return widgets;
}

// Equal whole labels clash, except between buttons of one row.
bool labelsClash(const PanelWidget& a, const PanelWidget& b)
{
    return a.label == b.label && (a.row < 0 || a.row != b.row);
}

// Each label from the file that clashes with an earlier one (the panel's own come first) is
// warned about on its line, naming the first it clashes with.
void warnSameLabels(Checker& c, const std::vector<PanelWidget>& widgets)
{
    for (const PanelWidget& widget : widgets) {
        if (widget.line < 0)
            continue;
        const auto other = std::find_if(widgets.begin(), widgets.end(), [&](const PanelWidget& earlier) {
            return earlier.line < widget.line && labelsClash(earlier, widget);
        });
        if (other != widgets.end())
            c.warn("same-label", widget.line,
                   "a label no other widget has: " + other->what +
                       " has the same, and the host tells widgets apart by the whole label; to show the same text, "
                       "add ## and a mark of your own after it (the panel shows only the text before ##)");
    }
}

void checkShownControls(Checker& c, const std::vector<PanelWidget>& widgets)
{
    warnText(c, Line::Name, c.plugin.config.configName);
    for (const ShownControl& shown : shownControls(c))
        checkShownControl(c, shown);
    warnSameLabels(c, widgets);
}

// The control check's findings, each tied to the line it is about.
void collectControlWarnings(Checker& c, const ControlCheck& controls)
{
    const struct {
        bool found;
        const char* code;
        LabelId text;
        int line;
    } ControlFindings[] = {
        {controls.noControls, MessageCode::A002, LabelNoControlsDefined, -1},
        {controls.buttonsTooHigh, MessageCode::A003, LabelButtonsTooHigh, Line::ButtonAmount},
        {controls.slidersTooHigh, MessageCode::A004, LabelSlidersTooHigh, Line::SliderAmount},
    };
    for (const auto& control : ControlFindings) {
        if (!control.found)
            continue;
        Finding found = c.finding(codeName(control.code), control.line);
        if (control.line < 0) {
            found.what = "the panel's controls";
            found.should = "at least one control: the companion selection, a colour row, a button or a slider";
        }
        found.pluginLines = {control.code + c.plugin.labels.entries[control.text]};
        found.pluginReports = true;
        c.check.warnings.push_back(found);
    }
}

PanelSummary summarizePanel(const PluginFiles& plugin)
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
    for (int k = 0; k < shownButtonCount(table); k++)
        summary.buttons.push_back({std::string(shownPartOfLabel(table.buttons[k].name)), table.buttons[k].morph});
    for (int k = 0; k < shownSliderCount(table); k++)
        summary.sliders.push_back({std::string(shownPartOfLabel(table.sliders[k].name)), table.sliders[k].morph, sliderTop(table.sliders[k])});
    return summary;
}

}  // namespace

ConfigCheck checkConfigFile(const std::string& path)
{
    ConfigCheck check;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        check.unreadableReason = "it is a folder";
        return check;
    }

    auto plugin = std::make_unique<PluginFiles>();
    resetLabelTable(plugin->labels);
    resetConfigBuffer(plugin->config);
    resetControlTable(plugin->controls);
    plugin->log.labels = &plugin->labels;
    if (readConfigFile(plugin->config, plugin->log, path.c_str()) == ConfigReadOutcome::NotFound) {
        check.unreadableReason = "the plugin cannot open it (" + std::string(MessageCode::E018) +
                                 plugin->labels.entries[LabelReadingFromConfigFails] + ")";
        return check;
    }
    check.readable = true;

    const ConversionResult conversion =
        convertConfig(plugin->config, plugin->switches, plugin->controls, plugin->log, false);
    const ControlCheck controls = checkControls(plugin->switches, plugin->controls, plugin->log);

    const FileLines file = readFileLines(path);
    Checker checker{*plugin, file, conversion, check};
    check.converted = !conversion.faulty();
    collectFaults(checker);
    warnFileShape(checker);
    warnValues(checker);
    collectControlWarnings(checker, controls);
    std::vector<PanelWidget> widgets = panelWidgets(*plugin, conversion);
    checkShownControls(checker, widgets);
    std::stable_sort(check.warnings.begin(), check.warnings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    check.panel = summarizePanel(*plugin);
    check.panel.widgets = std::move(widgets);
    return check;
}

CheckStatus checkStatus(const ConfigCheck& check)
{
    if (!check.readable)
        return CheckUnreadable;
    return check.faults.empty() && check.converted ? CheckClean : CheckFaulty;
}

// ---- The report ----

namespace {

std::string placeOf(int line)
{
    if (line < 0)
        return "in the whole file";
    return "at line " + std::to_string(line + 1) + " (the plugin's line " + std::to_string(line) + ")";
}

void printFinding(const Finding& found, std::ostream& out)
{
    out << "  " << found.code << " " << placeOf(found.line);
    if (!found.what.empty())
        out << ": " << found.what;
    out << "\n";
    if (!found.holds.empty())
        out << "      holds:  " << found.holds << "\n";
    if (!found.should.empty())
        out << "      should: " << found.should << "\n";
    for (const std::string& line : found.pluginLines)
        out << "      plugin: " << visibleText(line) << "\n";
}

// The findings that the plugin reports, or the checker's own, under their heading.
void printFindings(const std::vector<Finding>& findings, bool pluginReports, const char* heading, std::ostream& out)
{
    bool headed = false;
    for (const Finding& found : findings) {
        if (found.pluginReports != pluginReports)
            continue;
        if (!headed)
            out << "\n" << heading << "\n";
        headed = true;
        printFinding(found, out);
    }
}

const char* shownOrHidden(bool shown) { return shown ? "shown" : "hidden"; }

void printPanel(const PanelSummary& panel, std::ostream& out)
{
    std::string rows;
    for (int i = 0; i < ColorRowCount; i++)
        if (panel.colorRows[i])
            rows += (rows.empty() ? "" : ", ") + std::string(ColorRows[i].reportName);
    out << "The panel:\n"
        << "  name:                " << visibleText(panel.name) << "\n"
        << "  companion selection: " << shownOrHidden(panel.companions) << "\n"
        << "  colour rows:         " << (rows.empty() ? "none" : rows) << "\n"
        << "  input line:          " << shownOrHidden(panel.input) << "\n"
        << "  quick-morph buttons: " << panel.buttons.size() << " (button amount " << panel.buttonAmount << ")\n";
    for (size_t k = 0; k < panel.buttons.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.buttons[k].caption) << "  morph \""
            << visibleStart(panel.buttons[k].morph, ShownMorphBytes) << "\"\n";
    out << "  slider morphs:       " << panel.sliders.size() << " (slider amount " << panel.sliderAmount << ")\n";
    for (size_t k = 0; k < panel.sliders.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.sliders[k].caption) << "  morph \""
            << visibleStart(panel.sliders[k].morph, ShownMorphBytes) << "\"  0 to " << panel.sliders[k].top << "\n";
}

}  // namespace

void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out)
{
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return;
    }
    out << path << ": " << (checkStatus(check) == CheckClean ? "clean" : "faulty") << ", " << check.faults.size()
        << (check.faults.size() == 1 ? " fault, " : " faults, ") << check.warnings.size()
        << (check.warnings.size() == 1 ? " warning" : " warnings") << "\n";
    printFindings(check.faults, true,
                  "Faults (the plugin takes no value after the first one, though it still tests the empty lines "
                  "after it, and closes with \"C100 Config conversion faulty\"):",
                  out);
    printFindings(check.faults, false,
                  "Faults the plugin does not report (it takes these lines, but the controls they make cannot work):",
                  out);
    if (!check.warnings.empty()) {
        out << "\nWarnings (the plugin accepts these, but they are likely mistakes):\n";
        for (const Finding& found : check.warnings)
            printFinding(found, out);
    }
    out << "\n";
    printPanel(check.panel, out);
}
