#include "commands/command_texts.h"

const char* const StateTexts[StateTextCount] = {"0", "1"};

const char* const DigitTexts[DigitTextCount] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

const char* const TenthTexts[TenthTextCount] = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5",
                                                "0.6", "0.7", "0.8", "0.9", "1"};

const char* const HairColorNames[HairColorCount] = {
    "white", "platinum", "blonde", "dirtyblonde", "amber", "brown", "saltandbrown", "copper",
    "ruby", "blackbrown", "black", "auburn", "jet", "saltandpepper", "grey", "yellow",
    "flame", "fuchsia", "violet", "tealblonde", "aquapurple", "blue", "teal"};

const char* const EyeColorNames[EyeColorCount] = {"grey",  "blue",  "iron",      "sulfur", "green",    "copper",
                                                  "hazel", "brown", "browndark", "red",    "reddevil", "dead"};
