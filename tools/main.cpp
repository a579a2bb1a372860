// qav-config: the authoring tools for the plugin's files. Checks a configuration
// with the plugin's own reader and converter, writes complete templates, and
// writes or checks the language file.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "config_check.h"
#include "config_template.h"
#include "language/label_table.h"
#include "language_tool.h"

namespace {

constexpr int UsageError = 2;

// The counts and the colour number come from the plugin's tables.
const std::string Usage =
    std::string("usage:\n"
    "  qav-config check FILE\n"
    "      Runs the plugin's reader and converter on a configuration file and reports every fault\n"
    "      (with its line): the plugin's, and a morph too long for the game's console. Then the likely\n"
    "      mistakes the plugin accepts (placeholder morphs, equal labels, text that is not UTF-8, ...),\n"
    "      and the panel it gives. Control characters show as \\r, \\t or \\xNN.\n"
    "      Exit status: 0 no fault (warnings may be printed), 1 faults, 2 the file cannot be read.\n"
    "  qav-config template [--name NAME] [--buttons 0-5] [--sliders 0-100] [--companions 0|1]\n"
    "                      [--colors 1") + std::string(ColorRowCount, 'N') + "] [--input 0|1] [-o FILE]\n"
    "      Writes a complete configuration (427 lines) that the plugin converts successfully,\n"
    "      to standard output or to FILE, and names on standard error the lines where the shown\n"
    "      controls' morph names go.\n"
    "      Defaults: --name \"My configuration\" --buttons 0 --sliders 0 --companions 1 --colors " +
    TemplateOptions().colors + " --input 1\n"
    "  qav-config language [-o FILE]\n"
    "      Writes the content of language.txt, the " + std::to_string(LabelCount) +
    " default texts in order, to standard output or FILE,\n"
    "      and on standard error what each line is for: where it shows, what it does, and any\n"
    "      length or blank that matters.\n"
    "  qav-config language --check FILE\n"
    "      Reports the file's line count, the texts that cannot show (empty, not UTF-8, control\n"
    "      characters) and the lines that differ from the defaults.\n"
    "      Exit status: 0 for " + std::to_string(LabelCount) +
    " lines that all show, 1 for any other count or a text that cannot show,\n"
    "      2 the file cannot be read.\n";

int usageError(const std::string& message)
{
    std::cerr << "qav-config: " << message << "\n(qav-config --help lists the commands)\n";
    return UsageError;
}

// Writes to the file named by -o, or to standard output.
int writeOutput(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        std::cout << text;
        return 0;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "qav-config: cannot write " << path << "\n";
        return UsageError;
    }
    return 0;
}

int runCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usageError("check takes one file");
    const ConfigCheck check = checkConfigFile(args[0]);
    printConfigCheck(check, args[0], std::cout);
    return checkStatus(check);
}

int runTemplate(const std::vector<std::string>& args)
{
    TemplateOptions options;
    std::string output;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return usageError(args[i] + " needs a value");
        if (args[i] == "-o") {
            output = args[i + 1];
            continue;
        }
        const std::string error = setTemplateOption(options, args[i], args[i + 1]);
        if (!error.empty())
            return usageError(error);
    }
    const int status = writeOutput(output, joinFileLines(templateLines(options)));
    if (status == 0)
        std::cerr << templateReport(options);
    return status;
}

int runLanguage(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[0] == "--check") {
        const LanguageCheck check = checkLanguageFile(args[1]);
        printLanguageCheck(check, args[1], std::cout);
        return languageCheckStatus(check);
    }
    // The file holds the texts alone; what each line is for goes to standard error.
    if (args.empty() || (args.size() == 2 && args[0] == "-o")) {
        const int status = writeOutput(args.empty() ? "" : args[1], joinFileLines(defaultLanguageLines()));
        if (status == 0)
            printLanguageGuide(std::cerr);
        return status;
    }
    return usageError("language takes -o FILE or --check FILE");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usageError("no command");
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "check")
        return runCheck(args);
    if (command == "template")
        return runTemplate(args);
    if (command == "language")
        return runLanguage(args);
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return 0;
    }
    return usageError("unknown command " + command);
}
