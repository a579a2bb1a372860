// The 116 integers that describe an actor's look: slider positions, quick-morph
// states, five colour indices and six spare values.
#pragma once

#include <array>
#include <cstdint>

namespace qav {

inline constexpr int ValueCount = 116;
inline constexpr int SliderCount = 100;
inline constexpr int ButtonCount = 5;

namespace ValueIndex {
inline constexpr int FirstSlider = 0;    // slider i (1..100) is value i-1
inline constexpr int FirstButton = 100;  // button n (1..5) is value 99+n
inline constexpr int SkinTone = 105;
inline constexpr int HairColor = 106;
inline constexpr int BrowColor = 107;
inline constexpr int BeardColor = 108;
inline constexpr int EyeColor = 109;
inline constexpr int FirstSpare = 110;
}  // namespace ValueIndex

struct ValueRecord {
    std::array<int32_t, ValueCount> values{};
};

}  // namespace qav
