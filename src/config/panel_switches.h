// What the configuration switches on or off on the panel. The conversion sets them;
// the input line's keywords change them later.
#pragma once

#include <cstdint>

struct PanelSwitches {
    bool showCompanions = true;
    bool showSkintone = true;
    bool showHaircolor = true;
    bool showBrowcolor = true;
    bool showBeardcolor = true;
    bool showEyecolor = true;
    bool showInput = true;
    int32_t colorConfiguration = 0;  // the colour configuration number as last read
};
