// qav-sim's commands: one row each, from which both the help and the dispatch of a
// script line are made, and the commands that each row runs, by theme.
#pragma once

#include <string>

#include "script.h"

namespace qav_sim {

namespace sim_script {

struct SimCommand;
// Runs a command with the rest of its line, trimmed; `command` is its own row.
using CommandRun = void (*)(ScriptSession& session, const SimCommand& command, const std::string& argument);

struct SimCommand {
    const char* name;
    const char* usage;  // as the help lists it; empty for another name of a command, which it leaves out
    std::string help;   // its lines, without their indent in the help
    CommandRun run;
    // A press, slide, drag, edit or hotkey: a change of the user's, which the session
    // watches until the panel saves it.
    bool userAction;
};

// The row of the command with this name, or none.
const SimCommand* findCommand(const std::string& name);
// "usage: " and the command's usage, then `detail` (a comma and an example, say).
void failUsage(ScriptSession& session, const SimCommand& command, const std::string& detail);

// Draws the first frame when none is drawn yet, so that there is a panel to act on.
void ensureFirstFrame(ScriptSession& session);

// The panel's widgets: buttons and sliders named by the text they show, the minilog
// and the input box. Each is an error while the console is closed.
void runPress(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runSlide(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runDrag(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runEdit(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runScroll(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runType(ScriptSession& session, const SimCommand& command, const std::string& argument);

// The game around the panel: its frames, hotkeys, the console window and the
// configuration in the game folder.
void runFrame(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runHotkey(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runClose(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runOpen(ScriptSession& session, const SimCommand& command, const std::string& argument);
void runConfig(ScriptSession& session, const SimCommand& command, const std::string& argument);

}  // namespace sim_script

}  // namespace qav_sim
