/*
 * Turns command-line options into the lines of a configuration file. setTemplateOption checks one
 * option at a time and stores it in a TemplateOptions; templateLines then lays those settings out
 * as a full file, and joinFileLines makes the text to write. The layout has the same length
 * whatever the amounts, since unused buttons and sliders keep their blocks as placeholders.
 */
#include "config_template.h"

#include <charconv>

#include "config/config_convert.h"
#include "storage/value_record.h"

namespace {

constexpr const char* Placeholder = "-";
constexpr const char* PlaceholderDivider = "10";

// A whole decimal number within [low, high], nothing else on the text.
bool readAmount(const std::string& text, int low, int high, int& value)
{
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
    // is no digit: "3x" parses as 3 but leaves result.ptr before the x, so it is refused. A number
    // too big for int comes back as an error.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < low || parsed > high)
        return false;
    // Written only on success, so a refused text leaves the caller's option as it was.
    value = parsed;
    return true;
}

// 1, then five digits of 0 or 1: the colour rows' switches.
bool validColors(const std::string& text)
{
    if (text.size() != 6 || text[0] != '1')
        return false;
    for (char digit : text)
        if (digit != '0' && digit != '1')
            return false;
    return true;
}

}  // namespace

// Returns an empty string when the option was stored, otherwise the message to show. Setting an
// option again replaces its earlier value.
std::string setTemplateOption(TemplateOptions& options, const std::string& option, const std::string& value)
{
    if (option == "--name") {
        if (value.empty() || value == "#")
            return "--name: the name must not be empty and must not be # alone (that is the end mark)";
        // A line break here would push every later line down, and the file is laid out by line
        // position.
        if (value.find_first_of("\r\n") != std::string::npos)
            return "--name: the name must fit on one line";
        options.name = value;
    } else if (option == "--buttons") {
        if (!readAmount(value, 0, ButtonCount, options.buttons))
            return "--buttons: expected a number from 0 to 5, got \"" + value + "\"";
    } else if (option == "--sliders") {
        if (!readAmount(value, 0, SliderCount, options.sliders))
            return "--sliders: expected a number from 0 to 100, got \"" + value + "\"";
    } else if (option == "--companions") {
        if (!readSwitch(value, options.companions))
            return "--companions: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    } else if (option == "--colors") {
        if (!validColors(value))
            return "--colors: expected 1 and five digits of 0 or 1 (skin tone, hair, brow, beard, eye), got \"" +
                   value + "\"";
        options.colors = value;
    } else if (option == "--input") {
        if (!readSwitch(value, options.input))
            return "--input: expected 0 (hidden) or 1 (shown), got \"" + value + "\"";
    } else {
        return "unknown option " + option;
    }
    return {};
}

std::vector<std::string> templateLines(const TemplateOptions& options)
{
    std::vector<std::string> lines = {
        options.name, "", options.companions ? "1" : "0", options.colors, options.input ? "1" : "0", "",
        std::to_string(options.buttons), "",
    };
    // Shown controls get captions of their own; their morphs wait for the game's morph names.
    for (int k = 1; k <= ButtonCount; k++) {
        lines.push_back(k <= options.buttons ? "Button " + std::to_string(k) : Placeholder);
        lines.push_back(Placeholder);
        lines.push_back("");
    }
    lines.push_back("Sliders");
    lines.push_back(std::to_string(options.sliders));
    lines.push_back("");
    // Four lines a slider, against three a button: the extra one is the divider. With 2 sliders
    // asked for, blocks 3 to 100 are still written, with "-" as caption.
    for (int k = 1; k <= SliderCount; k++) {
        lines.push_back(k <= options.sliders ? "Slider " + std::to_string(k) : Placeholder);
        lines.push_back(Placeholder);
        lines.push_back(PlaceholderDivider);
        lines.push_back("");
    }
    lines.push_back("#");
    return lines;
}

std::string joinFileLines(const std::vector<std::string>& lines)
{
    std::string text;
    // The last line gets its CR LF too, so the text ends with a line break.
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
