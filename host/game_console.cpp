#include "game_console.h"

#include <string_view>

static bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void applyConsoleLine(GameConsole& game, const std::string& line)
{
    static constexpr std::string_view ColorCommands[] = {"SetSkinTone ", "SetHairColor ", "SetEyebrowColor ",
                                                         "SetFacialHairColor ", "SetEyeColor "};
    if (line == "PickPlayer") {
        game.picked = "player";
    } else if (line == "PickClosestActor") {
        game.picked = "closest actor";
    } else if (startsWith(line, "PickRefByID ")) {
        game.picked = line.substr(12);
    } else if (line == "ToggleGamePause") {
        game.paused = !game.paused;
    } else if (startsWith(line, "ApplyChargenMorph ")) {
        // The value is the last word; the morph is everything between command and value.
        const std::string rest = line.substr(18);
        const size_t blank = rest.find_last_of(' ');
        const std::string morph = blank == std::string::npos ? std::string() : rest.substr(0, blank);
        game.looks[game.picked].morphs[morph.empty() ? rest : morph] = blank == std::string::npos ? "" : rest.substr(blank + 1);
    } else {
        for (std::string_view command : ColorCommands) {
            if (startsWith(line, command)) {
                game.looks[game.picked].colors[std::string(command.substr(0, command.size() - 1))] =
                    line.substr(command.size());
                return;
            }
        }
        game.unknownLines++;
    }
}

std::string describeGame(const GameConsole& game)
{
    std::string text = "picked: " + game.picked + (game.paused ? " (game paused)" : "") + "\n";
    for (const auto& [reference, look] : game.looks) {
        text += "  " + reference + ":";
        const char* separator = " ";
        for (const auto& [command, value] : look.colors) {
            text += separator + command + "=" + value;
            separator = ", ";
        }
        for (const auto& [morph, value] : look.morphs) {
            text += separator + ("morph " + morph) + "=" + value;
            separator = ", ";
        }
        text += "\n";
    }
    return text;
}
