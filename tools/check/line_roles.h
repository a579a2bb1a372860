// What each line of a configuration file holds, as the checker's report names it: what the
// line is for and what it should hold.
#pragma once

#include <string>

#include "config/config_layout.h"

namespace qav_config {

struct LineRole {
    std::string what;
    std::string should;
};

inline constexpr const char* EmptyLine = qav::LineShould::Empty;

LineRole lineRole(int line);
std::string amountRange(int count);
// The lines the plugin still tests after a fault, as an editor counts them and joined for
// a sentence ("2, 6 and 8"), taken from the rows' flags so that the report follows the layout.
std::string linesTestedAfterFault();
// The lines of control `index` (from 0) that take `value`, by the rows of its block.
int buttonLine(int index, qav::LineValue value);
int sliderLine(int index, qav::LineValue value);
int buttonNameLine(int index);
int sliderNameLine(int index);

}  // namespace qav_config
