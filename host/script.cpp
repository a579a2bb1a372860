// The headless front end: one command a line, from a script or the prompt, played into
// the recording host around the plugin. The commands themselves are rows of the table in
// script_commands.cpp.
// Index of this file:
// - What the session watches: the lost change, the game's end, ID faults, new lines
// - One line of a script: comments, line ends, the command's row; a translation given as a script
#include "script.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

#include "file_kinds.h"
#include "script_commands.h"
#include "script_text.h"
#include "utf8_paths.h"
#include "utf8_text.h"

namespace qav_sim {

using namespace sim_script;

// --- What the session watches -----------------------------------------------------------

namespace {

// The value file in which the plugin keeps the look of a reference as the game console
// names it: the player's file, or a companion's by its form id. The closest actor has
// none: the plugin keeps no values for it.
std::string valueFileOf(const std::string& reference)
{
    if (reference == "closest actor")
        return "";
    return std::string(PluginFolder) + "/" + (reference == "player" ? "Save" : reference) + "_QAV.txt";
}

// A file's bytes, or none when it cannot be read.
std::optional<std::string> fileContent(const std::string& path)
{
    std::FILE* file = openFileUtf8(path, "rb");
    if (file == nullptr)
        return std::nullopt;
    std::string content;
    char block[4096];
    for (size_t read; (read = std::fread(block, 1, sizeof block, file)) > 0;)
        content.append(block, read);
    std::fclose(file);
    return content;
}

// A user action's target before it ran: the picked reference's value file and its content.
struct SavedBefore {
    std::string file;
    std::optional<std::string> content;
};

SavedBefore valueFileBefore(const ScriptSession& session, bool userAction)
{
    SavedBefore before;
    if (userAction) {
        before.file = valueFileOf(session.game.picked);
        if (!before.file.empty())
            before.content = fileContent(before.file);
    }
    return before;
}

// The plugin's log lines that tell whether it holds its saves: each start begins with the
// banner, and a start that cannot move the stored files to its configuration says so with
// E022 ("values are not saved until a start moves them").
constexpr const char* StartBanner = "<================================>";
constexpr const char* LooksNotMovedCode = "E022 ";

// Follows the log lines that arrived since the last look: the plugin holds its saves from
// an E022 line to the next start.
void watchHeldSaves(ScriptSession& session)
{
    const std::vector<std::string>& log = pluginLog(session.host);
    for (; session.logWatched < log.size(); session.logWatched++) {
        const std::string& line = log[session.logWatched];
        if (line == StartBanner)
            session.savesHeld = false;
        else if (line.rfind(LooksNotMovedCode, 0) == 0)
            session.savesHeld = true;
    }
}

// Keeps the unsaved change up to date after a command: a look line sent by a user action,
// whose value file the command left as it was, sets it; a write of that file, or a close
// while the plugin does not hold its saves, clears it. Other files do not count: a preset saved holds the look, but the
// game does not read it back for the actor.
void watchSaving(ScriptSession& session, bool userAction, const std::string& line, int lookLinesBefore,
                 const SavedBefore& before)
{
    watchHeldSaves(session);
    const size_t writes = static_cast<size_t>(
        std::count(session.host.settingsCalls.begin(), session.host.settingsCalls.end(), HostSettingsWrite));
    if ((writes > session.settingsCallsSeen && !session.savesHeld) ||
        (!session.unsavedChange.empty() && fileContent(session.unsavedFile) != session.unsavedFileBefore))
        session.unsavedChange.clear();
    session.settingsCallsSeen = writes;
    if (!userAction || session.game.lookLines == lookLinesBefore || before.file.empty() ||
        fileContent(before.file) != before.content)
        return;
    if (session.unsavedChange.empty()) {
        session.unsavedFile = before.file;
        session.unsavedFileBefore = before.content;
    } else if (session.unsavedFile != before.file) {
        return;  // the earlier change, to another actor's file, is the one still waiting
    }
    session.unsavedChange = line;
}

void reportGameEnd(ScriptSession& session)
{
    const GameEnding& ending = session.host.ending;
    if (!ending.ended || session.quit)
        return;
    const std::string& line = ending.line;
    fail(session, "the game has ended: " + gameEndingCause(ending) + ", so the session stops here: \"" +
                      line.substr(0, 60) + "...\"");
    session.quit = true;
}

// Names each shared or empty ID once, the first time a frame draws it.
void reportIdFaults(ScriptSession& session)
{
    const std::vector<std::string>& faults = session.host.distinctIdFaults;
    for (; session.idFaultsShown < faults.size(); session.idFaultsShown++)
        fail(session, faults[session.idFaultsShown]);
}

}  // namespace

bool printNews(ScriptSession& session)
{
    const std::vector<std::string>& log = pluginLog(session.host);
    const bool news = log.size() > session.logShown || session.host.consoleLines.size() > session.consoleShown;
    printLines(session, "  log     | ", log, session.logShown);
    printLines(session, "  console > ", session.host.consoleLines, session.consoleShown);
    session.logShown = log.size();
    session.consoleShown = session.host.consoleLines.size();
    return news;
}

void finishScript(ScriptSession& session)
{
    if (session.finished || session.host.ending.ended)
        return;
    session.finished = true;
    if (!session.unsavedChange.empty() && fileContent(session.unsavedFile) != session.unsavedFileBefore)
        session.unsavedChange.clear();
    if (session.unsavedChange.empty())
        return;
    session.out << "note: \"" << shortened(session.unsavedChange) << "\" changed a look, and "
                << shownPath(session.unsavedFile);
    if (session.savesHeld)
        session.out << " has not been written since: the plugin holds every save until a start can move the stored "
                       "files (its E022 line at the last start says what stops the move, and E016 follows each "
                       "save held), so neither a frame nor 'close' writes it, and the game would lose that change "
                       "now\n";
    else
        session.out << " has not been written since, nor the console closed: the game would lose that change now "
                       "(the panel saves a change " +
                           std::to_string(PluginSaveDelayFrames) + " frames after it, so 'frame " +
                           std::to_string(PluginSaveDelayFrames) + "' may keep it, as may 'close')\n";
}

void notePluginFolder(ScriptSession& session, const std::string& gameFolder)
{
    std::error_code error;
    if (std::filesystem::is_directory(PluginFolder, error))
        return;
    const std::string folder = gameFolder.empty()
                                   ? "the current folder (" + utf8FromPath(std::filesystem::current_path(error)) + ")"
                                   : "the game folder " + gameFolder;
    session.out << "note: " << folder << " has no " << QAV_SHOWN_PLUGIN_FOLDER
                << ", where the plugin reads its configuration, language file and values and saves the values: "
                   "the E019, E018, E002 and C000 lines that follow come from that. --game names the folder that "
                   "holds " QAV_SHOWN_DATA_FOLDER ".\n";
}

// --- One line of a script ---------------------------------------------------------------

namespace {

constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The line without a byte-order mark in front and without its comment: from a '#'
// that begins a word, outside quotes, to the end.
std::string withoutComment(const std::string& line)
{
    const size_t start = line.rfind(ByteOrderMark, 0) == 0 ? 3 : 0;
    bool quoted = false;
    for (size_t i = start; i < line.size(); i++) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == start || isBlank(line[i - 1])))
            return line.substr(start, i - start);
    }
    return line.substr(start);
}

// Says once that a line is not UTF-8 text, which a script saved in another encoding shows.
void noteNotUtf8(ScriptSession& session, const std::string& line)
{
    if (session.notUtf8Told || isUtf8(line))
        return;
    session.notUtf8Told = true;
    say(session, "note: this line is not UTF-8 text, which labels and typed text are (the script may be saved as "
                 "Windows-1252): save the script as UTF-8 (in Notepad: Save as, Encoding UTF-8)");
}

void runCommandLine(ScriptSession& session, const std::string& rawLine)
{
    const std::string line = trim(withoutComment(rawLine));
    if (line.empty() || session.quit)
        return;
    if (session.echo)
        printLine(session, "> ", line);
    noteNotUtf8(session, line);
    const size_t blank = std::min(line.find_first_of(" \t"), line.size());
    const std::string name = line.substr(0, blank);
    const SimCommand* command = findCommand(name);
    const bool userAction = command != nullptr && command->userAction;
    const int lookLinesBefore = session.game.lookLines;
    const SavedBefore before = valueFileBefore(session, userAction);
    if (command != nullptr)
        command->run(session, *command, trim(line.substr(blank)));
    else
        fail(session, "unknown command \"" + name + "\" (type 'help' for the list)");
    watchSaving(session, userAction, line, lookLinesBefore, before);
    reportIdFaults(session);
    reportGameEnd(session);
}

}  // namespace

int languageLinesNotCommands(std::istream& script)
{
    // Blank and comment lines say nothing either way: a script may open with a long comment.
    constexpr int TextLinesLookedAt = 3;
    int lines = 0;
    int textLines = 0;
    int commands = 0;
    for (std::string line; std::getline(script, line); lines++) {
        const std::string text = trim(withoutComment(line));
        if (text.empty() || textLines >= TextLinesLookedAt)
            continue;
        textLines++;
        if (findCommand(text.substr(0, text.find_first_of(" \t"))) != nullptr)
            commands++;
    }
    script.clear();
    script.seekg(0);
    // A short script with a mistyped first command is no translation: it needs half its lines.
    const bool translationLength = holdsLanguageLines(lines) && lines * 2 > LanguageFileLines;
    return textLines > 0 && commands == 0 && translationLength ? lines : 0;
}

void runScriptLine(ScriptSession& session, const std::string& line)
{
    // A CR ends a command as a LF does: a script saved with CR-only line ends (as some
    // editors still write) arrives as one line, and the CR of a CR LF end leaves an empty one.
    size_t start = 0;
    for (size_t end; (end = line.find('\r', start)) != std::string::npos; start = end + 1)
        runCommandLine(session, line.substr(start, end - start));
    runCommandLine(session, line.substr(start));
}

}  // namespace qav_sim
