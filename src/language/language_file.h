// The optional language file: line n replaces label entry n-1. The caller logs the
// file's messages between opening and reading it, so they use the texts from before the load.
#pragma once

#include <cstdio>

#include "language/label_table.h"

namespace qav {

// Opens the language file, or returns null when it cannot be read.
std::FILE* openLanguageFile(const char* path);
// Replaces all LabelCount entries from the open file, then closes it. Entries whose
// lines the file lacks become empty.
void readLanguageFile(std::FILE* file, LabelTable& labels);

}  // namespace qav
