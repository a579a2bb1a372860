// The headless front end: a small line-based script that draws frames, presses
// buttons, moves sliders, types into the input box, fires hotkeys and prints the
// panel, the new log lines, the console lines and the game's state.
#pragma once

#include <iosfwd>
#include <string>

#include "sim_host.h"

struct ScriptSession {
    SimHost& host;
    std::ostream& out;
    bool echo = false;        // print each command before its output, as in a transcript
    size_t logShown = 0;      // log lines already printed
    size_t consoleShown = 0;  // console lines already printed
    int errors = 0;
    bool quit = false;
};

// Runs one command line. Errors are printed and counted; they never stop the session.
void runScriptLine(ScriptSession& session, const std::string& line);
// Prints the log and console lines that arrived since the last print.
void printNews(ScriptSession& session);
extern const char* const ScriptHelp;
