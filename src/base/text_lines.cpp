/*
 * Opens files by UTF-8 path and reads them byte by byte into lines, hiding the platform's
 * differences in paths and directories.
 */
#include "base/text_lines.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace qav {

#ifdef _WIN32
std::wstring wideFromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    // The first call only measures. The text's size is passed, so the length counts no terminator.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}
#endif

std::FILE* openFileForReading(const char* path)
{
#ifdef _WIN32
    std::FILE* file = _wfopen(wideFromUtf8(path).c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path, "rb");
    struct stat status;
    // The open handle is examined, not the path, so the check covers the very file that will be
    // read.
    if (file != nullptr && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
#endif
    return file;
}

bool readTextLine(std::FILE* file, std::string& line)
{
    // Read before the clear: a lone LF gives true and an empty line, the end of the file gives
    // false.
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
