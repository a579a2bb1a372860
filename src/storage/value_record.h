// The integers that describe an actor's look: slider positions, quick-morph states,
// the colour rows' indices, then spare values up to the value file's fixed length.
#pragma once

#include <array>
#include <cstdint>

namespace qav {

inline constexpr int ValueCount = 116;  // the value file's length, which no new value changes
// The file formats fix these too: the configuration holds this many button and slider blocks
// whatever its amounts show, and they give every value its index in the value file.
inline constexpr int SliderCount = 100;
inline constexpr int ButtonCount = 5;

// Each group follows the one before; a colour row takes the next spare value.
namespace ValueIndex {
inline constexpr int FirstSlider = 0;                          // slider i (from 1) is value FirstSlider + i - 1
inline constexpr int FirstButton = FirstSlider + SliderCount;  // button n (from 1) is value FirstButton + n - 1
inline constexpr int SkinTone = FirstButton + ButtonCount;
inline constexpr int HairColor = SkinTone + 1;
inline constexpr int BrowColor = HairColor + 1;
inline constexpr int BeardColor = BrowColor + 1;
inline constexpr int EyeColor = BeardColor + 1;
}  // namespace ValueIndex
static_assert(ValueIndex::EyeColor < ValueCount, "every value has its line in the value file");

struct ValueRecord {
    std::array<int32_t, ValueCount> values{};
};

}  // namespace qav
