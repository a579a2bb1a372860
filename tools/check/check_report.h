// The check's report: a ConfigCheck in, text out. It lists the faults by the sections their
// rows name, then the warnings by line, then the panel.
#pragma once

#include <iosfwd>
#include <string>

#include "check/config_check.h"

namespace qav_config {

// Exit status of `qav-config check`: warnings alone leave a file clean.
enum CheckStatus : int { CheckClean = 0, CheckFaulty = 1, CheckUnreadable = 2 };

CheckStatus checkStatus(const ConfigCheck& check);

// The language file checked with the configuration (check --language), for the report's
// opening and closing: the faults in how it is saved, which fail the check.
struct TranslationVerdict {
    std::string path;  // empty: no language file given
    int savedFaults = 0;
};

// Opens with the verdict: the configuration's own, or with a translation that has faults,
// that the check fails because of it, and the configuration's own after it.
void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out,
                      const TranslationVerdict& translation = {});
// The closing line of a check with a translation that has faults; nothing without them.
void printTranslationVerdict(const ConfigCheck& check, const std::string& path, const TranslationVerdict& translation,
                             std::ostream& out);

}  // namespace qav_config
