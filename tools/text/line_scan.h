// Goes through a file's lines as the plugin's line reader splits them (see base/text_lines.h)
// without keeping them, so that a tool reads only what the plugin reads and counts the rest
// of a huge file in little time and memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string_view>

namespace qav_config {

struct LineScan {
    int lines = 0;                    // the lines from where the scan began
    bool lineFeed = false;            // an LF ends a line somewhere
    bool bareCarriageReturn = false;  // a CR that is neither before an LF nor at the end of the file
};

// Calls `onLine` for each line from the file's current place to its end with the line's
// number (from 0), its first `keptBytes` bytes and its whole length, both without the line end.
LineScan scanLines(std::FILE* file, size_t keptBytes,
                   const std::function<void(int line, std::string_view start, size_t bytes)>& onLine);
// The number of lines from the file's current place to its end.
int countRemainingLines(std::FILE* file);

}  // namespace qav_config
