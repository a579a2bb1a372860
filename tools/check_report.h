// The check's report: a ConfigCheck in, text out. It lists the faults by the sections their
// rows name, then the warnings by line, then the panel.
#pragma once

#include <iosfwd>
#include <string>

#include "config_check.h"

// Exit status of `qav-config check`: warnings alone leave a file clean.
enum CheckStatus : int { CheckClean = 0, CheckFaulty = 1, CheckUnreadable = 2 };

CheckStatus checkStatus(const ConfigCheck& check);
void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out);
