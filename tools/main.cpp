// qav-config: the authoring tools for the plugin's files. Checks a configuration
// with the plugin's own reader and converter, writes complete templates, and
// writes or checks the language file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_lines.h"
#include "check/check_report.h"
#include "config/config_buffer.h"
#include "dropped_file.h"
#include "file_kinds.h"
#include "language/label_table.h"
#include "language/language_tool.h"
#include "looks/look_transfer.h"
#include "migrate/folder_migration.h"
#include "migrate/look_changes.h"
#include "reference/code_list.h"
#include "storage/file_paths.h"
#include "template/config_template.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {
namespace {

// Shared by wrong arguments, an output file that cannot be written, a dropped file of a kind that
// is not checked and a start without arguments, so a script cannot take 2 to mean a mistake in the
// options alone.
constexpr int UsageError = 2;

// Returns the status as well as printing, so a command can report and leave in one return
// statement. Standard error keeps the message out of a configuration or language text sent to
// standard output.
int usageError(const std::string& message)
{
    std::cerr << "qav-config: " << message << "\n(qav-config --help lists the commands)\n";
    return UsageError;
}

// Writes to the file named by -o, or to standard output.
int writeOutput(const std::string& path, const std::string& text)
{
    // An empty path stands for standard output, which is how both callers pass on a missing -o; an
    // -o with an empty value ends up here too.
    if (path.empty()) {
        writeStandardOutputBytes(text);
        return 0;
    }
    // Binary mode writes the bytes as they were joined; in text mode Windows would turn each \n
    // into \r\n.
    std::ofstream file(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    file << text;
    // Closed before the test because buffered bytes may reach the disk only now, so a full disk
    // can show up this late. A failed open is caught by the same test, as its error state lasts
    // through the write and the close.
    file.close();
    if (!file) {
        std::cerr << "qav-config: cannot write " << path << "\n";
        return UsageError;
    }
    return 0;
}

// A lone "-" and an empty argument count as files, not options. A file whose name begins with a
// dash has to be given with a folder in front, such as ./-name.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }
// After a command, asks for that command's entry of the usage.
bool isHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// The command's arguments: the files it names, and the values of the options it takes, each
// an option followed by its value.
struct Arguments {
    std::vector<std::string> files;
    // Keyed by the option as typed, dashes included: "--look", not "look".
    std::map<std::string, std::string> options;
    // Empty when the arguments could be read. Otherwise files and options hold only what came
    // before the mistake, so callers test this first.
    std::string error;  // an unknown option or one without its value
};

// Sorts the arguments in one pass, files and options in any order. With --look allowed, {"a.txt",
// "--look", "b.txt"} gives files {"a.txt"} and options {"--look": "b.txt"}. How many files are
// right, and which options go together, is left to the command.
Arguments readArguments(const std::vector<std::string>& args, std::initializer_list<std::string_view> options)
{
    Arguments read;
    // Stops at the first mistake, so the message names the leftmost one.
    for (size_t i = 0; i < args.size() && read.error.empty(); i++) {
        if (!isOption(args[i]))
            read.files.push_back(args[i]);
        else if (std::find(options.begin(), options.end(), args[i]) == options.end())
            read.error = "unknown option " + args[i];
        else if (i + 1 >= args.size())
            read.error = args[i] + " needs a value";
        else {
            // The next argument is the value whatever it looks like: "--look --against" stores
            // "--against" as the look. The extra step of i keeps it from being read again as a
            // file or an option. An option given twice keeps its last value.
            read.options[args[i]] = args[i + 1];
            i++;
        }
    }
    return read;
}

// A language file given with a configuration must be readable: the check is about it.
bool reportUnreadableLanguage(const std::string& path)
{
    // Prints only when the file cannot be read. For a readable file it stays silent, since
    // runCheck checks it again and prints the findings after those of the configuration.
    const LanguageCheck language = checkLanguageFile(path);
    if (!language.readable)
        printLanguageCheck(language, path, std::cout);
    return !language.readable;
}

// What players' stored looks do when the checked configuration replaces OLD.
int checkAgainst(const ConfigCheck& check, const std::string& old)
{
    std::cout << "\nAgainst " << old << ":\n";
    LookLayout before;
    // A new configuration with a fault has no layout to compare, and runCheck already counts that
    // fault, so this part adds nothing to the status. When OLD does not convert, it is checked
    // once more just to tell a file with faults from one that cannot be read.
    if (!check.converted)
        std::cout << "A configuration with a fault moves no stored look.\n";
    else if (!convertedLayout(old, before, std::cout))
        return checkConfigFile(old).readable ? CheckFaulty : CheckUnreadable;
    else
        printLookChanges(before, check.layout, std::cout);
    return CheckClean;
}

// Which morphs of a look the checked configuration lacks.
int checkLook(const ConfigCheck& check, const std::string& look)
{
    // With a layout, the status is the one printLookAgainst finds. Without one the result is
    // clean, because the configuration's own fault is already in the status runCheck builds.
    if (check.converted)
        return printLookAgainst(look, check.layout, std::cout);
    std::cout << "\nLook " << look << ":\nA configuration with a fault loads no look.\n";
    return CheckClean;
}

// Runs the steps in the order their results depend on each other: the language file must be
// readable, then the configuration is checked with it, then the translation is held against the
// resulting panel. The comparisons with OLD and LOOK come last. Each part gives a status and the
// worst one is returned.
int runCheck(const std::vector<std::string>& args)
{
    const Arguments read = readArguments(args, {"--language", "--against", "--look"});
    if (!read.error.empty())
        return usageError(read.error);
    if (read.files.size() != 1)
        return usageError("check takes one file");
    const auto against = read.options.find("--against");
    const auto look = read.options.find("--look");
    const auto language = read.options.find("--language");
    const std::string languagePath = language == read.options.end() ? "" : language->second;
    // Stops before the configuration is looked at, so an unreadable language file gives only its
    // own report.
    if (language != read.options.end() && reportUnreadableLanguage(languagePath))
        return CheckUnreadable;
    const ConfigCheck check = checkConfigFile(read.files[0], languagePath);
    LanguageCheck translation;
    TranslationVerdict verdict;
    // Without --language, translation and verdict keep their initial state, and both are still
    // handed to the print calls below.
    if (!languagePath.empty()) {
        translation = checkLanguageFile(languagePath);
        // Needs the panel of the configuration just checked, so it cannot run earlier, and it has
        // to come before the language findings are printed for its rows to be among them.
        findRowsTooWide(check.panel, translation);
        verdict = {languagePath, savedFaultCount(translation)};
    }
    printConfigCheck(check, read.files[0], std::cout, verdict);
    const bool languageFaulty = !languagePath.empty() && printLanguageFindings(translation, languagePath, std::cout);
    printTranslationVerdict(check, read.files[0], verdict, std::cout);
    // Language faults raise the status to at least 1 but never lower it: a configuration with
    // status 0 ends at 1, an unreadable one stays at 2.
    int status = languageFaulty ? std::max<int>(checkStatus(check), CheckFaulty) : checkStatus(check);
    // A file that could not be read has no layout, so both comparisons are skipped. The larger
    // status wins each time, which relies on clean, faulty and unreadable being 0, 1 and 2 in that
    // order.
    if (against != read.options.end() && check.readable)
        status = std::max(status, checkAgainst(check, against->second));
    if (look != read.options.end() && check.readable)
        status = std::max(status, checkLook(check, look->second));
    return status;
}

// The files a command of the game folder names, and whether --apply is among them. Any
// other option is refused, in `error`.
struct AppliedArguments {
    std::vector<std::string> files;
    // Stays false unless --apply is given, so a plain call of migrate or import is a dry run.
    bool apply = false;
    std::string error;
};

// Reads through to the end even after a mistake. --apply may stand anywhere and may be repeated;
// of several unknown options the first is kept and the others are passed over, not taken as files.
AppliedArguments readAppliedArguments(const std::vector<std::string>& args)
{
    AppliedArguments read;
    for (const std::string& arg : args) {
        if (arg == "--apply")
            read.apply = true;
        else if (isOption(arg) && read.error.empty())
            read.error = "unknown option " + arg;
        else if (!isOption(arg))
            read.files.push_back(arg);
    }
    return read;
}

int runMigrate(const std::vector<std::string>& args)
{
    const AppliedArguments read = readAppliedArguments(args);
    const std::vector<std::string>& files = read.files;
    const bool apply = read.apply;
    if (!read.error.empty())
        return usageError(read.error);
    if (files.size() != 2 && files.size() != 3)
        return usageError("migrate takes [OLD] NEW GAME_FOLDER");
    // NEW and the folder are counted from the end, so the same indexes serve both forms. With
    // three files NEW is files[1] and the folder files[2]; with two they are files[0] and
    // files[1]. An empty old path is what tells migrateGameFolder that no OLD was given.
    const bool oldGiven = files.size() == 3;
    return migrateGameFolder({oldGiven ? files[0] : "", files[files.size() - 2], files.back(), apply}, std::cout,
                             std::cerr);
}

// export GAME_FOLDER FROM -o FILE, and import FILE GAME_FOLDER TO [--apply].
int runExport(const std::vector<std::string>& args)
{
    const Arguments read = readArguments(args, {"-o"});
    if (!read.error.empty())
        return usageError(read.error);
    // Here -o is required, unlike in template and language, which fall back to standard output.
    if (read.files.size() != 2 || read.options.count("-o") == 0)
        return usageError("export takes GAME_FOLDER FROM -o FILE");
    // Same order of fields as in runImport: the look file, the game folder, the stored look, then
    // the flag import fills from --apply, and the program's version, which import leaves empty.
    return exportLook({read.options.at("-o"), read.files[0], read.files[1], false, QAV_PROGRAM_VERSION}, std::cout,
                      std::cerr);
}

int runImport(const std::vector<std::string>& args)
{
    const AppliedArguments read = readAppliedArguments(args);
    if (!read.error.empty())
        return usageError(read.error);
    // FILE comes first and the game folder second, while export takes the folder first and its
    // file through -o, so the indexes of the two commands differ.
    if (read.files.size() != 3)
        return usageError("import takes FILE GAME_FOLDER TO [--apply]");
    return importLook({read.files[0], read.files[1], read.files[2], read.apply, {}}, std::cout, std::cerr);
}

// Reads its arguments in pairs of option and value, since it takes no files. A stray word where an
// option should stand is therefore reported as an unknown option, even if it is a file name.
int runTemplate(const std::vector<std::string>& args)
{
    TemplateOptions options;
    std::string output;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i] != "-o" && !isTemplateOption(args[i]))
            return usageError("unknown option " + args[i]);
        if (i + 1 >= args.size())
            return usageError(args[i] + " needs a value");
        // Taken out before setTemplateOption, which sets what goes into the configuration, not
        // where it is written.
        if (args[i] == "-o") {
            output = args[i + 1];
            continue;
        }
        // The value is judged as it is read, so the first bad one ends the command with the text
        // that came back.
        const std::string error = setTemplateOption(options, args[i], args[i + 1]);
        if (!error.empty())
            return usageError(error);
    }
    // Reached only when all the options were accepted, so a mistake among them leaves an existing
    // output file untouched.
    const int status = writeOutput(output, joinLines(templateLines(options)));
    // The report goes to standard error so that a redirected standard output holds the
    // configuration alone. It is left out when writing failed, as there is no file for its line
    // numbers to refer to.
    if (status == 0)
        std::cerr << templateReport(options);
    return status;
}

// Two commands in one: without --check it writes the default texts, with it it reports on a file.
// The guide or the report follows from that choice.
int runLanguage(const std::vector<std::string>& args)
{
    const Arguments read = readArguments(args, {"-o", "--check", "--config"});
    if (!read.error.empty())
        return usageError(read.error);
    const auto given = [&](const char* name) { return read.options.count(name) != 0; };
    // Refuses a bare file name, -o together with --check since one writes and the other reads, and
    // --config alone since it only serves the check. No option at all is fine and writes to
    // standard output.
    if (!read.files.empty() || (given("-o") && given("--check")) || (given("--config") && !given("--check")))
        return usageError("language takes -o FILE or --check FILE [--config CONFIG]");
    // The file holds the texts alone; what each line is for goes to standard error.
    if (!given("--check")) {
        const int status = writeOutput(given("-o") ? read.options.at("-o") : "", joinLines(defaultLanguageLines()));
        if (status == 0)
            printLanguageGuide(std::cerr);
        return status;
    }

    // Cannot fail, as the branch above returns whenever --check is missing. The reference stays
    // valid because read lives until the function ends.
    const std::string& checked = read.options.at("--check");
    LanguageCheck check = checkLanguageFile(checked);
    // A readable language file is measured against a real panel: that of CONFIG when given,
    // otherwise the template's. An unreadable one skips both and goes straight to the report.
    if (check.readable && given("--config")) {
        const std::string& config = read.options.at("--config");
        // The language file goes along so that the panel carries its labels, as check --language
        // does. Only a CONFIG that cannot be read ends the command here; one with faults still has
        // its captions compared.
        const ConfigCheck configCheck = checkConfigFile(config, checked);
        if (!configCheck.readable) {
            printConfigCheck(configCheck, config, std::cout);
            return CheckUnreadable;
        }
        findLabelsEqualToCaptions(configCheck.panel.widgets, check);
        findRowsTooWide(configCheck.panel, check);
    } else if (check.readable) {
        findRowsTooWide(templatePanel(checked), check);
    }
    printLanguageCheck(check, checked, std::cout);
    return languageCheckStatus(check);
}

// A list of the plugin's and the checker's tables, for a person or a script.
int runList(const std::vector<std::string>& args, const char* command, void (*print)(std::ostream&))
{
    // Refuses extra words instead of ignoring them, so a misplaced option does not pass unnoticed
    // in a script.
    if (!args.empty())
        return usageError(std::string(command) + " takes no arguments");
    print(std::cout);
    return 0;
}

int runCodes(const std::vector<std::string>& args) { return runList(args, "codes", printCodes); }
int runCompanions(const std::vector<std::string>& args) { return runList(args, "companions", printCompanions); }
int runLayout(const std::vector<std::string>& args) { return runList(args, "layout", printConfigLayout); }
int runKeywords(const std::vector<std::string>& args) { return runList(args, "keywords", printKeywords); }
int runTemplateOptions(const std::vector<std::string>& args)
{
    return runList(args, "template-options", printTemplateOptions);
}

// Declared ahead because the table below names them, while runHelp itself walks that table and so
// cannot be defined before it.
int runHelp(const std::vector<std::string>& args);
int runDropped(const std::vector<std::string>& args);

// Joined by the compiler from neighbouring literals, so QAV_PROGRAM_VERSION has to be a macro that
// gives a string literal; a variable would not build.
const char* const VersionLine = "qav-config " QAV_PROGRAM_VERSION "\n";

int runVersion(const std::vector<std::string>& args)
{
    if (!args.empty())
        return usageError("--version takes no arguments");
    std::cout << VersionLine;
    return 0;
}

// A command of qav-config: the name it is called by, its entry in the usage (none for the
// names of help), and what runs it. The row without a name is a file dropped on the program.
struct Command {
    // Null in the first row alone. runCommand tests for that before comparing, since comparing a
    // string with a null pointer is undefined.
    const char* name;
    // A string rather than a literal because some entries join in counts and the results of
    // functions, which happens as the program starts. An empty entry prints nothing in the full
    // usage and turns off the command's own --help.
    std::string usage;
    // Gets the arguments after the command's name. The row of a drop gets the whole list, as there
    // is no name to take off.
    int (*run)(const std::vector<std::string>& args);
};

// The counts and the colour number come from the plugin's tables. The usage's lines are laid
// out as they print.
// clang-format off
const Command Commands[] = {
    {nullptr,
     "  qav-config FILE\n"
     "      Checks a file dropped on the program by its kind, known by its name, or for a renamed file by\n"
     "      its content: a configuration (Config_QAV.txt, and any other file) as check FILE does, a\n"
     "      language file (language.txt, or a file of about " + std::to_string(LabelCount) +
         " lines) as language --check FILE does, a look file (a .txt in a\n"
     "      Looks folder, or a file whose first line is \"QAV look 1\") by what it holds and where it came from.\n"
     "      A value file, a record the plugin writes or a script of qav-sim is named as such, with where\n"
     "      it goes.\n",
     runDropped},
    {"check",
     "  qav-config check FILE [--language LANGUAGE] [--against OLD] [--look LOOK]\n"
     "      Runs the plugin's reader and converter on a configuration file and reports every fault\n"
     "      (with its line): the plugin's, those it reports once the earlier ones are fixed, a file\n"
     "      saved as UTF-16 without a byte-order mark or with CR-only line ends, and a morph too long\n"
     "      for the game's console or holding a NUL or another control character. Then the warnings:\n"
     "      a file read as UTF-16, a UTF-8 byte-order mark dropped, the likely mistakes the plugin\n"
     "      accepts (placeholder morphs, labels that look alike or show nothing, text that is not UTF-8,\n"
     "      characters the game's font lacks, ...), and the panel it gives. Control characters show as \\r, \\t\n"
     "      or \\xNN. With --language, the panel's own labels are that language file's texts, so a\n"
     "      caption equal to a translated label is found, and that file's faults in how it is saved\n"
     "      (UTF-16 read as bytes, lines not UTF-8), which make the exit status 1, and its warnings\n"
     "      (how it was read, labels that look alike, characters the game's font lacks, ...) follow\n"
     "      the panel.\n"
     "      With --against, it then lists what players' stored looks do when FILE replaces the\n"
     "      configuration OLD: which morphs move, which are new or dropped, which renamed positions\n"
     "      keep their numbers and whose divider changes, and warns of a dropped morph and a rename.\n"
     "      With --look, it names the morphs of the look file LOOK that FILE lacks.\n"
     "      Exit status: 0 no fault (warnings may be printed), 1 faults, 2 a file cannot be read.\n",
     runCheck},
    {"migrate",
     "  qav-config migrate [OLD] NEW GAME_FOLDER [--apply]\n"
     "      Moves the stored looks in GAME_FOLDER/Data/SFSE/Plugins/QAV/ to the configuration NEW, as\n"
     "      the plugin does at its start, from the layout its Positions_QAV.txt records; a folder\n"
     "      without one needs OLD, the configuration its files were saved with, and an OLD that\n"
     "      differs from the record is refused. A move cut short there is finished first. Lists the\n"
     "      changes, then what the move does to the files. Without --apply it writes nothing; with it,\n"
     "      the files and Config_QAV.txt are first copied into a backup folder there, then the files\n"
     "      move and NEW becomes Config_QAV.txt. Exit status: 0 done, 1 a configuration with a fault,\n"
     "      an OLD the record contradicts, or a file that cannot be read or written, 2 a usage error.\n",
     runMigrate},
    {"export",
     "  qav-config export GAME_FOLDER FROM -o FILE\n"
     "      Writes a look file of a stored look in GAME_FOLDER/Data/SFSE/Plugins/QAV/, by its morphs' names\n"
     "      as lookSave does in the game. FROM is player, a companion's name or form id (any letter case)\n"
     "      or slot1 to slot3.\n",
     runExport},
    {"import",
     "  qav-config import FILE GAME_FOLDER TO [--apply]\n"
     "      Puts the look file FILE into a stored look of GAME_FOLDER (TO as FROM of export), as lookLoad\n"
     "      does: each morph to the place of the same morph in the layout the folder's files hold (its\n"
     "      Positions_QAV.txt, or its Config_QAV.txt without one). Lists each morph's number, those the look\n"
     "      names that the configuration lacks (kept for when they return) and the numbers held within a\n"
     "      range. Without --apply it writes nothing; with it, the file is replaced whole, the old one kept\n"
     "      in a backup folder there. Exit status for both: 0 done, 1 a look that does not read, a folder\n"
     "      whose files wait for a move or whose record differs from its configuration, or a file that\n"
     "      cannot be read or written, 2 a usage error.\n",
     runImport},
    {"template",
     templateSynopsis() +
     "      Writes a complete configuration (" + std::to_string(ExpectedConfigLength) +
         " lines) that the plugin converts successfully,\n"
     "      to standard output or to FILE, and names on standard error the lines where the shown\n"
     "      controls' morph names go.\n"
     "      Defaults: " + templateDefaults() + "\n",
     runTemplate},
    {"template-options",
     "  qav-config template-options\n"
     "      Lists the options of template, one a line: the option, its values, its default and what\n"
     "      it sets, apart by tabs.\n",
     runTemplateOptions},
    {"language",
     "  qav-config language [-o FILE]\n"
     "      Writes the content of language.txt, the " + std::to_string(LabelCount) +
     " default texts in order, to standard output or FILE,\n"
     "      and on standard error what each line is for: where it shows, what it does, and any\n"
     "      length or blank that matters.\n"
     "  qav-config language --check FILE [--config CONFIG]\n"
     "      Reports the file's line count, the texts that cannot show (empty, not UTF-8, control\n"
     "      characters), warnings for a file read as UTF-16 or after a UTF-8 byte-order mark and for\n"
     "      texts that show otherwise than meant (a label\n"
     "      another widget has, with --config also a caption of that configuration; a label that shows\n"
     "      nothing; a text the minilog cuts; characters the game's font lacks, which it shows as '?';\n"
     "      line 27 not as long as line 28; a button row wider than its pane in qav-sim's desktop\n"
     "      window at its default size, on CONFIG's panel or the template's)\n"
     "      and the lines that differ from the defaults.\n"
     "      Exit status: 0 for " + std::to_string(LabelCount) +
     " lines that all show (warnings allowed), 1 for any other count, a text that\n"
     "      cannot show or a file saved as UTF-16 without a byte-order mark, 2 a file cannot be read.\n",
     runLanguage},
    {"codes",
     "  qav-config codes\n"
     "      Lists every message code of the plugin and every code of the checker, one a line: the\n"
     "      code, its kind and what it means, apart by tabs.\n",
     runCodes},
    {"companions",
     "  qav-config companions\n"
     "      Lists the companions the panel can select, one a line: the form id, the name and the\n"
     "      file of the companion's look, apart by tabs.\n",
     runCompanions},
    {"layout",
     "  qav-config layout\n"
     "      Lists the " + std::to_string(ExpectedConfigLength) + " lines of a configuration, numbered as an editor counts them: what each\n"
     "      line or block of lines is for and what it should hold.\n",
     runLayout},
    {"keywords",
     "  qav-config keywords\n"
     "      Lists the keywords of the panel's input line, one a line: the keyword and what it does,\n"
     "      apart by tabs.\n",
     runKeywords},
    {"--version",
     "  qav-config --version\n"
     "      Prints the version.\n",
     runVersion},
    {"--help", "", runHelp},
    {"-h", "", runHelp},
    {"help", "", runHelp},
    {"/?", "", runHelp},
#ifdef _WIN32
    {"/help", "", runHelp},
    {"-?", "", runHelp},
#endif
};
// clang-format on

int runHelp(const std::vector<std::string>&)
{
    // Prints the entries in the table's order, so moving a row moves its help. The arguments are
    // ignored: "help check" prints the whole usage, while "check --help" prints one entry.
    std::cout << VersionLine << "usage:\n";
    for (const Command& command : Commands)
        std::cout << command.usage;
    return 0;
}

// --- Files dropped on the program ------------------------------------------------------

int checkDroppedConfiguration(const std::string& path) { return runCheck({path}); }
// Goes through the command's own argument reading, so a dropped file gives the same report and
// status as the typed command.
int checkDroppedLanguage(const std::string& path) { return runLanguage({"--check", path}); }

// Only says where the file belongs and leaves it unread. The status is not 0, so a caller cannot
// mistake the advice for a check that passed.
int explainValues(const std::string& path)
{
    std::cerr << "qav-config: " << path
              << " is a value file of the plugin, the values of one look, which qav-config does not check: the "
                 "plugin reads it from "
              << PluginFolder << " in the game folder, and qav-sim plays it there (drop the game folder on qav-sim).\n";
    return UsageError;
}

int explainRecord(const std::string& path)
{
    std::cerr << "qav-config: " << path << " is a record the plugin writes for itself beside the value files in "
              << PluginFolder
              << " (the layout its files are saved in, the numbers kept for dropped morphs, or the journal of a "
                 "move), which qav-config does not check: leave it to the plugin.\n";
    return UsageError;
}

int showDroppedLook(const std::string& path) { return showLookFile(path, std::cout); }

int explainScript(const std::string& path)
{
    std::cerr << "qav-config: " << path << " is a script of qav-sim: drop it on qav-sim, or run qav-sim " << path
              << ".\n";
    return UsageError;
}

// A kind of file that a drop hands the program: known by its name first (as qav-sim knows
// it), then, for a file named otherwise, by its content, the rows' tests in their order,
// the strictest first. The first row is what a file of no other kind is taken as.
struct DroppedKind {
    FileKind kind;
    // Begins with its article, since it is put straight after "taken as" and into the list of what
    // a drop takes.
    const char* what;                      // as the messages name it
    // A null entry is skipped in the pass over the contents, so such a kind is reached by name, or
    // for the first row as the last resort.
    bool (*holds)(const FileStart& file);  // its content; none: known by its name alone
    int (*run)(const std::string& path);
    // Read only when the list for the messages is built; it does not decide what happens to a
    // dropped file.
    bool checked;  // qav-config checks it, rather than saying where it goes
};

// The order of the rows matters twice. The first must stay the configuration, the fallback of
// runDroppedFile, and the content tests run from top to bottom, so a file that would pass two of
// them is taken as the upper kind.
const DroppedKind DroppedKinds[] = {
    {FileKind::Configuration, "a configuration (Config_QAV.txt)", nullptr, checkDroppedConfiguration, true},
    {FileKind::Look, "a look file (Looks/NAME.txt)", holdsLook, showDroppedLook, true},
    {FileKind::Values, "a value file (Save_QAV.txt)", holdsValues, explainValues, false},
    {FileKind::Language, "a language file (language.txt)", holdsLanguage, checkDroppedLanguage, true},
    {FileKind::Record, "a record of the plugin (Positions_QAV.txt)", nullptr, explainRecord, false},
    {FileKind::Script, "a script of qav-sim (NAME.qav)", nullptr, explainScript, false},
};

// What a drop takes, for the messages: "a configuration (...) or a language file (...)".
std::string droppedKindsChecked()
{
    std::vector<const char*> checked;
    for (const DroppedKind& kind : DroppedKinds)
        if (kind.checked)
            checked.push_back(kind.what);
    std::string list;
    // Puts nothing before the first entry, " or " before the last and a comma before those
    // between. The three checked rows give "a configuration (...), a look file (...) or a language
    // file (...)"; two would be joined by " or " alone.
    for (size_t i = 0; i < checked.size(); i++)
        list += (i == 0 ? "" : i + 1 == checked.size() ? " or " : ", ") + std::string(checked[i]);
    return list;
}

int runDroppedFile(const std::string& path)
{
    // A known name settles the kind without a look at the content, so a file named like a language
    // file is checked as one even if it holds something else.
    const FileKind named = fileKindByName(path);
    for (const DroppedKind& kind : DroppedKinds)
        if (kind.kind == named)
            return kind.run(path);
    const FileStart start = readFileStart(path);
    for (const DroppedKind& kind : DroppedKinds)
        if (kind.holds != nullptr && kind.holds(start)) {
            // Content is a guess, so the message says what the file was taken as and gives the
            // command that checks it as a configuration instead.
            std::cout << path << ": taken as " << kind.what << " by its content (" << start.lineCount
                      << " lines); qav-config check " << path << " checks it as a configuration\n";
            return kind.run(path);
        }
    // Neither name nor content fits, so the file is checked as a configuration, whose report then
    // shows what is wrong with it.
    return DroppedKinds[0].run(path);
}

// What a drop does and what a prompt offers, for a double-click (no argument at all) and
// for a drop that is not one file.
void printWhatADropTakes(std::ostream& out)
{
    // The kinds come from the DroppedKinds table, so a new checked row appears here by itself.
    out << "Drop a file on qav-config to check it: " << droppedKindsChecked()
        << ", also one saved under another name.\n"
           "At a command prompt qav-config does more: qav-config --help lists it, such as\n"
           "  qav-config template -o Config_QAV.txt     a configuration to start from\n"
           "  qav-config language -o language.txt       the texts to translate\n";
}

int runDropped(const std::vector<std::string>& args)
{
    std::error_code error;
    // The overload with an error code returns false on a failure instead of throwing, so a path
    // that cannot be examined is answered with a message below.
    if (args.size() == 1 && std::filesystem::is_regular_file(pathFromUtf8(args.front()), error))
        return runDroppedFile(args.front());
    if (args.size() == 1)
        std::cerr << "qav-config: " << args.front() << " is a folder, not a file.\n";
    else
        std::cerr << "qav-config: " << args.size()
                  << " files or folders came at once, and qav-config checks one file at a time.\n";
    printWhatADropTakes(std::cerr);
    return UsageError;
}

// Arguments that all name files or folders, as a drop gives them.
bool allExist(const std::vector<std::string>& args)
{
    std::error_code error;
    // An empty list would count as true, which is why runCommand deals with a start without
    // arguments first. A path that cannot be examined counts as missing, since this overload
    // reports an error instead of throwing.
    return std::all_of(args.begin(), args.end(),
                       [&](const std::string& arg) { return std::filesystem::exists(pathFromUtf8(arg), error); });
}

// Tries the readings of the command line in a fixed order: no arguments, a command's name,
// existing files, a single missing path, an unknown command. Names of commands come before files,
// so a file called "check" in the current folder has to be given as ./check.
int runCommand(std::vector<std::string> args)
{
    if (args.empty()) {
        std::cout << VersionLine;
        printWhatADropTakes(std::cout);
        return UsageError;
    }
    const std::string name = args.front();
    for (const Command& command : Commands)
        if (command.name != nullptr && name == command.name) {
            const std::vector<std::string> rest(args.begin() + 1, args.end());
            // Looks at all the words after the command before any is read, so --help works beside
            // wrong or missing arguments, and also where it stands in the place of an option's
            // value. The rows of help have no entry and just run.
            if (!command.usage.empty() && std::any_of(rest.begin(), rest.end(), isHelpOption)) {
                std::cout << "usage:\n" << command.usage;
                return 0;
            }
            return command.run(rest);
        }
    if (allExist(args))
        return Commands[0].run(args);  // the row of a drop
    // A mistyped file name gets its own message, as "unknown command" would mislead. With several
    // arguments of which one is missing, the first is reported as an unknown command.
    if (args.size() == 1 && looksLikePath(name)) {
        std::cerr << "qav-config: cannot read " << name << ": no such file\n";
        return UsageError;
    }
    return usageError("unknown command " + name);
}

}  // namespace
}  // namespace qav_config

int main(int argc, char** argv)
{
    // Comes before the command runs so that it covers the first output too.
    useUtf8Console();
    // The list starts with the command, not the program's own name, as runCommand takes its first
    // entry for the command. The status is kept so that the console call can come between the last
    // output and the exit.
    const int status = qav_config::runCommand(programArguments(argc, argv));
    keepOwnConsoleWindowOpen();
    return status;
}
