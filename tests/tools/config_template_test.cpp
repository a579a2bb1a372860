// qav-config template: complete files that the plugin converts, and option values
// refused with a reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "check/check_report.h"
#include "plugin_rig.h"
#include "template/config_template.h"

using namespace qav;
using namespace qav_config;

namespace {

// The line numbers a template's report names, in order, each followed by a blank.
std::string reportedLines(const std::string& report)
{
    // Rows without ": line" are skipped, so a report that names no line gives an empty string.
    std::istringstream lines(report);
    std::string numbers;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(": line");
        if (at == std::string::npos)
            continue;
        std::istringstream list(line.substr(line.find(' ', at + 2) + 1));
        for (std::string number; std::getline(list, number, ',');)
            numbers += std::to_string(std::stoi(number)) + " ";
    }
    return numbers;
}

// The rows `template-options` prints, each split at its tabs.
std::vector<std::vector<std::string>> printedOptions()
{
    // Reads the printed text back, so the tests see what a user sees. getline yields no field
    // after a trailing tab, so a row with an empty last column comes back one field short.
    std::ostringstream out;
    printTemplateOptions(out);
    std::istringstream lines(out.str());
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream split(line);
        rows.emplace_back();
        for (std::string field; std::getline(split, field, '\t');)
            rows.back().push_back(field);
    }
    return rows;
}

}  // namespace

// The option table is the usage's synopsis, its defaults line and the guides' list alike:
// each option printed is taken, named in the synopsis, and its default is the template's own.
TEST(ConfigTemplate, EachListedOptionIsTakenWithItsDefaultAndNamedInTheUsage)
{
    const std::string synopsis = templateSynopsis();
    const std::vector<std::string> defaultLines = templateLines(TemplateOptions{});
    const auto rows = printedOptions();
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const auto& fields : rows) {
        // Has to stop the test on a mismatch, since the third field is read below as the default.
        ASSERT_EQ(fields.size(), 4u) << fields[0];
        const std::string& option = fields[0];
        EXPECT_TRUE(isTemplateOption(option));
        // The bracket before and the blank after keep an option from matching inside a longer
        // one's name.
        EXPECT_NE(synopsis.find("[" + option + " "), std::string::npos) << synopsis;
        EXPECT_NE(templateDefaults().find(option + " " + fields[2]), std::string::npos) << templateDefaults();
        std::string value = fields[2];
        // A default may be printed in quotes. The size check keeps a lone quote from counting as
        // both the opening and the closing one.
        if (value.size() > 1 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);  // as a shell hands it over
        // Fresh options in each pass, so a wrong default cannot be hidden by one set for an
        // earlier row.
        TemplateOptions options;
        ASSERT_EQ(setTemplateOption(options, option, value), "") << option;
        EXPECT_EQ(templateLines(options), defaultLines) << option << " " << value << " is not the default";
    }
    // Laid out as the usage's other lines: within its width, the continuations under the first option.
    std::istringstream lines(synopsis);
    // Row 0 carries the command and its first option; 22 blanks put the bracket of later rows
    // under the first one. rfind from position 0 can match only at the start of the line.
    int number = 0;
    for (std::string line; std::getline(lines, line); number++) {
        EXPECT_LE(line.size(), 100u) << line;
        EXPECT_EQ(line.rfind(number == 0 ? "  qav-config template [" : std::string(22, ' ') + "[", 0), 0u) << line;
    }
}

TEST(ConfigTemplate, EveryChoiceOfOptionsConvertsCleanly)
{
    // The options are set over the defaults, and the other members are what the converted panel
    // must then hold. The empty first case pins the defaults: no button or slider, companions and
    // input on.
    struct OptionsCase {
        std::vector<std::pair<const char*, const char*>> options;
        int buttons, sliders;
        bool companions, input;
    };
    // clang-format off
    const OptionsCase cases[] = {
        {{}, 0, 0, true, true},
        {{{"--buttons", "5"}, {"--sliders", "100"}}, 5, 100, true, true},
        {{{"--buttons", "2"}, {"--sliders", "7"}, {"--companions", "0"}, {"--input", "0"}, {"--name", "Faces"}}, 2, 7,
         false, false},
        {{{"--colors", "100001"}, {"--sliders", "1"}}, 0, 1, true, true},
    };
    // clang-format on
    GameFolder folder;
    for (const OptionsCase& c : cases) {
        TemplateOptions options;
        for (const auto& [option, value] : c.options)
            ASSERT_EQ(setTemplateOption(options, option, value), "");
        const std::vector<std::string> lines = templateLines(options);
        EXPECT_EQ(lines.size(), static_cast<size_t>(ExpectedConfigLength));
        const std::string path = (folder.root / "template.txt").string();
        // The unnamed stream is closed at the end of this statement, so the whole file is on disk
        // before it is checked. Each case overwrites the one before.
        std::ofstream(path, std::ios::binary) << joinLines(lines);

        const ConfigCheck check = checkConfigFile(path);
        EXPECT_TRUE(check.converted);
        EXPECT_EQ(check.faults.size(), 0u);
        // The only warnings are the shown controls' placeholder morphs, on the lines the report names.
        std::string warned;
        // A finding counts lines from 0, the report from 1. Any other warning adds its code
        // instead of a number, so the comparison below fails and shows which one it was.
        for (const Finding& found : check.warnings)
            warned += found.code == "placeholder-morph" ? std::to_string(found.line + 1) + " " : found.code + " ";
        EXPECT_EQ(warned, reportedLines(templateReport(options)));
        EXPECT_EQ(check.panel.name, options.name);
        EXPECT_EQ(check.panel.buttons.size(), static_cast<size_t>(c.buttons));
        EXPECT_EQ(check.panel.sliders.size(), static_cast<size_t>(c.sliders));
        EXPECT_EQ(check.panel.companions, c.companions);
        EXPECT_EQ(check.panel.input, c.input);
        // colorDigit counts from 1, the string from 0. With "100001" just the rows whose digit is
        // 1 or 6 may be on.
        for (int i = 0; i < ColorRowCount; i++)
            EXPECT_EQ(check.panel.colorRows[i], options.colors[ColorRows[i].colorDigit - 1] == '1') << options.colors;
    }
}

// With the game's morph names on the lines the report names, a template checks without a word.
TEST(ConfigTemplate, MorphsWrittenWhereTheReportSaysLeaveNoWarning)
{
    TemplateOptions options;
    for (const auto& [option, value] : {std::pair{"--buttons", "3"}, {"--sliders", "12"}})
        ASSERT_EQ(setTemplateOption(options, option, value), "");
    std::vector<std::string> lines = templateLines(options);
    // The blank after each number lets the loop below read them with >> until the text ends.
    std::istringstream numbers(reportedLines(templateReport(options)));
    int count = 0;
    // The report's numbers start at 1, the vector's at 0, hence the subtraction.
    for (int line = 0; numbers >> line; count++)
        lines[line - 1] = "Morph" + std::to_string(count) + " ";
    // 3 buttons and 12 sliders, one morph line each. Without this count an empty report would
    // leave the loop idle.
    EXPECT_EQ(count, 15);
    GameFolder folder;
    const std::string path = (folder.root / "template.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(lines);
    const ConfigCheck check = checkConfigFile(path);
    EXPECT_EQ(checkStatus(check), CheckClean);
    EXPECT_TRUE(check.warnings.empty()) << check.warnings[0].code;
    EXPECT_EQ(templateReport(TemplateOptions{}), "") << "no control shown, nothing to fill in";
}

// Buttons and sliders are already 0 by default, so companions and color rows are what is left to
// turn off. Input stays on and does not count as a control. The file still converts: the finding
// is a warning, not a fault.
TEST(ConfigTemplate, NoControlsAtAllIsReportedByTheControlCheck)
{
    TemplateOptions options;
    for (const auto& [option, value] : {std::pair{"--companions", "0"}, {"--colors", "100000"}})
        ASSERT_EQ(setTemplateOption(options, option, value), "");
    GameFolder folder;
    const std::string path = (folder.root / "template.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(templateLines(options));
    const ConfigCheck check = checkConfigFile(path);
    EXPECT_TRUE(check.converted);
    ASSERT_EQ(check.warnings.size(), 1u);
    EXPECT_EQ(check.warnings[0].code, "A002");
}

// The numbers sit just past the accepted ends: 6 buttons where 5 pass, 101 sliders where 100 pass.
// Colors fail on a leading 0, a digit other than 0 or 1, and five or seven digits. The last name
// holds a byte that opens a UTF-8 sequence nothing completes; its literal is split because the c
// would otherwise be read as part of the hex escape.
TEST(ConfigTemplate, InvalidValuesAreRefusedWithTheOptionNamed)
{
    // clang-format off
    const std::pair<const char*, const char*> refused[] = {
        {"--buttons", "6"},     {"--buttons", "-1"},    {"--buttons", "2x"},    {"--buttons", ""},
        {"--sliders", "101"},   {"--sliders", "ten"},   {"--companions", "2"},  {"--input", "yes"},
        {"--colors", "011111"}, {"--colors", "121111"}, {"--colors", "11111"},  {"--colors", "1111111"},
        {"--name", ""},         {"--name", "#"},        {"--name", "two\nlines"}, {"--rows", "1"},
        {"--name", "tab\there"}, {"--name", "M\xE2" "choire"},
    };
    // clang-format on
    for (const auto& [option, value] : refused) {
        TemplateOptions options;
        const std::string error = setTemplateOption(options, option, value);
        // An empty error means the value was taken, and it fails here too, as no option can be
        // found in it.
        EXPECT_NE(error.find(option), std::string::npos) << option << " " << value << ": " << error;
    }
}
