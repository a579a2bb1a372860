// The optional language file: line n replaces label entry n-1. Its messages are
// logged by the caller between the two steps, in the texts of before the load.
#pragma once

#include <cstdio>

#include "language/label_table.h"

namespace qav {

// Opens the language file; null when it cannot be read.
std::FILE* openLanguageFile(const char* path);
// Replaces all LabelCount entries from the open file, then closes it: entries whose lines
// the file lacks become empty.
void readLanguageFile(std::FILE* file, LabelTable& labels);

}  // namespace qav
