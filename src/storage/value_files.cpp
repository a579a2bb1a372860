#include "storage/value_files.h"

#include <charconv>

#include "base/integers.h"
#include "base/text_lines.h"
#include "log/message_log.h"
#include "storage/companion_table.h"
#include "storage/replace_file.h"

namespace qav {

static constexpr char TempSuffix[] = ".tmp";

ValueFileOutcome writeWholeFile(const char* path, const char* content, size_t size, FolderFlush flush)
{
    // A file behind a link is written where it lies, so the link stays.
    char target[512];
    char tempPath[512];
    if (!resolveLinks(path, target, sizeof(target)))
        return ValueFileOutcome::PathTooLong;
    const int pathLength = std::snprintf(tempPath, sizeof(tempPath), "%s%s", target, TempSuffix);
    if (pathLength < 0 || static_cast<size_t>(pathLength) >= sizeof(tempPath))
        return ValueFileOutcome::PathTooLong;
    // A file the player made read-only keeps its content, as an open for writing would
    // refuse it: the move below would replace it regardless.
    if (isReadOnlyFile(target))
        return ValueFileOutcome::ReadOnly;
    std::FILE* file = openFileForWriting(tempPath);
    if (file == nullptr)
        return ValueFileOutcome::NotCreated;
    bool written = std::fwrite(content, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    // The data reaches the disk before the new name does: otherwise a power loss after the
    // replace can leave an empty file where the old one was.
    written = written && flushToDisk(file);
    written = std::fclose(file) == 0 && written;
    if (!written || !replaceFile(tempPath, target)) {
        removeFile(tempPath);
        return ValueFileOutcome::Failed;
    }
    if (flush == FolderFlush::Now)
        flushFolderOf(target);
    return ValueFileOutcome::Done;
}

ValueRecordText valueRecordText(const ValueRecord& record)
{
    ValueRecordText text;
    char* end = text.bytes;
    for (int32_t value : record.values) {
        end = std::to_chars(end, text.bytes + sizeof(text.bytes), value).ptr;
        *end++ = '\r';
        *end++ = '\n';
    }
    text.size = static_cast<size_t>(end - text.bytes);
    return text;
}

ValueFileOutcome writeValueFile(const char* path, const ValueRecord& record, FolderFlush flush)
{
    const ValueRecordText text = valueRecordText(record);
    return writeWholeFile(path, text.bytes, text.size, flush);
}

// Reads the values from the characters of a file. A UTF-8 byte-order mark at the start is
// skipped; a start with its first byte but not the whole mark holds no number.
template <typename Characters>
static ValueFileOutcome scanValues(Characters& characters, ValueRecord& record)
{
    const int first = characters.next();
    if (first != 0xEF)
        characters.unread(first);
    else if (characters.next() != 0xBB || characters.next() != 0xBF)
        return ValueFileOutcome::NoValue;
    for (size_t i = 0; i < record.values.size(); i++)
        if (!scanInteger(characters, record.values[i]))
            return i == 0 ? ValueFileOutcome::NoValue : ValueFileOutcome::Failed;
    return ValueFileOutcome::Done;
}

ValueFileOutcome readValueStream(std::FILE* file, ValueRecord& record)
{
    FileCharacters characters{file};
    return scanValues(characters, record);
}

ValueFileOutcome parseValueText(std::string_view text, ValueRecord& record)
{
    TextCharacters characters{text};
    return scanValues(characters, record);
}

// Whether a path that failed to open names anything but a missing file. If it does, it
// holds content that the plugin could not read. A folder in the file's place holds no
// values, so it counts as missing.
static bool holdsUnreadableFile(const char* path)
{
    const PathKind kind = pathKind(path);
    return kind == PathKind::File || kind == PathKind::Unknown;
}

ValueFileOutcome readValueFile(const char* path, ValueRecord& record)
{
    std::FILE* file = openFileForReading(path);
    if (file == nullptr)
        return holdsUnreadableFile(path) ? ValueFileOutcome::Unreadable : ValueFileOutcome::NotFound;
    const ValueFileOutcome outcome = readValueStream(file, record);
    std::fclose(file);
    return outcome;
}

ValueFileOutcome readWholeFile(const char* path, std::string& content)
{
    std::FILE* file = openFileForReading(path);
    if (file == nullptr)
        return holdsUnreadableFile(path) ? ValueFileOutcome::Unreadable : ValueFileOutcome::NotFound;
    content.clear();
    // A short chunk is the end of the file: no further read to find it.
    char chunk[4096];
    size_t count = sizeof(chunk);
    while (count == sizeof(chunk) && (count = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        content.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ValueFileOutcome::Failed : ValueFileOutcome::Done;
}

static void logCompanionFormId(MessageLog& log, int companionNumber)
{
    if (companionNumber >= 0 && companionNumber < CompanionCount)
        logText(log, CompanionTable[companionNumber].formId);
}

void logValueFailure(MessageLog& log, const ValueMessages& messages, int companionNumber)
{
    logCoded(log, messages.fail);
    logCompanionFormId(log, companionNumber);
}

ValueFileOutcome transferValues(MessageLog& log, ValueTransfer direction, ValueRecord& record,
                                const ValueMessages& messages, const char* path, int companionNumber)
{
    const bool reading = direction == ValueTransfer::Read;
    const ValueFileOutcome outcome = reading ? readValueFile(path, record) : writeValueFile(path, record);
    switch (outcome) {
    case ValueFileOutcome::NotFound:
        logCoded(log, MessageCode::StorageNotFound);
        break;
    case ValueFileOutcome::ReadOnly:
    case ValueFileOutcome::PathTooLong:
    case ValueFileOutcome::NotCreated:
        logCoded(log, MessageCode::StorageNotCreated);
        break;
    case ValueFileOutcome::Unreadable:
    case ValueFileOutcome::Failed:
    case ValueFileOutcome::NoValue:
        logValueFailure(log, messages, companionNumber);
        break;
    case ValueFileOutcome::Done:
        logLabel(log, messages.success);
        break;
    }
    return outcome;
}

ValueFileOutcome readComparisonValues(MessageLog& log, ValueRecord& comparison, int companionNumber, const char* path)
{
    const ValueFileOutcome outcome = readValueFile(path, comparison);
    if (outcome == ValueFileOutcome::NotFound) {
        logCoded(log, MessageCode::ComparisonNotFound);
    } else if (outcome != ValueFileOutcome::Done) {
        logCoded(log, MessageCode::ReadingComparisonFails);
        logCompanionFormId(log, companionNumber);
    }
    return outcome;
}

}  // namespace qav
