// What each line of a configuration file holds, as the checker's report names it: what the
// line is for and what it should hold.
#pragma once

#include <string>

struct LineRole {
    std::string what;
    std::string should;
};

inline constexpr const char* EmptyLine = "an empty line";
inline constexpr const char* PlaceholderMorph = "-";

LineRole lineRole(int line);
std::string amountRange(int count);
int buttonNameLine(int index);
int sliderNameLine(int index);
