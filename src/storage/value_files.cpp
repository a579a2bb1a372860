#include "storage/value_files.h"

#include <charconv>

#include "base/integers.h"
#include "base/text_lines.h"
#include "log/message_log.h"
#include "storage/companion_table.h"
#include "storage/replace_file.h"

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

static void logCompanionFormId(MessageLog& log, int companionNumber)
{
    if (companionNumber >= 0 && companionNumber < CompanionCount)
        logText(log, CompanionTable[companionNumber].formId);
}

WriteOutcome writeValues(MessageLog& log, const ValueRecord& record, const ValueMessages& messages, const char* path,
                         int companionNumber)
{
    const WriteOutcome outcome = writeValueFile(path, record);
    switch (outcome) {
    case WriteOutcome::NotCreated:
        logCoded(log, MessageCode::E002, LabelStorageNotCreated);
        break;
    case WriteOutcome::Failed:
        logCoded(log, messages.failCode, messages.fail);
        logCompanionFormId(log, companionNumber);
        break;
    case WriteOutcome::Written:
        logLabel(log, messages.success);
        break;
    }
    return outcome;
}

ReadOutcome readValues(MessageLog& log, ValueRecord& record, const ValueMessages& messages, const char* path,
                       int companionNumber)
{
    const ReadOutcome outcome = readValueFile(path, record);
    switch (outcome) {
    case ReadOutcome::NotFound:
        logCoded(log, MessageCode::E001, LabelStorageNotFound);
        break;
    case ReadOutcome::Incomplete:
        logCoded(log, messages.failCode, messages.fail);
        logCompanionFormId(log, companionNumber);
        break;
    case ReadOutcome::Read:
        logLabel(log, messages.success);
        break;
    }
    return outcome;
}

ReadOutcome readComparisonValues(MessageLog& log, ValueRecord& comparison, int companionNumber, const char* path)
{
    const ReadOutcome outcome = readValueFile(path, comparison);
    if (outcome == ReadOutcome::NotFound) {
        logCoded(log, MessageCode::E021, LabelStorageForComparisonNotFound);
    } else if (outcome == ReadOutcome::Incomplete) {
        logCoded(log, MessageCode::E020, LabelReadingErrorForPresetComparison);
        logCompanionFormId(log, companionNumber);
    }
    return outcome;
}
