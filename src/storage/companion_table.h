// The 27 companions the panel can select: form id, value file and name.
// Selection number s (1..27) is companion number s-1.
#pragma once

namespace qav {

inline constexpr int CompanionCount = 27;
inline constexpr int FirstRowCompanions = 13;  // companions 0..12; 13..26 form the second row

struct Companion {
    const char* formId;
    const char* valuePath;
    const char* name;
};

extern const Companion CompanionTable[CompanionCount];

}  // namespace qav
