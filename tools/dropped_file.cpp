#include "dropped_file.h"

#include <algorithm>

#include "base/text_lines.h"
#include "config/config_buffer.h"
#include "language/label_table.h"
#include "storage/value_record.h"

using namespace qav;

namespace qav_config {

namespace {

// More lines than a configuration has tell nothing more.
constexpr size_t LinesRead = ExpectedConfigLength + 1;

bool isInteger(const std::string& line)
{
    const size_t digits = !line.empty() && line[0] == '-' ? 1 : 0;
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
    std::string line;
    while (start.lines.size() < LinesRead && readTextLine(file, line))
        start.lines.push_back(line);
    std::fclose(file);
    return start;
}

bool holdsLanguage(const FileStart& file)
{
    // Nearer to the label table's length than to a configuration's.
    return !file.lines.empty() && file.lines.size() * 2 < size_t{LabelCount} + ExpectedConfigLength;
}

bool holdsValues(const FileStart& file)
{
    return file.lines.size() == ValueCount && std::all_of(file.lines.begin(), file.lines.end(), isInteger);
}

}  // namespace qav_config
