// The game console stand-in: keeps which reference is picked and, per reference,
// the last skin tone, colours and morph values applied to it. It answers nothing.
#pragma once

#include <map>
#include <string>

struct ActorLook {
    std::map<std::string, std::string> colors;  // "SetHairColor" -> "auburn", ...
    std::map<std::string, std::string> morphs;  // morph name -> value text
};

struct GameConsole {
    std::string picked = "player";  // "player", "closest actor" or a form id
    bool paused = false;
    std::map<std::string, ActorLook> looks;
    int unknownLines = 0;
};

void applyConsoleLine(GameConsole& game, const std::string& line);
// One line per reference: "player: SetHairColor=auburn, morph Cheeks=0.5".
std::string describeGame(const GameConsole& game);
