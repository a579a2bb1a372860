#include "template/config_template.h"

#include <charconv>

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
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// 1, then a digit of 0 or 1 for each colour row: its switch.
bool validColors(const std::string& text)
{
    if (text.size() != static_cast<size_t>(ColorRowCount) + 1 || text[0] != '1')
        return false;
    for (char digit : text)
        if (digit != '0' && digit != '1')
            return false;
    return true;
}

// The template's text for a line: its own, or one from the options.
std::string lineText(const TemplateOptions& options, const ConfigSection& section, const ConfigLineRow& row, int block)
{
    const auto switchText = [](bool on) { return std::string(on ? "1" : "0"); };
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
        if (block >= (button ? options.buttons : options.sliders))
            return PlaceholderText;
        return (button ? "Button " : "Slider ") + std::to_string(block + 1);
    }
    default:  // the same in every template
        return row.templateText;
    }
}
}  // namespace

bool isTemplateOption(const std::string& option)
{
    for (const char* name : {"--name", "--buttons", "--sliders", "--companions", "--colors", "--input"})
        if (option == name)
            return true;
    return false;
}

std::string setTemplateOption(TemplateOptions& options, const std::string& option, const std::string& value)
{
    if (!isTemplateOption(option))
        return "unknown option " + option;
    if (option == "--name") {
        if (value.empty() || value == "#")
            return "--name: the name must not be empty and must not be # alone (that is the end mark)";
        if (hasControlByte(value))
            return "--name: the name must fit on one line, without control characters";
        if (!isUtf8(value))
            return "--name: the name is not UTF-8 text, which the panel draws; where the command line is not UTF-8, "
                   "give a plain ASCII name and write the real one into line 1 with an editor that saves UTF-8";
        options.name = value;
    } else if (option == "--buttons") {
        if (!readAmount(value, 0, ButtonCount, options.buttons))
            return "--buttons: expected a number from 0 to " + std::to_string(ButtonCount) + ", got \"" + value + "\"";
    } else if (option == "--sliders") {
        if (!readAmount(value, 0, SliderCount, options.sliders))
            return "--sliders: expected a number from 0 to " + std::to_string(SliderCount) + ", got \"" + value + "\"";
    } else if (option == "--companions") {
        if (!readSwitch(value, options.companions))
            return "--companions: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    } else if (option == "--colors") {
        if (!validColors(value))
            return std::string("--colors: expected 1 and ") + colorDigitCountWord() + " digits of 0 or 1 (" +
                   colorRowNames(", ") + "), got \"" + value + "\"";
        options.colors = value;
    } else if (option == "--input") {
        if (!readSwitch(value, options.input))
            return "--input: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    }
    return {};
}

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
    const int firstButtonMorph = ConfigLine::FirstButton + 2;
    const int firstSliderMorph = ConfigLine::FirstSlider + 2;
    std::string report = "The shown controls' morphs are placeholders (\"" QAV_PLACEHOLDER_TEXT
                         "\"), and check warns about each until you\n"
                         "write the game's morph name, followed by one blank, on its line (the caption is on the line\n"
                         "above it):\n";
    if (options.buttons > 0)
        report += morphLines("button", 1, options.buttons, firstButtonMorph, ConfigLine::ButtonBlock);
    constexpr int SlidersALine = 10;
    for (int first = 1; first <= options.sliders; first += SlidersALine)
        report += morphLines("slider", first, std::min(first + SlidersALine - 1, options.sliders), firstSliderMorph,
                             ConfigLine::SliderBlock);
    return report;
}

}  // namespace qav_config
