// qav-sim: plays the console host and the game console around the built plugin
// library, loaded through its exports exactly as the real host loads it.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "file_kinds.h"
#include "game_folder.h"
#include "plugin_library.h"
#include "script.h"
#include "sim_host.h"
#include "utf8_paths.h"
#ifdef QAV_HAS_GUI
#include "gui/gui_window.h"
#endif
#ifdef QAV_HAS_LIBEDIT
#include <editline/readline.h>
#endif

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#ifdef _WIN32
#define PluginFileName "QAV.dll"
#else
#define PluginFileName "QAV.so or QAV.dll"
#endif

namespace qav_sim {

static const char* const VersionLine = "qav-sim " QAV_PROGRAM_VERSION "\n";

// Only what this build has: the Windows build and one without the window libraries have
// no --gui.
static const char* const Usage =
    "usage: qav-sim [--plugin PATH] [--game DIR | GAME_DIR] [SCRIPT | -]\n"
#ifdef QAV_HAS_GUI
    "       qav-sim --gui [--frames N] [--screenshot FILE.png] [--plugin PATH] [--game DIR | GAME_DIR]\n"
    "               [SCRIPT | -]\n"
#endif
    "       qav-sim --help | --version\n"
    "  --plugin PATH      the plugin library to load (default: " PluginFileName " beside qav-sim)\n"
    "  --game DIR         the game folder, holding " QAV_SHOWN_PLUGIN_FOLDER ", played as it is: the plugin\n"
    "                     writes its files there (default: the current folder, or where it has\n"
    "                     none, a fresh copy of the example-game folder beside qav-sim, made for\n"
    "                     each run in the temporary folder)\n"
    "  GAME_DIR           a game folder given without --game (as when it is dropped on qav-sim):\n"
    "                     its " QAV_SHOWN_PLUGIN_FOLDER " is played on a fresh copy in the temporary\n"
    "                     folder, so that its own files stay as they are\n"
    "  SCRIPT             a file of commands; '-' reads them from standard input\n"
#ifdef QAV_HAS_GUI
    "                     (without --gui, no SCRIPT also means standard input)\n"
    "  --gui              show the panel in a desktop window; a SCRIPT runs first, frame by frame\n"
    "  --frames N         with --gui: draw N more frames after the script, then close\n"
    "  --screenshot FILE  with --gui: save the last frame as a PNG image\n"
#else
    "                     (no SCRIPT also means standard input)\n"
#endif
    "At a terminal qav-sim prompts for commands (arrow keys edit the line and recall earlier\n"
    "ones); type 'help' for the list.\n";

struct Options {
    std::string pluginPath;
    std::string gameFolder;     // --game: played as it is
    std::string droppedFolder;  // a game folder without --game: played on a copy
    std::string copiedFolder;   // the folder whose copy gameFolder is, or empty
    std::string scriptPath;     // empty: none
    bool gui = false;
    int frames = 0;
    std::string screenshotPath;
};

static int usageError(const std::string& message)
{
    std::cerr << "qav-sim: " << message << "\n" << Usage;
    return 2;
}

// The names of the help: --help and -h, and /? as qav-config takes it; on Windows also the
// system's own /help and -? (elsewhere a path may start with a slash).
static bool asksForHelp(const std::string& argument)
{
#ifdef _WIN32
    if (argument == "/help" || argument == "-?")
        return true;
#endif
    return argument == "--help" || argument == "-h" || argument == "/?";
}

// A word without an option in front: a game folder when it names a folder (as when one is
// dropped on the program), otherwise the script. 0, or the exit code after saying why not.
static int takePlainArgument(const std::string& argument, Options& options)
{
    std::error_code error;
    if (argument != "-" && std::filesystem::is_directory(pathFromUtf8(argument), error)) {
        if (!options.droppedFolder.empty() || !options.gameFolder.empty())
            return usageError("one game folder at most (" +
                              (options.gameFolder.empty() ? options.droppedFolder : options.gameFolder) + " and " +
                              argument + ")");
        options.droppedFolder = argument;
        return 0;
    }
    if (!options.scriptPath.empty())
        return usageError("one script at most (" + options.scriptPath + " and " + argument + ")");
    options.scriptPath = argument;
    return 0;
}

// 0 when the options are good, otherwise the exit code (after printing why).
static int parseOptions(const std::vector<std::string>& arguments, Options& options, bool& helpOnly)
{
    const size_t count = arguments.size();
    for (size_t i = 0; i < count; i++) {
        const std::string& argument = arguments[i];
        const bool takesValue =
            argument == "--plugin" || argument == "--game" || argument == "--frames" || argument == "--screenshot";
        if (takesValue && i + 1 >= count)
            return usageError(argument + " needs a value");
        if (asksForHelp(argument) || argument == "--version") {
            std::cout << VersionLine << (argument == "--version" ? "" : Usage);
            helpOnly = true;
            return 0;
        }
        if (argument == "--plugin") {
            options.pluginPath = arguments[++i];
        } else if (argument == "--game") {
            if (!options.droppedFolder.empty())
                return usageError("one game folder at most (" + options.droppedFolder + " and --game)");
            options.gameFolder = arguments[++i];
        } else if (argument == "--screenshot") {
            options.screenshotPath = arguments[++i];
        } else if (argument == "--frames") {
            char* end = nullptr;
            const long frames = std::strtol(arguments[++i].c_str(), &end, 10);
            if (*end != '\0' || frames < 1 || frames > 1000000)
                return usageError("--frames needs a number from 1 to 1000000");
            options.frames = static_cast<int>(frames);
        } else if (argument == "--gui") {
            options.gui = true;
        } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
            return usageError("unknown option " + argument);
        } else if (const int failure = takePlainArgument(argument, options); failure != 0) {
            return failure;
        }
    }
    if (!options.gui && (options.frames > 0 || !options.screenshotPath.empty()))
        return usageError("--frames and --screenshot go with --gui");
    if (!options.gui && options.scriptPath.empty())
        options.scriptPath = "-";
#ifndef QAV_HAS_GUI
    if (options.gui)
        return usageError("this qav-sim was built without the desktop window (--gui)");
#endif
    return 0;
}

// One command: at a terminal through libedit, with line editing and a history of the
// session's commands; otherwise (and where libedit is missing) a plain line.
static bool readCommand(std::istream& input, bool interactive, std::string& line)
{
#ifdef QAV_HAS_LIBEDIT
    if (interactive) {
        char* typed = readline("qav> ");
        if (typed == nullptr) {
            std::cout << "\n";
            return false;
        }
        line = typed;
        if (line.find_first_not_of(" \t") != std::string::npos)
            add_history(typed);
        std::free(typed);
        return true;
    }
#endif
    if (interactive) {
        std::cout << "qav> " << std::flush;
        if (const ConsoleLine typed = readConsoleLine(line); typed != ConsoleLine::NotConsole)
            return typed == ConsoleLine::Read;
    }
    return static_cast<bool>(std::getline(input, line));
}

#ifdef QAV_HAS_LIBEDIT
// The line editor reads the typed bytes as characters of the user's locale, and drops
// every one it cannot place in the C locale, that is every letter outside ASCII. Only the
// character type is taken from the locale, so numbers read and print as before. Where no
// locale is chosen at all (C or POSIX), the terminal is taken to send UTF-8, as scripts are.
static void useTerminalCharacters()
{
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen == nullptr || std::string(chosen) == "C" || std::string(chosen) == "POSIX")
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
#endif

static void runScript(ScriptSession& session, std::istream& input, bool interactive)
{
#ifdef QAV_HAS_LIBEDIT
    if (interactive) {
        useTerminalCharacters();
        using_history();
        rl_readline_name = "qav-sim";
        rl_bind_key('\t', rl_insert);  // no completion of file names: a tab is a blank here
    }
#endif
    std::string line;
    while (!session.quit) {
#ifdef QAV_HAS_GUI
        if (session.host.hooks.frameBegin != nullptr && guiWindowClosed())
            break;
#endif
        if (!readCommand(input, interactive, line))
            break;
        runScriptLine(session, line);
    }
}

// A file of the plugin's own given in the place of a script, as when it is dropped on the
// program: what it is and what to do with it, or nothing for any other file.
static std::string pluginFileAdvice(const std::string& path)
{
    const std::string where = ", which the plugin reads from " QAV_SHOWN_PLUGIN_FOLDER " in the game folder: ";
    switch (fileKindByName(path)) {
    case FileKind::Configuration:
        return "is the plugin's configuration" + where +
               "put it there and run qav-sim in the game folder (or with --game). qav-config check checks it "
               "(drop it on qav-config).";
    case FileKind::Language:
        return "is the plugin's language file" + where +
               "put it there and run qav-sim in the game folder (or with --game). qav-config language --check "
               "checks it (drop it on qav-config).";
    case FileKind::Values:
        return "is a value file of the plugin, the values of one look" + where +
               "run qav-sim in that game folder (or with --game), and 'press Select player' or a preset's 'press "
               "Load 1' reads it.";
    case FileKind::Record:
        return "is a record the plugin writes for itself beside the value files" + where +
               "leave it to the plugin; run qav-sim in that game folder (or with --game).";
    case FileKind::Look:
        return "is a look file, which the plugin reads from " QAV_SHOWN_PLUGIN_FOLDER
               "Looks in the game folder: put it there, and 'type lookLoad NAME' loads it. qav-config shows what it "
               "holds (drop it on qav-config).";
    case FileKind::Script:
    case FileKind::Other:
        break;
    }
    return "";
}

// Where no game folder is named and the current folder has no plugin folder (as when the
// program is started by a double-click in its own folder), the example game folder beside
// the program, if there is one, or nothing.
static std::string exampleGameFolder(const std::string& programFile)
{
    const std::string example = utf8FromPath(pathFromUtf8(programFile).parent_path() / "example-game");
    return holdsPluginFolder(".") || !holdsPluginFolder(example) ? "" : example;
}

// A script saved as UTF-16, as Notepad's "Unicode" and Windows PowerShell 5.1's '>' write
// it: every line would be an unknown command.
static bool savedAsUtf16(std::istream& script)
{
    char start[2] = {};
    script.read(start, 2);
    const bool utf16 =
        script.gcount() == 2 && (start[0] == '\0' || start[1] == '\0' || (start[0] == '\xFF' && start[1] == '\xFE') ||
                                 (start[0] == '\xFE' && start[1] == '\xFF'));
    script.clear();
    script.seekg(0);
    return utf16;
}

// Opens the script named in the options, when it is a file: 0, or the exit code after
// saying why it cannot serve.
static int openScript(const std::string& path, std::ifstream& scriptFile)
{
    if (path.empty() || path == "-")
        return 0;
    if (const std::string advice = pluginFileAdvice(path); !advice.empty()) {
        std::cerr << "qav-sim: " << path << " " << advice
                  << " A script of qav-sim holds commands, one a line ('help' lists them).\n";
        return 2;
    }
    scriptFile.open(pathFromUtf8(path), std::ios::binary);
    if (!scriptFile) {
        std::cerr << "qav-sim: cannot read the script " << path << "\n";
        return 2;
    }
    if (savedAsUtf16(scriptFile)) {
        std::cerr << "qav-sim: the script " << path
                  << " is saved as UTF-16; save it as UTF-8 (in Notepad: Save as, Encoding UTF-8).\n";
        return 2;
    }
    if (const int lines = languageLinesNotCommands(scriptFile); lines > 0) {
        std::cerr << "qav-sim: " << path << " looks like a language file, not a script: its first lines are none of "
                  << "qav-sim's commands, and it has " << lines << " lines, as a language file has about "
                  << LanguageFileLines << " (qav-config language --check checks it).\n";
        return 2;
    }
    return 0;
}

// Makes the game folder a fresh copy of `source`'s plugin folder, saying why and where:
// 0, or the exit code after saying why not. The note starts with `why` and names the source
// as `what`.
static int playFreshCopy(Options& options, const std::string& source, const std::string& why, const std::string& what)
{
    std::string error;
    options.gameFolder = freshGameCopy(source, error);
    if (options.gameFolder.empty()) {
        std::cerr << "qav-sim: " << error << "\n";
        return 2;
    }
    options.copiedFolder = source;
    std::cout << "note: " << why << "qav-sim plays a fresh copy of " << what << ", made for this run in "
              << options.gameFolder
              << ", so that the files there stay as they are (--game names a folder to play as it is)\n";
    return 0;
}

// Enters the game folder after making the paths that count from where qav-sim was started
// absolute: the one --game names; a fresh copy of a folder given without it, or of the
// example game folder beside the program where neither is given and the current folder
// has no plugin folder. 0, or the exit code after saying why not.
static int enterGameFolder(Options& options, const std::string& programFile)
{
    if (!options.droppedFolder.empty() && !holdsPluginFolder(options.droppedFolder)) {
        std::cerr << "qav-sim: the folder " << options.droppedFolder << " has no " QAV_SHOWN_PLUGIN_FOLDER
                  << ", so it is not a game folder of the plugin's: give the folder that holds " QAV_SHOWN_DATA_FOLDER
                     ", or a script\n";
        return 2;
    }
    const std::string example =
        options.gameFolder.empty() && options.droppedFolder.empty() ? exampleGameFolder(programFile) : "";
    int failure = 0;
    if (!options.droppedFolder.empty())
        failure = playFreshCopy(options, options.droppedFolder, "", "the game folder " + options.droppedFolder);
    else if (!example.empty())
        failure = playFreshCopy(options, example, "the current folder has no " QAV_SHOWN_PLUGIN_FOLDER ", so ",
                                "the example game folder beside it, " + example);
    if (failure != 0)
        return failure;
    // The plugin's path may be relative to where qav-sim was started, not to the game folder.
    std::error_code ignored;
    options.pluginPath = utf8FromPath(std::filesystem::absolute(pathFromUtf8(options.pluginPath), ignored));
    if (!options.screenshotPath.empty())
        options.screenshotPath = utf8FromPath(std::filesystem::absolute(pathFromUtf8(options.screenshotPath), ignored));
    if (!options.gameFolder.empty() && !enterFolderUtf8(options.gameFolder)) {
        std::cerr << "qav-sim: cannot enter the game folder " << options.gameFolder << "\n";
        return 2;
    }
    return 0;
}

// The end of a session on a copy: where its files are.
static void noteCopyAtEnd(const Options& options)
{
    if (!options.copiedFolder.empty())
        std::cout << "note: the files of this run are in " << options.gameFolder << ", the copy of "
                  << options.copiedFolder << ", which stays as it was\n";
}

// Loads the plugin as the host does and hands it the host's table: 0, or the exit code
// after saying why it cannot run.
static int loadPlugin(const std::string& pluginPath, PluginLibrary& library, RecordingHost& host, GameConsole& game)
{
    if (!openPluginLibrary(pluginPath, library)) {
        std::cerr << "qav-sim: " << library.error << "\n";
        return 2;
    }
    bindSimHost(host, game);
    library.load(nullptr);
    library.receiver(&host.api);
    if (host.draw == nullptr) {
        std::cerr << "qav-sim: the plugin registered no draw callback\n";
        return 2;
    }
    finishLoading(host);
    return 0;
}

#ifdef QAV_HAS_GUI
// The desktop window: the script runs first, frame by frame, then the window until it is
// closed or has drawn its frames.
static int runInWindow(ScriptSession& session, const Options& options, std::istream& input, bool interactive)
{
    std::string error;
    if (!openGuiWindow(session.host, session.game, error)) {
        std::cerr << "qav-sim: " << error << "\n";
        return 2;
    }
    if (!options.scriptPath.empty())
        runScript(session, input, interactive);
    const bool shown =
        !session.quit && runGuiWindow(session.host, GuiOptions{options.frames, options.screenshotPath}, error);
    closeGuiWindow(session.host);
    if (!shown && !session.quit) {
        std::cerr << "qav-sim: " << error << "\n";
        return 1;
    }
    finishScript(session);
    return session.errors == 0 ? 0 : 1;
}
#endif

// Loads the plugin and plays the commands in the entered game folder.
static int playSession(const Options& options, std::istream& input, bool interactive)
{
    PluginLibrary library;
    RecordingHost host;
    GameConsole game;
    if (const int failure = loadPlugin(options.pluginPath, library, host, game); failure != 0)
        return failure;
    ScriptSession session{host, game, std::cout};
    session.echo = !interactive;
    notePluginFolder(session, options.gameFolder);
#ifdef QAV_HAS_GUI
    if (options.gui)
        return runInWindow(session, options, input, interactive);
#endif
    if (interactive)
        std::cout << "qav-sim: the plugin \"" << host.modName << "\" is loaded. Type 'help' for the commands.\n";
    runScript(session, input, interactive);
    finishScript(session);
    return session.errors == 0 ? 0 : 1;
}

static int run(int argc, char** argv)
{
    useUtf8Console();
    Options options;
    options.pluginPath = defaultPluginPath(programPath(argc, argv));
    bool helpOnly = false;
    if (const int failure = parseOptions(programArguments(argc, argv), options, helpOnly); failure != 0 || helpOnly)
        return failure;
    std::ifstream scriptFile;
    if (const int failure = openScript(options.scriptPath, scriptFile); failure != 0)
        return failure;
    const bool interactive = options.scriptPath == "-" && isatty(fileno(stdin));
    if (options.gui && interactive)
        return usageError(
            "with --gui, commands come from a file or a pipe: the window stands still while a prompt waits");
    if (const int failure = enterGameFolder(options, programPath(argc, argv)); failure != 0)
        return failure;
    const int status = playSession(options, options.scriptPath == "-" ? std::cin : scriptFile, interactive);
    noteCopyAtEnd(options);
    return status;
}

}  // namespace qav_sim

int main(int argc, char** argv)
{
    const int status = qav_sim::run(argc, argv);
    keepOwnConsoleWindowOpen();
    return status;
}
