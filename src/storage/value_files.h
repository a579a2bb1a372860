// Value files: ValueCount decimal integers, one per line, every line ending in CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "language/label_table.h"
#include "log/message_log.h"
#include "storage/value_record.h"

namespace qav {

// The outcome of moving a record to or from its file, named by what happened:
// - `NotFound`: a read found no file, or a folder in its place (which holds no values);
// - `ReadOnly`: a write met a file the player made read-only, which keeps its content;
// - `PathTooLong`: a write's path, the path behind its links or that path with the
//   temporary file's suffix is longer than the writer holds;
// - `NotCreated`: a write could not create its temporary file (no folder, no permission);
// - `Unreadable`: a file that exists but cannot be opened for reading, for lack of
//   permission or because another program holds it open. Its content is unknown, so it
//   must never be replaced on a guess;
// - `Failed`: a write that failed part-way, or a read that stopped at a missing or
//   malformed value after taking some;
// - `NoValue`: a read that took no value at all: an empty file, or one whose first value
//   is malformed.
enum class ValueFileOutcome { Done, NotFound, ReadOnly, PathTooLong, NotCreated, Unreadable, Failed, NoValue };
enum class ValueTransfer { Read, Write };

// Whether a read took the file's values: all of them, or those before a bad one.
inline bool contentWasRead(ValueFileOutcome outcome)
{
    return outcome == ValueFileOutcome::Done || outcome == ValueFileOutcome::Failed;
}

inline constexpr int NoCompanion = -1;

// Whether a write flushes its folder after the replace (see flushFolderOf), or leaves that
// to its caller, who writes several files and then flushes their folder once.
enum class FolderFlush { Now, Later };

// A record as its file holds it: ValueCount lines, each ending in CR LF.
struct ValueRecordText {
    char bytes[ValueCount * 13];  // lines of at most 11 characters plus CR LF
    size_t size = 0;
};
ValueRecordText valueRecordText(const ValueRecord& record);

// These work on the files alone and log nothing. A write goes to a temporary file beside
// the target (beside the file behind it, when the target is a symbolic link), which is
// flushed to the disk and replaces the target only when complete, so a failed save leaves
// the old file as it was, and a power loss the old file or the new one. A temporary file
// left by an earlier, killed save is overwritten.
ValueFileOutcome writeValueFile(const char* path, const ValueRecord& record, FolderFlush flush = FolderFlush::Now);
// Writes any content the same way: whole, or not at all.
ValueFileOutcome writeWholeFile(const char* path, const char* content, size_t size,
                                FolderFlush flush = FolderFlush::Now);
// Reads a file's bytes, unchanged.
ValueFileOutcome readWholeFile(const char* path, std::string& content);
// A read skips a UTF-8 byte-order mark that a text editor may have put first. It takes
// the values before a missing or malformed one; that value and the rest keep what they held.
ValueFileOutcome readValueFile(const char* path, ValueRecord& record);
ValueFileOutcome readValueStream(std::FILE* file, ValueRecord& record);
// Takes the values from a file's bytes, read before, as readValueFile takes them from the file.
ValueFileOutcome parseValueText(std::string_view text, ValueRecord& record);

// What a logged read or write says when it fails, as a coded message, and when it succeeds.
struct ValueMessages {
    MessageCode fail;
    LabelId success;
};

// Reads or writes a value file, and logs the outcome. A file not found logs
// "E001 Storage not found!"; a write that cannot start, "E002 Storage not created!".
// A failure, or a file that exists but cannot be read, logs the caller's code and text.
// For a companion it then logs the companion's form id as a line of its own.
// `companionNumber` is 0..26, or NoCompanion for the player and the presets.
ValueFileOutcome transferValues(MessageLog& log, ValueTransfer direction, ValueRecord& record,
                                const ValueMessages& messages, const char* path, int companionNumber);
// Logs a failure as transferValues does: the code and text, then a companion's form id.
void logValueFailure(MessageLog& log, const ValueMessages& messages, int companionNumber);
// Reads a preset slot into the comparison values, logging only what goes wrong.
ValueFileOutcome readComparisonValues(MessageLog& log, ValueRecord& comparison, int companionNumber, const char* path);

}  // namespace qav
