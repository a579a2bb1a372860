/*
 * Holds the argument texts for switch states, 0 or 1, and for tenths, 0 to 1.
 */
#include "commands/command_texts.h"

namespace qav {

const char* const StateTexts[StateTextCount] = {"0", "1"};

const char* const TenthTexts[TenthTextCount] = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5",
                                                "0.6", "0.7", "0.8", "0.9", "1"};

}  // namespace qav
