// The game console stand-in: keeps which reference is picked and, per reference,
// the last skin tone, colours and morph values applied to it. It answers nothing.
// It knows the game's companions by form id, as the game does, to name them.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recording_host.h"

namespace qav_sim {

// The colour commands the game knows, each with the name its description of a look gives
// the colour. The game's own list, kept apart from the plugin's colour rows; a test holds
// the two together.
struct GameColorCommand {
    std::string_view command;  // with its blank: "SetSkinTone "
    std::string_view lookName;
};
inline constexpr GameColorCommand GameColorCommands[] = {
    {"SetSkinTone ", "skin tone"},    {"SetHairColor ", "hair"}, {"SetEyebrowColor ", "brows"},
    {"SetFacialHairColor ", "beard"}, {"SetEyeColor ", "eyes"},
};
inline constexpr size_t GameColorCommandCount = std::size(GameColorCommands);

struct ActorLook {
    std::string colors[GameColorCommandCount];  // the last value per colour command, empty if never set
    std::map<std::string, std::string> morphs;  // morph name -> value text
};

struct GameConsole {
    std::string picked = "player";  // "player", "closest actor" or a form id
    bool paused = false;
    std::vector<std::pair<std::string, ActorLook>> looks;  // per reference, in the order first changed
    int otherLines = 0;  // lines this stand-in does not model (a raw command typed into the input line)
    int lookLines = 0;   // colour and morph lines: those that change a look
};

void applyConsoleLine(GameConsole& game, const std::string& line);
// The companions the game knows, by the form ids its console knows them by. The game's own
// list, kept apart from the plugin's; a test holds the two together.
struct GameCompanion {
    std::string_view formId;
    std::string_view name;
};
std::span<const GameCompanion> gameCompanions();
// The companion the game knows by this form id ("00005986" -> "Sarah"), or an empty text.
std::string companionName(const std::string& formId);
// A reference as the game pane names it: a companion's form id with the name beside it.
std::string referenceName(const std::string& reference);
// The game's state as text: whether it ended (`ending`, which the host decides), pause, the
// picked reference, then each changed reference with its colours and morphs, one line each.
std::string describeGame(const GameConsole& game, const GameEnding& ending);

}  // namespace qav_sim
