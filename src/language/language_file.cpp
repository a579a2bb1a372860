#include "language/language_file.h"

#include <cstdio>

#include "log/message_log.h"
#include "plugin/plugin.h"
#include "base/text_lines.h"

void loadLanguageFile(Plugin& plugin, const char* path)
{
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        logCoded(plugin, MessageCode::E019, LabelReadingFromLanguageFails);
        logCoded(plugin, MessageCode::E002, LabelStorageNotCreated);
        return;
    }
    logLabel(plugin, LabelReadingFromLanguageSuccessfully);
    int line = 0;
    for (; line < LabelCount; line++)
        if (!readTextLine(file, plugin.labels.entries[line]))
            break;
    for (; line < LabelCount; line++)
        plugin.labels.entries[line].clear();
    std::fclose(file);
}
