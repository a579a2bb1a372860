#include "storage/replace_file.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace qav {

bool replaceFile(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace qav
#else
#include <cstdio>

namespace qav {

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

}  // namespace qav
#endif
