// The commands that play the game around the panel: its frames, the plugin's hotkeys,
// the console window and a new configuration in the game folder. They work with the
// console closed too.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "script_commands.h"
#include "script_text.h"
#include "utf8_paths.h"

namespace qav_sim {

namespace sim_script {

void runFrame(ScriptSession& session, const SimCommand& command, const std::string& argument)
{
    long count = 1;
    if (!argument.empty() && (!parseInteger(argument, count) || count < 1 || count > 1000000)) {
        failUsage(session, command, ", with N from 1 to 1000000");
        return;
    }
    const bool open = session.host.consoleOpen;
    for (long i = 0; i < count && !session.host.ending.ended; i++)
        drawFrame(session.host);
    if (!open)
        say(session, "the console is closed: " + plural(count, "game frame passes", "game frames pass") +
                         " without the panel, which draws only while it is open ('open' opens it)");
    else if (!printNews(session))
        say(session, "nothing new" + (count > 1 ? " in " + std::to_string(count) + " frames" : std::string()));
}

// One of the hotkeys the plugin registered: by its key in the window (F1 onward in
// registration order), its identifier or its name. Nothing else reaches the plugin.
void runHotkey(ScriptSession& session, const SimCommand&, const std::string& argument)
{
    const std::vector<HotkeyRecord>& hotkeys = session.host.hotkeys;
    const std::string wanted = unquote(argument);
    const size_t keys = std::min(hotkeys.size(), HotkeyKeys);
    const HotkeyRecord* found = nullptr;
    long number = 0;
    if (wanted.size() >= 2 && (wanted[0] == 'F' || wanted[0] == 'f') && parseInteger(wanted.substr(1), number)) {
        if (number >= 1 && static_cast<size_t>(number) <= keys)
            found = &hotkeys[static_cast<size_t>(number) - 1];
    } else if (parseInteger(wanted, number)) {
        for (const HotkeyRecord& hotkey : hotkeys)
            if (number >= 0 && hotkey.id == static_cast<uintptr_t>(number))
                found = &hotkey;
    } else {
        for (const HotkeyRecord& hotkey : hotkeys)
            if (lowered(hotkey.name) == lowered(wanted))
                found = &hotkey;
    }
    if (found == nullptr) {
        std::string known;
        for (size_t i = 0; i < hotkeys.size(); i++)
            known += "\n  " + std::to_string(hotkeys[i].id) + "  " + (i < keys ? "F" + std::to_string(i + 1) : "  ") +
                     "  " + hotkeys[i].name;
        fail(session, "no hotkey \"" + wanted + "\"; the host delivers only the plugin's registered hotkeys:" +
                          (known.empty() ? " none" : known));
        return;
    }
    fireHotkey(session.host, found->id);
    if (!printNews(session))
        say(session, "nothing new: \"" + found->name + "\" sent no console line and logged nothing");
}

void runClose(ScriptSession& session, const SimCommand&, const std::string&)
{
    if (!closeConsole(session.host)) {
        say(session, "the console is closed already");
        return;
    }
    say(session, "the console is closed: the host called the settings callback with write (1); frames draw no "
                 "panel until 'open', hotkeys still work");
    printNews(session);
}

void runOpen(ScriptSession& session, const SimCommand&, const std::string&)
{
    say(session, openConsole(session.host) ? "the console is open: the next frame draws the panel"
                                           : "the console is open already");
}

// Puts a new version of the configuration in place, as a player installs one. The plugin
// reads it at its next start: 'type initial' runs that start.
void runConfig(ScriptSession& session, const SimCommand&, const std::string& path)
{
    std::error_code error;
    std::ifstream source(pathFromUtf8(path), std::ios::binary);
    if (path.empty() || !source.is_open() || std::filesystem::is_directory(pathFromUtf8(path), error)) {
        fail(session, "config needs a file that can be read, named from the game folder: \"" + path + "\"");
        return;
    }
    const std::string content((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    std::ofstream target(pathFromUtf8(std::string(PluginFolder) + "/Config_QAV.txt"),
                         std::ios::binary | std::ios::trunc);
    target << content;
    target.close();
    if (!target) {
        fail(session, std::string("cannot write ") + PluginFolder + "/Config_QAV.txt");
        return;
    }
    say(session, std::string(PluginFolder) + "/Config_QAV.txt now holds " + path +
                     ": the plugin reads it at its next start ('type initial' starts it again)");
}

}  // namespace sim_script

}  // namespace qav_sim
