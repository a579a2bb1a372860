/*
 * Fills a label table in place from an open text file, taking the encoding once at the start and
 * passing it to each line read.
 */
#include "language/language_file.h"

#include "base/text_lines.h"

namespace qav {

std::FILE* openLanguageFile(const char* path) { return openFileForReading(path); }

void readLanguageFile(std::FILE* file, LabelTable& labels)
{
    const TextEncoding encoding = startTextFile(file);
    int line = 0;
    for (; line < LabelCount; line++)
        if (!readTextLine(file, encoding, labels.entries[line]))
            break;
    // Continues from the index whose read failed, so a three-line file clears entries 3 onward.
    for (; line < LabelCount; line++)
        labels.entries[line].clear();
    std::fclose(file);
}

}  // namespace qav
