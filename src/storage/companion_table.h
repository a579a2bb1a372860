// The companions the panel can select: form id, value file and name, in the order of
// their buttons. Selection number s is companion number s-1, as selection 0 is the player.
#pragma once

namespace qav {

inline constexpr int CompanionCount = 27;
inline constexpr int FirstRowCompanions = 13;  // the rest form the second row

struct Companion {
    const char* formId;
    const char* valuePath;
    const char* name;
};

extern const Companion CompanionTable[CompanionCount];

}  // namespace qav
