// Value files: 116 decimal integers, one per line, every line ending in CR LF.
#pragma once

#include <cstdint>
#include <cstdio>

#include "language/label_table.h"
#include "storage/value_record.h"

struct MessageLog;

enum class WriteOutcome { Written, NotCreated, Failed };
enum class ReadOutcome { Read, NotFound, Incomplete };

inline constexpr int NoCompanion = -1;

// File level: no logging. A write goes to a temporary file beside the target that
// replaces the target only when complete, so a failed save leaves the old file as it was.
WriteOutcome writeValueFile(const char* path, const ValueRecord& record);
// Values before a missing or malformed one are taken; it and the rest keep what they held.
ReadOutcome readValueFile(const char* path, ValueRecord& record);
ReadOutcome readValueStream(std::FILE* file, ValueRecord& record);

// What a logged read or write says when it fails (its code and text) and when it succeeds.
struct ValueMessages {
    const char* failCode;
    LabelId fail;
    LabelId success;
};

// The logged operations. A companion's failure adds its form id as a line of its own;
// `companionNumber` is NoCompanion for the player and the presets. A file that cannot
// be opened is "E001 Storage not found!"; one that cannot be created "E002 ...".
WriteOutcome writeValues(MessageLog& log, const ValueRecord& record, const ValueMessages& messages, const char* path,
                         int companionNumber);
ReadOutcome readValues(MessageLog& log, ValueRecord& record, const ValueMessages& messages, const char* path,
                       int companionNumber);
// Reads a preset slot into the comparison values, logging only what goes wrong.
ReadOutcome readComparisonValues(MessageLog& log, ValueRecord& comparison, int companionNumber, const char* path);
