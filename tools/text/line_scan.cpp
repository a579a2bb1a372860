#include "text/line_scan.h"

#include <string>

namespace qav_config {

LineScan scanLines(std::FILE* file, size_t keptBytes,
                   const std::function<void(int line, std::string_view start, size_t bytes)>& onLine)
{
    LineScan scan;
    std::string start;
    size_t bytes = 0;
    bool inLine = false;
    bool carriageReturn = false;  // the last byte was a CR, which ends the line if an LF follows
    const auto take = [&](char byte) {
        if (start.size() < keptBytes)
            start.push_back(byte);
        bytes++;
    };
    char buffer[1 << 16];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        for (size_t i = 0; i < read; i++) {
            const char byte = buffer[i];
            inLine = true;
            if (carriageReturn && byte != '\n') {
                scan.bareCarriageReturn = true;
                take('\r');
            }
            carriageReturn = byte == '\r';
            if (byte == '\n') {
                scan.lineFeed = true;
                onLine(scan.lines++, start, bytes);
                start.clear();
                bytes = 0;
                inLine = false;
            } else if (!carriageReturn) {
                take(byte);
            }
        }
    }
    // A last line without an LF counts; a CR that ends the file is not part of it.
    if (inLine)
        onLine(scan.lines++, start, bytes);
    return scan;
}

int countRemainingLines(std::FILE* file)
{
    return scanLines(file, 0, [](int, std::string_view, size_t) {}).lines;
}

}  // namespace qav_config
