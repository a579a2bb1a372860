// The check's passes over what the panel shows from the file: the texts of its name and of
// each drawn button and slider, the console lines they send, the labels that look alike, and
// the control check's findings.
#pragma once

#include "check/line_checks.h"

namespace qav_config {

// The name's and each shown control's texts: a fault where the console line would break, a
// warning where a text shows or logs other than meant, and the labels that look alike.
void checkShownControls(Checker& c);
// The control check's findings, each tied to the line it is about.
void collectControlWarnings(Checker& c);

}  // namespace qav_config
