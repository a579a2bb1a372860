// qav-sim: plays the console host and the game console around the built plugin
// library, loaded through its exports exactly as the real host loads it.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "plugin_library.h"
#include "script.h"
#include "sim_host.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#define chdir _chdir
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

static const char* const Usage =
    "usage: qav-sim [--plugin PATH] [--game DIR] [SCRIPT | -]\n"
    "  --plugin PATH  the plugin library to load (default: QAV.so or QAV.dll beside qav-sim)\n"
    "  --game DIR     the game folder, holding Data/SFSE/Plugins/QAV/ (default: the current folder)\n"
    "  SCRIPT         a file of commands; '-' or none reads them from standard input\n"
    "At a terminal qav-sim prompts for commands; type 'help' for the list.\n";

int main(int argc, char** argv)
{
    std::string pluginPath = defaultPluginPath(argv[0]);
    std::string gameFolder;
    std::string scriptPath = "-";
    for (int i = 1; i < argc; i++) {
        const std::string argument = argv[i];
        if ((argument == "--plugin" || argument == "--game") && i + 1 < argc) {
            (argument == "--plugin" ? pluginPath : gameFolder) = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
            std::cerr << "qav-sim: unknown option " << argument << "\n" << Usage;
            return 2;
        } else {
            scriptPath = argument;
        }
    }

    std::ifstream scriptFile;
    if (scriptPath != "-") {
        scriptFile.open(scriptPath);
        if (!scriptFile) {
            std::cerr << "qav-sim: cannot read the script " << scriptPath << "\n";
            return 2;
        }
    }
    // The plugin's path may be relative to where qav-sim was started, not to the game folder.
    std::error_code ignored;
    pluginPath = std::filesystem::absolute(pluginPath, ignored).string();
    if (!gameFolder.empty() && chdir(gameFolder.c_str()) != 0) {
        std::cerr << "qav-sim: cannot enter the game folder " << gameFolder << "\n";
        return 2;
    }

    PluginLibrary library;
    if (!openPluginLibrary(pluginPath, library)) {
        std::cerr << "qav-sim: " << library.error << "\n";
        return 2;
    }
    SimHost host;
    bindSimHost(host);
    library.load(nullptr);
    library.receiver(&host.api);
    if (host.draw == nullptr) {
        std::cerr << "qav-sim: the plugin registered no draw callback\n";
        return 2;
    }

    const bool interactive = scriptPath == "-" && isatty(fileno(stdin));
    std::istream& input = scriptPath == "-" ? std::cin : scriptFile;
    ScriptSession session{host, std::cout};
    session.echo = !interactive;
    if (interactive)
        std::cout << "qav-sim: the plugin \"" << host.modName << "\" is loaded. Type 'help' for the commands.\n";
    std::string line;
    while (!session.quit) {
        if (interactive)
            std::cout << "qav> " << std::flush;
        if (!std::getline(input, line))
            break;
        runScriptLine(session, line);
    }
    return session.errors == 0 ? 0 : 1;
}
