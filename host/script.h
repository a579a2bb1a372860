// The headless front end: a small line-based script that draws frames, presses
// buttons, moves sliders, types into the input box, fires hotkeys, closes and opens
// the console and prints the panel, the new log lines, the console lines and the
// game's state.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "sim_host.h"

// The plugin's folder in the game folder, its parts joined by `separator`.
#define QAV_DATA_FOLDER "Data"
#define QAV_PLUGIN_FOLDER_JOINED(separator) QAV_DATA_FOLDER separator "SFSE" separator "Plugins" separator "QAV"

// The data folder and the plugin's folder as messages show them: with the system's own
// separators, one after the name.
#ifdef _WIN32
#define QAV_SHOWN_SEPARATOR "\\"
#else
#define QAV_SHOWN_SEPARATOR "/"
#endif
#define QAV_SHOWN_DATA_FOLDER QAV_DATA_FOLDER QAV_SHOWN_SEPARATOR
#define QAV_SHOWN_PLUGIN_FOLDER QAV_PLUGIN_FOLDER_JOINED(QAV_SHOWN_SEPARATOR) QAV_SHOWN_SEPARATOR

namespace qav_sim {

struct ScriptSession {
    RecordingHost& host;
    GameConsole& game;
    std::ostream& out;
    bool echo = false;        // print each command before its output, as in a transcript
    size_t logShown = 0;      // log lines already printed
    size_t consoleShown = 0;  // console lines already printed
    int errors = 0;
    bool quit = false;
    bool finished = false;  // the closing note has been given
    // What the session can tell about saving: a press, slide or hotkey that sent the game
    // a colour or morph line, after which the value file of the one whose look it changed
    // was not written and the console was not closed. Empty when nothing waits.
    std::string unsavedChange{};
    // That value file, and its content (none: the file was missing) before the change. A
    // file is taken as written when its content differs: file times are too coarse on
    // Windows to tell two writes in one second apart.
    std::string unsavedFile{};
    std::optional<std::string> unsavedFileBefore{};
    size_t settingsCallsSeen = 0;
    // Whether the plugin holds its saves, as its log says (an E022 line since its last
    // start), and the log lines read for it.
    bool savesHeld = false;
    size_t logWatched = 0;
    // The amount editor the input box shows ("buttonAmount" or "sliderAmount"), empty
    // while it is the input line.
    std::string amountEditor{};
    size_t idFaultsShown = 0;  // the host's distinct ID faults already reported
    bool notUtf8Told = false;  // a command that is not UTF-8 text has been pointed out
};

// Runs one command line. Errors are printed and counted; they never stop the session,
// except the end of the game, which also ends it.
void runScriptLine(ScriptSession& session, const std::string& line);
// Prints the log and console lines that arrived since the last print; false when none did.
bool printNews(ScriptSession& session);
// Says, once, that the game would lose a change if the session ended now.
void finishScript(ScriptSession& session);
// Says, before the first frame, when the current folder (the game folder) lacks the
// plugin's folder, so that the plugin's file faults that follow have their cause.
// `gameFolder` is the folder as the user named it, empty for the current one.
void notePluginFolder(ScriptSession& session, const std::string& gameFolder);
// A translation under another name given as a script: its first lines of text (past blank and
// comment lines) name none of the commands, and it has about as many lines as a language
// file, by the rule qav-config uses for a renamed translation dropped on it. Its count of lines, or 0 for any other
// script; the script is read from its start and left there.
int languageLinesNotCommands(std::istream& script);
extern const std::string ScriptHelp;

}  // namespace qav_sim
