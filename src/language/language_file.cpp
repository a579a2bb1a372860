/*
 * Turns the language file's lines into label texts, one entry per line.
 */
#include "language/language_file.h"

#include "base/text_lines.h"

namespace qav {

std::FILE* openLanguageFile(const char* path) { return openFileForReading(path); }

void readLanguageFile(std::FILE* file, LabelTable& labels)
{
    int line = 0;
    for (; line < LabelCount; line++)
        if (!readTextLine(file, labels.entries[line]))
            break;
    // Continues where reading stopped: after three lines, entries 3 to 112 are emptied.
    for (; line < LabelCount; line++)
        labels.entries[line].clear();
    std::fclose(file);
}

}  // namespace qav
