/*
 * Builds the lines of a configuration file from a set of options, and the texts that explain those
 * options. The table in templateOptionRows ties an option's name to its wording, its setter and
 * its value as text; setting an option, the synopsis, the defaults and the option list all go
 * through it. A caller first sets values with setTemplateOption, which checks a value before
 * storing it, and then gives the same TemplateOptions to templateLines and templateReport, which
 * do no checks of their own. The order of the lines comes from ConfigSections.
 */
#include "template/config_template.h"

#include <charconv>
#include <ostream>

#include "check/color_row_words.h"
#include "config/config_convert.h"
#include "config/config_layout.h"
#include "storage/value_record.h"
#include "text/shown_text.h"

using namespace qav;

namespace qav_config {

namespace {

// A whole decimal number within [low, high], nothing else on the text.
bool readAmount(const std::string& text, int low, int high, int& value)
{
    // Parsed into a local first, so that a refused text leaves the option's value alone.
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    // from_chars skips no leading blank and takes no plus sign, and it reports a number too large
    // for an int as an error. It does stop quietly at other text, so the end is compared: "3x"
    // parses as 3 and is refused here.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// 1, then a digit of 0 or 1 for each colour row: its switch.
bool validColors(const std::string& text)
{
    // The size is tested first, so that text[0] exists. With two colour rows "101" passes, while
    // "11" is too short and "001" does not begin with 1.
    if (text.size() != static_cast<size_t>(ColorRowCount) + 1 || text[0] != '1')
        return false;
    for (char digit : text)
        if (digit != '0' && digit != '1')
            return false;
    return true;
}

// A switch's line: 1 shows, 0 hides.
std::string switchText(bool on) { return on ? "1" : "0"; }

// The template's text for a line: its own, or one from the options.
std::string lineText(const TemplateOptions& options, const ConfigSection& section, const ConfigLineRow& row, int block)
{
    // `block` counts from 0 within the section and matters only for a control's caption.
    switch (row.value) {
    case LineValue::Name:
        return options.name;
    case LineValue::ShowCompanions:
        return switchText(options.companions);
    case LineValue::ColorConfiguration:
        return options.colors;
    case LineValue::ShowInput:
        return switchText(options.input);
    case LineValue::ButtonAmount:
        return std::to_string(options.buttons);
    case LineValue::SliderAmount:
        return std::to_string(options.sliders);
    case LineValue::ControlName: {
        // Shown controls get captions of their own.
        const bool button = section.control == SectionControl::Button;
        // With 2 buttons, blocks 0 and 1 become "Button 1" and "Button 2", and block 2 onwards
        // gets the placeholder as its caption.
        if (block >= (button ? options.buttons : options.sliders))
            return PlaceholderText;
        return (button ? "Button " : "Slider ") + std::to_string(block + 1);
    }
    // A line value that is to follow an option needs a case of its own above; without one, the
    // table's fixed text is written and the option has no effect.
    default:  // the same in every template
        return row.templateText;
    }
}
}  // namespace

namespace {

// Like the setters below, returns an empty string for success and an error text otherwise, and
// changes the options only when the value is accepted.
std::string setName(TemplateOptions& options, const std::string& value)
{
    // Only "#" as the whole name is refused; a name that merely contains it, such as #-#, passes.
    if (value.empty() || value == "#")
        return "--name: the name must not be empty and must not be # alone (that is the end mark)";
    // A line break in the name would add a line to the file and shift every line after it, and the
    // layout goes by line number.
    if (hasControlByte(value))
        return "--name: the name must fit on one line, without control characters";
    if (!isUtf8(value))
        return "--name: the name is not UTF-8 text, which the panel draws; where the command line is not UTF-8, "
               "give a plain ASCII name and write the real one into line 1 with an editor that saves UTF-8";
    options.name = value;
    return {};
}

std::string setButtons(TemplateOptions& options, const std::string& value)
{
    // 0 is accepted and means that every button block becomes a placeholder.
    if (!readAmount(value, 0, ButtonCount, options.buttons))
        return "--buttons: expected a number from 0 to " + std::to_string(ButtonCount) + ", got \"" + value + "\"";
    return {};
}

std::string setSliders(TemplateOptions& options, const std::string& value)
{
    if (!readAmount(value, 0, SliderCount, options.sliders))
        return "--sliders: expected a number from 0 to " + std::to_string(SliderCount) + ", got \"" + value + "\"";
    return {};
}

std::string setCompanions(TemplateOptions& options, const std::string& value)
{
    if (!readSwitch(value, options.companions))
        return "--companions: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    return {};
}

std::string setColors(TemplateOptions& options, const std::string& value)
{
    if (!validColors(value))
        return std::string("--colors: expected 1 and ") + colorDigitCountWord() + " digits of 0 or 1 (" +
               colorRowNames(", ") + "), got \"" + value + "\"";
    // Kept as text, since the digits go into the file's line just as they were given.
    options.colors = value;
    return {};
}

std::string setInput(TemplateOptions& options, const std::string& value)
{
    if (!readSwitch(value, options.input))
        return "--input: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    return {};
}

// One option of `template`: its name, its value as the usage shows it and in words, what
// it sets, how its text sets it (an error text, empty when the value is valid), and its
// value as the command line gives it.
struct TemplateOption {
    const char* name;
    std::string usageValue;
    std::string valueWords;
    std::string sets;
    // Plain function pointers: the lambdas in the table capture nothing, which is what lets them
    // convert. A setter or lambda that needs more than its arguments would not fit here.
    std::string (*set)(TemplateOptions& options, const std::string& value);
    std::string (*given)(const TemplateOptions& options);
};

// In the order of the usage. Made at the first use, since the usage of qav-config, a table
// made before main, reads them.
const std::vector<TemplateOption>& templateOptionRows()
{
    // The values of a row follow the order of TemplateOption's members. Three of them in a row are
    // strings, so two that are swapped still compile and only show up as wrong text in the usage.
    static const std::vector<TemplateOption> rows = {
        {"--name", "NAME", "any text", "the name the minilog shows after loading (the name #-# shows none)", setName,
         [](const TemplateOptions& options) { return "\"" + options.name + "\""; }},
        {"--buttons", "0-" + std::to_string(ButtonCount), "0 to " + std::to_string(ButtonCount),
         "how many quick-morph buttons the panel shows", setButtons,
         [](const TemplateOptions& options) { return std::to_string(options.buttons); }},
        {"--sliders", "0-" + std::to_string(SliderCount), "0 to " + std::to_string(SliderCount),
         "how many slider morphs the panel shows", setSliders,
         [](const TemplateOptions& options) { return std::to_string(options.sliders); }},
        {"--companions", "0|1", "0 or 1",
         "the companion buttons, and with them \"Select actor\" and the \"Selected:      \" line", setCompanions,
         [](const TemplateOptions& options) { return switchText(options.companions); }},
        {"--colors", "1" + std::string(ColorRowCount, 'N'),
         std::string("1 and ") + colorDigitCountWord() + " digits, each 0 or 1",
         "the " + colorRowNames(" and ") + " colour rows", setColors,
         [](const TemplateOptions& options) { return options.colors; }},
        {"--input", "0|1", "0 or 1", "the input box under the minilog", setInput,
         [](const TemplateOptions& options) { return switchText(options.input); }},
    };
    return rows;
}

// The returned pointer stays good after the call, because the table is built once, is const and
// lives as long as the program runs. The match is exact, dashes included.
const TemplateOption* findTemplateOption(const std::string& option)
{
    for (const TemplateOption& row : templateOptionRows())
        if (option == row.name)
            return &row;
    return nullptr;
}

}  // namespace

bool isTemplateOption(const std::string& option) { return findTemplateOption(option) != nullptr; }

// An unknown option is reported in the same way as a bad value, so a caller has one error text to
// test. The options are untouched in both cases.
std::string setTemplateOption(TemplateOptions& options, const std::string& option, const std::string& value)
{
    const TemplateOption* row = findTemplateOption(option);
    return row == nullptr ? "unknown option " + option : row->set(options, value);
}

std::string templateSynopsis()
{
    // Wrapped as the usage's other lines are, the continuations under the first option.
    constexpr size_t UsageWidth = 100;
    const std::string command = "  qav-config template";
    std::string synopsis = command;
    size_t lineStart = 0;
    const auto add = [&](const std::string& word) {
        // The 1 is for the blank before the word. On a line of 95 characters a word of 4 makes
        // exactly 100 and stays, while one of 5 goes to the next line. An option and its value are
        // added as one word, so they are not parted.
        if (synopsis.size() - lineStart + 1 + word.size() > UsageWidth) {
            synopsis += "\n";
            // Taken after the line break and before the indent, so that the indent counts towards
            // the width and the break does not.
            lineStart = synopsis.size();
            synopsis += std::string(command.size(), ' ');
        }
        synopsis += " " + word;
    };
    for (const TemplateOption& row : templateOptionRows())
        add("[" + std::string(row.name) + " " + row.usageValue + "]");
    add("[-o FILE]");
    return synopsis + "\n";
}

// The values are read from a default-made TemplateOptions, so a default changed in the struct
// shows up here and in printTemplateOptions without another edit.
std::string templateDefaults()
{
    const TemplateOptions defaults;
    std::string text;
    for (const TemplateOption& row : templateOptionRows())
        text += (text.empty() ? "" : " ") + std::string(row.name) + " " + row.given(defaults);
    return text;
}

void printTemplateOptions(std::ostream& out)
{
    const TemplateOptions defaults;
    for (const TemplateOption& row : templateOptionRows())
        out << row.name << "\t" << row.valueWords << "\t" << row.given(defaults) << "\t" << row.sets << "\n";
}

// Sections, then blocks, then rows is the order of the lines in the file, so a line's index in the
// result is its place there. A block is written out in full before the next one starts, and hidden
// controls get their blocks too. Each section needs at least one block, or its rows would be left
// out.
std::vector<std::string> templateLines(const TemplateOptions& options)
{
    std::vector<std::string> lines;
    for (const ConfigSection& section : ConfigSections)
        for (int block = 0; block < section.blocks; block++)
            for (int row = 0; row < section.rowCount; row++)
                lines.push_back(lineText(options, section, section.rows[row], block));
    return lines;
}

namespace {

// One line of the report: the controls `first` to `last` (1-based) and their morph lines.
std::string morphLines(const char* kind, int first, int last, int firstMorphLine, int blockLines)
{
    // The plural and the range depend on whether there is more than one control: "button 1: line
    // ..." against "buttons 1 to 3: lines ...".
    std::string text = "  " + std::string(kind) + (last > first ? "s " : " ") + std::to_string(first);
    if (last > first)
        text += " to " + std::to_string(last);
    text += last > first ? ": lines " : ": line ";
    for (int k = first; k <= last; k++)
        text += (k > first ? ", " : "") + std::to_string(firstMorphLine + blockLines * (k - 1));
    return text + "\n";
}

}  // namespace

std::string templateReport(const TemplateOptions& options)
{
    if (options.buttons == 0 && options.sliders == 0)
        return {};
    // Editor lines count from 1: the morph follows the caption, the block's first line.
    const int firstButtonMorph = blockMorphLine(ConfigLine::FirstButton) + 1;
    const int firstSliderMorph = blockMorphLine(ConfigLine::FirstSlider) + 1;
    std::string report = "The shown controls' morphs are placeholders (\"" QAV_PLACEHOLDER_TEXT
                         "\"), and check warns about each until you\n"
                         "write the game's morph name, followed by one blank, on its line (the caption is on the line\n"
                         "above it):\n";
    // Without this test 0 buttons would still print a heading with no line numbers after it. The
    // slider loop below needs no such test, since it does not run for 0.
    if (options.buttons > 0)
        report += morphLines("button", 1, options.buttons, firstButtonMorph, ConfigLine::ButtonBlock);
    constexpr int SlidersALine = 10;
    // 23 sliders give the rows 1 to 10, 11 to 20 and 21 to 23; the min ends the last row at the
    // sliders shown.
    for (int first = 1; first <= options.sliders; first += SlidersALine)
        report += morphLines("slider", first, std::min(first + SlidersALine - 1, options.sliders), firstSliderMorph,
                             ConfigLine::SliderBlock);
    return report;
}

}  // namespace qav_config
