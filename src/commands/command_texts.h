// Fixed console command texts and the tables that turn stored integers into
// command arguments. No number is ever formatted into a command at run time.
#pragma once

#include <cstdint>

#include "base/integers.h"

namespace CommandText {
inline constexpr const char* PickRefById = "PickRefByID ";
inline constexpr const char* PickPlayer = "PickPlayer";
inline constexpr const char* PickClosestActor = "PickClosestActor";
inline constexpr const char* ToggleGamePause = "ToggleGamePause";
inline constexpr const char* SetSkinTone = "SetSkinTone ";
inline constexpr const char* SetHairColor = "SetHairColor ";
inline constexpr const char* SetEyebrowColor = "SetEyebrowColor ";
inline constexpr const char* SetFacialHairColor = "SetFacialHairColor ";
inline constexpr const char* SetEyeColor = "SetEyeColor ";
inline constexpr const char* ApplyChargenMorph = "ApplyChargenMorph ";
}  // namespace CommandText

inline constexpr int StateTextCount = 2;
inline constexpr int DigitTextCount = 10;
inline constexpr int TenthTextCount = 11;
inline constexpr int HairColorCount = 23;
inline constexpr int EyeColorCount = 12;

extern const char* const StateTexts[StateTextCount];
extern const char* const DigitTexts[DigitTextCount];
extern const char* const TenthTexts[TenthTextCount];
extern const char* const HairColorNames[HairColorCount];
extern const char* const EyeColorNames[EyeColorCount];

// An index outside the table selects its nearest end.
inline const char* tableText(const char* const* table, int32_t count, int32_t index)
{
    return table[clampIndex(index, 0, count - 1)];
}
