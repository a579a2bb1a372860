// The configuration file's fixed line positions (0-based), shared by the converter
// and the tools that explain a file line by line.
#pragma once

namespace qav {

namespace ConfigLine {
inline constexpr int Name = 0;
inline constexpr int AfterName = 1;
inline constexpr int SelectActor = 2;
inline constexpr int ColorConfiguration = 3;
inline constexpr int InputState = 4;
inline constexpr int AfterSwitches = 5;
inline constexpr int ButtonAmount = 6;
inline constexpr int AfterButtonAmount = 7;
inline constexpr int FirstButton = 8;
inline constexpr int ButtonBlock = 3;
inline constexpr int FreeLine = 23;  // never read
inline constexpr int SliderAmount = 24;
inline constexpr int AfterSliderAmount = 25;
inline constexpr int FirstSlider = 26;
inline constexpr int SliderBlock = 4;
inline constexpr int EndMark = 426;  // in a complete file
}  // namespace ConfigLine

}  // namespace qav
