// Fixed console command texts and the tables that turn stored integers into
// command arguments. No number is ever formatted into a command at run time.
// The colour commands and their value texts are in each colour row's entry of ColorRows.
#pragma once

#include <cstdint>

#include "base/integers.h"

namespace qav {

namespace CommandText {
inline constexpr const char* PickRefById = "PickRefByID ";
inline constexpr const char* PickPlayer = "PickPlayer";
inline constexpr const char* PickClosestActor = "PickClosestActor";
inline constexpr const char* ToggleGamePause = "ToggleGamePause";
inline constexpr const char* ApplyChargenMorph = "ApplyChargenMorph ";
}  // namespace CommandText

inline constexpr int StateTextCount = 2;
inline constexpr int TenthTextCount = 11;

extern const char* const StateTexts[StateTextCount];
extern const char* const TenthTexts[TenthTextCount];

// An index outside the table selects its nearest end.
inline const char* tableText(const char* const* table, int32_t count, int32_t index)
{
    return table[clampIndex(index, 0, count - 1)];
}

}  // namespace qav
