// A configuration file's shape, from its bytes alone: its lines and end mark, its encoding
// and line ends, and a first line too long for the plugin to read whole.
#pragma once

#include <cstddef>
#include <string>

#include "text/shown_text.h"

namespace qav_config {

// The file's shape, from one pass over it that keeps no line: the plugin's reader holds the
// lines it takes, and the rest is only counted.
struct FileShape {
    int lines = 0;
    int endMark = -1;       // the first line holding only #, within the lines the reader can take
    int linesRead = 0;      // the lines the reader takes: up to the end mark, at most its buffer
    int textAfterEnd = -1;  // the first line after the end mark that is not empty
    std::string textAfterEndStart;
    size_t textAfterEndBytes = 0;
    std::string firstLineStart;
    size_t firstLineBytes = 0;
    bool crLineEnds = false;  // CRs alone end its lines: the reader takes the whole file as one line
    bool utf16 = false;       // a NUL byte before or after every character
    qav::TextEncoding encoding = qav::TextEncoding::Bytes;  // as the plugin reads the file
};

FileShape scanFileShape(const std::string& path);

// The plugin's reader holds a line whole and its converter copies the name, so a huge first
// line would take several times its size. Past this length, the plugin reads a copy of the
// file whose first line is cut here, and the checker reads the whole line in pieces for what
// it says about the name.
constexpr size_t FirstLineBound = 1 << 16;

// A copy of a file in the temporary folder, which the plugin reads in its place.
struct TemporaryCopy {
    std::string path;  // empty: the plugin reads the file itself
    TemporaryCopy() = default;
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    ~TemporaryCopy();  // removes the copy
};

struct BoundedCopy : TemporaryCopy {
    TextFacts name;  // of the whole first line, without a byte-order mark
};

// Past FirstLineBound, writes the bounded copy of the file at `path` into the temporary
// folder; `bounded` keeps an empty path when the file is short enough or the copy fails.
void boundFirstLine(const std::string& path, const FileShape& file, BoundedCopy& bounded);

// Writes `content` into a file of the temporary folder, held by `copy`, whose path stays empty
// when there is no temporary folder or the write fails.
void writeTemporaryFile(const std::string& content, TemporaryCopy& copy);

// A file the plugin reads as UTF-16 holds the same texts for it as their UTF-8 copy, so the
// checker, which reads a file's bytes, checks that copy: written into `copy`, whose path stays
// empty for a file read as bytes or when the copy fails.
void copyAsUtf8(const std::string& path, qav::TextEncoding encoding, TemporaryCopy& copy);

}  // namespace qav_config
