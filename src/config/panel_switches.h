// What the configuration switches on or off on the panel. The conversion sets them;
// the input line's keywords change them later.
#pragma once

#include <cstdint>

#include "config/color_row_table.h"

namespace qav {

struct PanelSwitches {
    bool showCompanions = true;
    bool showColorRow[ColorRowCount];  // by the rows of ColorRows; every row starts shown
    bool showInput = true;
    int32_t colorConfiguration = 0;  // the colour configuration number as last read

    PanelSwitches()
    {
        for (bool& shown : showColorRow)
            shown = true;
    }
};

}  // namespace qav
