// Value files: 116 decimal integers, one per line, every line ending in CR LF.
#pragma once

#include <cstdint>
#include <cstdio>

#include "language/label_table.h"
#include "storage/value_record.h"

struct Plugin;

enum class WriteOutcome { Written, NotCreated, Failed };
enum class ReadOutcome { Read, NotFound, Incomplete };

inline constexpr int NoCompanion = -1;

// File level: no logging. A write goes to a temporary file beside the target that
// replaces the target only when complete, so a failed save leaves the old file as it was.
WriteOutcome writeValueFile(const char* path, const ValueRecord& record);
// Values before a missing or malformed one are taken; it and the rest keep what they held.
ReadOutcome readValueFile(const char* path, ValueRecord& record);
ReadOutcome readValueStream(std::FILE* file, ValueRecord& record);

// The logged operations, with the caller's codes and texts.
void writeValues(Plugin& plugin, LabelId failMessage, const char* failCode, LabelId successMessage,
                 const char* path, int companionNumber);
// Returns true when the file could not be opened.
bool readValues(Plugin& plugin, LabelId failMessage, const char* failCode, LabelId successMessage,
                const char* path, int companionNumber);
ReadOutcome readComparisonValues(Plugin& plugin, int companionNumber, const char* path);
