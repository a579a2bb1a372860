/*
 * Reads a short start of a file and tells from it which kind of file it is. readFileStart makes
 * the one pass over the disk; the holds functions then judge the FileStart alone, so they can be
 * asked in any order.
 */
#include "dropped_file.h"

#include <algorithm>

#include "base/text_lines.h"
#include "config/config_buffer.h"
#include "file_kinds.h"
#include "storage/look_file.h"
#include "storage/value_record.h"
#include "text/line_scan.h"

using namespace qav;

namespace qav_config {

namespace {

// More lines than a configuration has tell nothing more, nor a line longer than a value.
constexpr size_t LinesKept = ExpectedConfigLength + 1;
constexpr size_t LineBytesKept = 16;

bool isInteger(const std::string& line)
{
    const size_t digits = !line.empty() && line[0] == '-' ? 1 : 0;
    // A lone "-" fails the size test, as does an empty line.
    return line.size() > digits && line.find_first_not_of("0123456789", digits) == std::string::npos;
}

}  // namespace

FileStart readFileStart(const std::string& path)
{
    FileStart start;
    std::FILE* file = openFileForReading(path.c_str());
    if (file == nullptr)
        return start;
    start.readable = true;
    start.lineCount = scanLines(file, LineBytesKept, [&](int, std::string_view kept, size_t bytes) {
                          // Lines past the limit are still counted. The LF added to a cut line
                          // makes isInteger refuse it, so a 20-digit line does not pass on its
                          // first 16 digits.
                          if (start.lines.size() < LinesKept)
                              start.lines.push_back(std::string(kept) + (bytes > kept.size() ? "\n" : ""));
                      }).lines;
    std::fclose(file);
    return start;
}

bool holdsLanguage(const FileStart& file) { return holdsLanguageLines(file.lineCount); }

bool holdsLook(const FileStart& file) { return !file.lines.empty() && file.lines[0].starts_with(LookFileHeading); }

bool holdsValues(const FileStart& file)
{
    return file.lineCount == ValueCount && std::all_of(file.lines.begin(), file.lines.end(), isInteger);
}

}  // namespace qav_config
