#include "base/text_lines.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace qav {

std::FILE* openFileForReading(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
#ifndef _WIN32
    struct stat status;
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
#endif
    return file;
}

bool readTextLine(std::FILE* file, std::string& line)
{
    int c = std::getc(file);
    if (c == EOF)
        return false;
    line.clear();
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::getc(file);
    }
    // A CR is the first half of a line end, before its LF or at the end of the file.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

}  // namespace qav
