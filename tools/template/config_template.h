// A complete configuration file to start from: every block present, the blocks
// beyond the amounts as placeholders, so the plugin converts it successfully.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "config/color_row_table.h"

namespace qav_config {

struct TemplateOptions {
    std::string name = "My configuration";
    int buttons = 0;
    int sliders = 0;
    bool companions = true;
    std::string colors = std::to_string(qav::HighestColorConfiguration);  // every colour row shown
    bool input = true;
};

// Whether `option` is one of the options above ("--name", "--buttons", ...).
bool isTemplateOption(const std::string& option);
// Sets the option `option` from its text; returns an error text, empty when the value is valid.
std::string setTemplateOption(TemplateOptions& options, const std::string& option, const std::string& value);
// The usage's lines for `template`, each option with its values, from the table of options.
std::string templateSynopsis();
// The options' defaults as a command line gives them: --name "My configuration" --buttons 0 ...
std::string templateDefaults();
// Every option, one a line: the option, its values, its default and what it sets, apart by tabs.
void printTemplateOptions(std::ostream& out);
// Every line of a complete file, the end mark last, so that the plugin's read stops
// exactly at the file's end.
std::vector<std::string> templateLines(const TemplateOptions& options);
// Where the template still waits for the author: the lines of the shown controls'
// placeholder morphs, as a text editor counts them. Empty when the panel shows none.
std::string templateReport(const TemplateOptions& options);

}  // namespace qav_config
