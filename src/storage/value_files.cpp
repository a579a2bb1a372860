#include "storage/value_files.h"

#include <charconv>

#include "base/integers.h"
#include "log/message_log.h"
#include "plugin/plugin.h"
#include "storage/companion_table.h"
#include "storage/replace_file.h"
#include "base/text_lines.h"

static constexpr char TempSuffix[] = ".tmp";

WriteOutcome writeValueFile(const char* path, const ValueRecord& record)
{
    char tempPath[512];
    const int pathLength = std::snprintf(tempPath, sizeof(tempPath), "%s%s", path, TempSuffix);
    if (pathLength < 0 || static_cast<size_t>(pathLength) >= sizeof(tempPath))
        return WriteOutcome::NotCreated;

    // 116 lines of at most 11 characters plus CR LF.
    char content[ValueCount * 13];
    char* end = content;
    for (int32_t value : record.values) {
        end = std::to_chars(end, content + sizeof(content), value).ptr;
        *end++ = '\r';
        *end++ = '\n';
    }

    std::FILE* file = std::fopen(tempPath, "wb");
    if (file == nullptr)
        return WriteOutcome::NotCreated;
    const size_t size = static_cast<size_t>(end - content);
    bool written = std::fwrite(content, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || !replaceFile(tempPath, path)) {
        std::remove(tempPath);
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

ReadOutcome readValueStream(std::FILE* file, ValueRecord& record)
{
    for (int32_t& value : record.values)
        if (!readInteger(file, value))
            return ReadOutcome::Incomplete;
    return ReadOutcome::Read;
}

ReadOutcome readValueFile(const char* path, ValueRecord& record)
{
    std::FILE* file = openFileForReading(path);
    if (file == nullptr)
        return ReadOutcome::NotFound;
    const ReadOutcome outcome = readValueStream(file, record);
    std::fclose(file);
    return outcome;
}

static void logCompanionFormId(Plugin& plugin, int companionNumber)
{
    if (companionNumber >= 0 && companionNumber < CompanionCount)
        logText(plugin, CompanionTable[companionNumber].formId);
}

void writeValues(Plugin& plugin, LabelId failMessage, const char* failCode, LabelId successMessage,
                 const char* path, int companionNumber)
{
    switch (writeValueFile(path, plugin.values.currentValues)) {
    case WriteOutcome::NotCreated:
        logCoded(plugin, MessageCode::E002, LabelStorageNotCreated);
        break;
    case WriteOutcome::Failed:
        logCoded(plugin, failCode, failMessage);
        logCompanionFormId(plugin, companionNumber);
        break;
    case WriteOutcome::Written:
        logLabel(plugin, successMessage);
        break;
    }
}

bool readValues(Plugin& plugin, LabelId failMessage, const char* failCode, LabelId successMessage,
                const char* path, int companionNumber)
{
    switch (readValueFile(path, plugin.values.currentValues)) {
    case ReadOutcome::NotFound:
        logCoded(plugin, MessageCode::E001, LabelStorageNotFound);
        return true;
    case ReadOutcome::Incomplete:
        logCoded(plugin, failCode, failMessage);
        logCompanionFormId(plugin, companionNumber);
        break;
    case ReadOutcome::Read:
        logLabel(plugin, successMessage);
        break;
    }
    return false;
}

ReadOutcome readComparisonValues(Plugin& plugin, int companionNumber, const char* path)
{
    const ReadOutcome outcome = readValueFile(path, plugin.values.comparisonValues);
    if (outcome == ReadOutcome::NotFound) {
        logCoded(plugin, MessageCode::E021, LabelStorageForComparisonNotFound);
    } else if (outcome == ReadOutcome::Incomplete) {
        logCoded(plugin, MessageCode::E020, LabelReadingErrorForPresetComparison);
        logCompanionFormId(plugin, companionNumber);
    }
    return outcome;
}
