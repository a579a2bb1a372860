// qav-sim's command table, the help made from it, and the commands that print what the
// session holds: the panel, the log, the console lines and the game.
// Index of this file:
// - The commands that print
// - The table
// - The help
#include "script_commands.h"

#include <algorithm>
#include <ostream>

#include "panel_text.h"
#include "script_text.h"

namespace qav_sim {

namespace sim_script {

// --- The commands that print ------------------------------------------------------------

namespace {

// Prints the panel through renderPanel, which works from what the host holds. The closed case has
// to be answered before a first frame is asked for, because frames drawn with the console closed
// hold no panel.
void runPanel(ScriptSession& session, const SimCommand&, const std::string&)
{
    // A closed console is reported with say and not fail: 'panel' asks a question, and "none is
    // shown" is a valid answer to it, whereas 'press' or 'slide' would have nothing to act on and
    // are errors.
    if (!session.host.consoleOpen) {
        say(session, "the console is closed: the host shows no panel ('open' opens it)");
        return;
    }
    // A script may begin with 'panel' before any 'frame'; without this call there would be no
    // drawn panel to print.
    ensureFirstFrame(session);
    printText(session, renderPanel(session.host));
}

// Prints from index 0 and leaves session.logShown alone, so this listing does not count as showing
// news: lines that printNews has not printed yet still come out at its next call, even though they
// were listed here.
void runLog(ScriptSession& session, const SimCommand&, const std::string&)
{
    printLines(session, "  log     | ", pluginLog(session.host), 0);
    // An empty log gives printLines nothing to print, so the command says so instead of seeming to
    // have done nothing.
    if (pluginLog(session.host).empty())
        say(session, "the log is empty");
}

// Works as runLog does, on the host's console lines: the whole list from index 0, with
// session.consoleShown unchanged so that the count of new lines kept by printNews stays right.
void runConsole(ScriptSession& session, const SimCommand&, const std::string&)
{
    printLines(session, "  console > ", session.host.consoleLines, 0);
    if (session.host.consoleLines.empty())
        say(session, "the game has received no console line yet");
}

// Needs neither an open console nor a drawn frame, since it describes the state kept in
// session.game and the host's ending, not the panel.
void runGame(ScriptSession& session, const SimCommand&, const std::string&)
{
    printText(session, describeGame(session.game, session.host.ending));
}

void runHelp(ScriptSession& session, const SimCommand&, const std::string&) { session.out << ScriptHelp; }

// Serves both the 'quit' and 'exit' rows. It only sets a flag: runCommandLine still finishes its
// checks after this command, then ignores every later line, including those split at a CR from the
// same input line.
void runQuit(ScriptSession& session, const SimCommand&, const std::string&)
{
    // Gives the note about a look change that would be lost. finishScript marks the session
    // finished, so calling it again at the end of the input does not repeat the note.
    finishScript(session);
    session.quit = true;
}

// --- The table --------------------------------------------------------------------------

// The help spells the hotkeys' count out.
static_assert(HotkeyKeys == 6, "the help says six hotkeys");

// clang-format off
const SimCommand SimCommands[] = {
    {"frame", "frame [N]",
     "draw N frames (default 1); the panel saves changed values in the\n" +
     std::to_string(PluginSaveDelayFrames) + "th frame counted from the last change's own",
     runFrame, false},
    {"panel", "panel",
     "print the panel as the last frame drew it, with the minilog's lines in\n"
     "view, and any widgets that share an ID or have an empty one",
     runPanel, false},
    {"press", "press LABEL", "press the button that shows LABEL, in the next frame", runPress, true},
    {"slide", "slide LABEL VALUE",
     "move the slider LABEL to VALUE, in the next frame; the host keeps\n"
     "VALUE within the slider's range",
     runSlide, true},
    {"drag", "drag LABEL VALUE [FRAMES]",
     "drag the slider LABEL to VALUE with the mouse, one step a frame over\n"
     "FRAMES frames (default: one frame per unit of the way); the slider\n"
     "changes, and the plugin sends a line, in every frame of the drag",
     runDrag, true},
    {"edit", "edit LABEL TEXT",
     "Ctrl+click the slider LABEL and type TEXT into its text field, one\n"
     "keystroke a frame, then Enter: the host writes the number typed so far\n"
     "at every keystroke and at Enter, not held within the slider's range\n"
     "(edit Jaw 999 sets 9, then 99, then 999, then 999 again, which is a\n"
     "change where the plugin held the slider at its top)",
     runEdit, true},
    {"scroll", "scroll N",
     "turn the mouse wheel over the minilog by N lines, in the next frame:\n"
     "negative scrolls back to earlier lines. The view stays where it is\n"
     "until the plugin asks the host to scroll to the end",
     runScroll, false},
    {"type", "type TEXT",
     "type TEXT into the input box and press Enter; the box holds 31\n"
     "bytes of whole UTF-8 characters. Quote TEXT to keep blanks at either\n"
     "end: type \" initial\".\n"
     "The plugin does a keyword's work in the frame after. TEXT goes to the\n"
     "box the frame shows, whatever its caption: after 'type buttonAmount'\n"
     "the amount editor, where 'type 3' sets the amount and 'type x' leaves",
     runType, false},
    {"hotkey", "hotkey KEY",
     "fire one of the plugin's six hotkeys: by its key in the window (F1 to\n"
     "F" + std::to_string(HotkeyKeys) + "), its number (0 pauses the game, 1 to " +
     std::to_string(HotkeyKeys - 1) + " are the button morphs) or\n"
     "its name. Hotkeys work with the console closed too",
     runHotkey, true},
    {"close", "close",
     "close the console window: the host calls the plugin's settings\n"
     "callback with write, and no frame draws the panel until 'open'",
     runClose, false},
    {"open", "open", "open the console window again", runOpen, false},
    {"config", "config FILE",
     "put FILE (named from the game folder) in place of Config_QAV.txt, as a\n"
     "new version of the configuration; the plugin takes it at its next\n"
     "start ('type initial'), and moves the stored looks with their morphs",
     runConfig, false},
    {"log", "log", "print the whole log", runLog, false},
    {"console", "console", "print every console line the game received", runConsole, false},
    {"game", "game", "print what those lines did: the picked reference and each one's look", runGame, false},
    {"help", "help", "print these commands and the rules of a script", runHelp, false},
    {"quit", "quit", "end the session", runQuit, false},
    {"exit", "", "", runQuit, false},
};
// clang-format on

// --- The help ---------------------------------------------------------------------------

// The help's column of what each command does; a usage too wide for the column before it
// stands on a line of its own.
constexpr size_t HelpColumn = 23;

// Builds the help's two columns from the table, so a new row appears in the help without an edit
// here. Usages stand on the left, and every line of help text starts at column HelpColumn.
std::string commandList()
{
    const std::string indent(HelpColumn, ' ');
    std::string list;
    for (const SimCommand& command : SimCommands) {
        // An empty usage marks another name for a command already listed, as 'exit' is for 'quit';
        // findCommand still finds it.
        if (*command.usage == '\0')
            continue;
        // The two-blank margin is part of the measured width: "slide LABEL VALUE" is 17
        // characters, 19 with the margin, and so gets 4 blanks to reach 23.
        const std::string usage = "  " + std::string(command.usage);
        list += usage;
        if (usage.size() < HelpColumn) {
            list.append(HelpColumn - usage.size(), ' ');
        } else {
            // "drag LABEL VALUE [FRAMES]" is 27 wide with its margin, so its help starts on the
            // next line. A width of exactly 23 also comes here, as no blank would be left between
            // the columns.
            list += '\n';
            list += indent;
        }
        // Each line break inside the help text is followed by the indent. A row's help must
        // therefore not end in a line break, or a line of blanks would follow it.
        for (const char c : command.help) {
            list += c;
            if (c == '\n')
                list += indent;
        }
        list += "\n";
    }
    return list;
}

}  // namespace

// Matches the whole name, case included, so "Frame" is unknown. The pointer leads into the static
// table and stays valid for the whole run; callers must test it for null before using the row.
const SimCommand* findCommand(const std::string& name)
{
    const auto found = std::find_if(std::begin(SimCommands), std::end(SimCommands),
                                    [&](const SimCommand& command) { return name == command.name; });
    return found == std::end(SimCommands) ? nullptr : found;
}

// The detail is appended with nothing in between, so it brings its own comma: runFrame's gives
// "usage: frame [N], with N from 1 to 1000000".
void failUsage(ScriptSession& session, const SimCommand& command, const std::string& detail)
{
    fail(session, "usage: " + std::string(command.usage) + detail);
}

}  // namespace sim_script

// Built once, during static initialization. It must stay below SimCommands in this file: the rows
// hold std::string help, and objects in one file are initialized in order of definition, so
// commandList would otherwise read rows not yet constructed. For the same reason, another file's
// static initializer must not rely on this text. Limits are inserted from their constants, so the
// help follows when they change.
const std::string ScriptHelp =
    "qav-sim plays the game's console overlay around the plugin: it draws the plugin's panel\n"
    "frame by frame, plays your clicks, slider moves, typing and hotkeys into it, and keeps what\n"
    "the console lines it sends do to the game. Files are read and written in the game folder,\n"
    "under " QAV_SHOWN_PLUGIN_FOLDER ".\n"
    "\n"
    "Commands, one per line:\n" +
    sim_script::commandList() +
    "After each command qav-sim prints the new log lines (log |) and console lines (console >),\n"
    "or says that nothing new came.\n"
    "\n"
    "A LABEL is the text a button or slider shows, such as: press Select player. Blanks around\n"
    "it do not count. Where several buttons show the same text, 'panel' prints after each the\n"
    "name that picks it: its whole label, such as [+](+##2), pressed with: press +##2; or, where\n"
    "even whole labels are equal, its place among them in drawing order, such as [Jaw](2:Jaw),\n"
    "pressed with: press 2:Jaw. Sliders are named the same way.\n"
    "\n"
    "A '#' that begins a word starts a comment that runs to the end of the line:\n"
    "  frame " +
    std::to_string(PluginSaveDelayFrames) +
    "   # let the panel save\n"
    "A '#' inside a word (press +##2) or between quotes (type \"say #1\") is part of the text.\n"
    "Lines may end in LF, CR LF or CR alone. A line longer than " +
    std::to_string(sim_script::LineShown) +
    " bytes that qav-sim prints\n"
    "shows its first " +
    std::to_string(sim_script::LineShown) +
    " bytes and the count of the rest.\n"
    "\n"
    "While the console is closed, 'press', 'slide' and 'type' are errors, since nothing is\n"
    "shown to act on; 'frame' lets game frames pass without the panel, and 'panel' says that\n"
    "none is shown.\n"
    "A console line longer than " +
    std::to_string(HostCommandLineLimit) +
    " bytes ends the game, as in the real one, and so does a log\n"
    "line longer than " +
    std::to_string(HostLogLineLimit) +
    " bytes once the minilog draws it: qav-sim says so and stops with an error.\n"
    "Two widgets that share an ID in one window (the host's buttons and sliders act together\n"
    "then), and a widget with an empty ID outside a button row, are errors too: qav-sim names\n"
    "each once, and the session fails.\n"
    "When the session ends (quit, or the end of the commands) after a press, slide or hotkey\n"
    "sent the game a colour or morph line, and since then the value file of the one whose look\n"
    "it changed (" QAV_SHOWN_PLUGIN_FOLDER "Save_QAV.txt for the player) was not written and the\n"
    "console was not closed, qav-sim says that the game would lose that change.\n";

}  // namespace qav_sim
