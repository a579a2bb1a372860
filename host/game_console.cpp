/*
 * Turns console lines into changes of a GameConsole and describes the result as text.
 * applyConsoleLine matches a line against the known commands and either picks a reference, toggles
 * the pause, changes a look or just counts the line. Colour and morph lines carry no reference of
 * their own, so they land on the one picked last and the order of lines matters. describeGame
 * reads the state built up this way and changes nothing in it.
 */
#include "game_console.h"

#include <string_view>

#include "qav/host_api.h"

namespace qav_sim {

namespace {

// Adds "name value" to a list written "a 1, b 2".
void appendItem(std::string& list, std::string_view name, std::string_view value)
{
    if (!list.empty())
        list += ", ";
    list.append(name).append(" ").append(value);
}

// clang-format off
constexpr GameCompanion Companions[] = {
    {"00005788", "Barrett"}, {"0029D488", "Sam"},      {"001631C5", "Fan"},       {"0022198C", "Erick"},
    {"0017A859", "Ezekiel"}, {"00015064", "Gideon"},   {"0000563C", "Heller"},    {"0017A858", "Lyle"},
    {"000189B2", "Mathis"},  {"0016D16A", "Mickey"},   {"0029C982", "Moara"},     {"000C4632", "Rafael"},
    {"00015063", "Simeon"},  {"000059A9", "Andreja"},  {"00005986", "Sarah"},     {"00299F66", "Amelia"},
    {"0016B3D0", "Andromeda"}, {"001F0262", "Autumn"}, {"0020DC69", "Betty"},     {"001CDAFC", "Dani"},
    {"002B17C4", "Hadrian"}, {"001D898E", "Jessamine"}, {"00005639", "Lin"},      {"00015062", "Marika"},
    {"001593F8", "Omari"},   {"001A0CB1", "Rosie"},    {"00147954", "Sophia"},
};
// clang-format on

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Finds the look by an exact, case-sensitive match and appends an empty one for a new reference,
// so looks stay in the order they were first changed. Callers use the result within the same
// statement, before another call can append to the list.
ActorLook& lookOf(GameConsole& game, const std::string& reference)
{
    for (auto& [name, look] : game.looks)
        if (name == reference)
            return look;
    game.looks.emplace_back(reference, ActorLook{});
    return game.looks.back().second;
}

}  // namespace

void applyConsoleLine(GameConsole& game, const std::string& line)
{
    if (line == "PickPlayer") {
        game.picked = "player";
    } else if (line == "PickClosestActor") {
        game.picked = "closest actor";
    } else if (startsWith(line, "PickRefByID ")) {
        // 12 is the length of the prefix with its blank: "PickRefByID 00005986" picks "00005986".
        // The ID is kept as sent, even if no companion has it.
        game.picked = line.substr(12);
    } else if (line == "ToggleGamePause") {
        game.paused = !game.paused;
    } else if (startsWith(line, "ApplyChargenMorph ")) {
        game.lookLines++;
        // The value is the last word; the morph is everything between command and value.
        const std::string rest = line.substr(18);
        // Splitting at the last blank lets a morph's name contain blanks: "Brow Height 50" gives
        // "Brow Height" and "50". With no blank the whole rest is the name and its value is empty.
        // A repeated morph overwrites its earlier value.
        const size_t blank = rest.find_last_of(' ');
        if (blank == std::string::npos)
            lookOf(game, game.picked).morphs[rest] = "";
        else
            lookOf(game, game.picked).morphs[rest.substr(0, blank)] = rest.substr(blank + 1);
    } else {
        // The index ties a command's row to its slot in the look's colors. The first matching row
        // wins, and the return keeps the line out of otherLines.
        for (size_t i = 0; i < GameColorCommandCount; i++) {
            const std::string_view prefix = GameColorCommands[i].command;
            if (startsWith(line, prefix)) {
                game.lookLines++;
                lookOf(game, game.picked).colors[i] = line.substr(prefix.size());
                return;
            }
        }
        game.otherLines++;
    }
}

std::span<const GameCompanion> gameCompanions() { return Companions; }

std::string companionName(const std::string& formId)
{
    for (const GameCompanion& companion : Companions)
        if (companion.formId == formId)
            return std::string(companion.name);
    return "";
}

std::string referenceName(const std::string& reference)
{
    // "00005986" becomes "00005986 Sarah", while "player", which matches no form ID, stays as it
    // is.
    const std::string name = companionName(reference);
    return name.empty() ? reference : reference + " " + name;
}

std::string describeGame(const GameConsole& game, const GameEnding& ending)
{
    std::string text;
    if (ending.ended && ending.inLog)
        text += "The game has ended: its log view drew a log line of " + std::to_string(ending.line.size()) +
                " bytes, and the host takes at most " + std::to_string(HostLogLineLimit) + ".\n";
    else if (ending.ended)
        text += "The game has ended: it was sent a console line of " + std::to_string(ending.line.size()) +
                " bytes, and the host takes at most " + std::to_string(HostCommandLineLimit) + ".\n";
    text += std::string("The game ") + (ending.ended ? "was " : "is ") + (game.paused ? "paused" : "running") +
            "; colour and morph lines act on " + referenceName(game.picked) + ", the reference picked last.\n";
    if (game.looks.empty())
        text += "No look has been changed yet.\n";
    for (const auto& [reference, look] : game.looks) {
        text += referenceName(reference) + ":\n";
        std::string colors;
        // A colour with an empty value counts as unset here, so a reference can appear with its
        // heading alone. Morphs are listed even when their value is empty.
        for (size_t i = 0; i < GameColorCommandCount; i++)
            if (!look.colors[i].empty())
                appendItem(colors, GameColorCommands[i].lookName, look.colors[i]);
        if (!colors.empty())
            text += "  colours: " + colors + "\n";
        std::string morphs;
        for (const auto& [morph, value] : look.morphs)
            appendItem(morphs, morph, value);
        if (!morphs.empty())
            text += "  morphs:  " + morphs + "\n";
    }
    if (game.otherLines > 0)
        text += std::to_string(game.otherLines) +
                (game.otherLines == 1 ? " other console line" : " other console lines") +
                " ran without changing a look.\n";
    return text;
}

}  // namespace qav_sim
