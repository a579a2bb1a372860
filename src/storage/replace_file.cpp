/*
 * Implements the one-step replacement and the test for a write-protected file twice, once on the
 * Win32 calls and once on POSIX, so that callers get the same two functions and the same
 * true-or-false results on either platform.
 */
#include "storage/replace_file.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace qav {

bool replaceFile(const char* from, const char* to)
{
    // Without the replace flag the call fails when the target exists. The write-through flag makes
    // it return only once the move has reached the disk.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool isReadOnlyFile(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace qav
#else
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace qav {

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool isReadOnlyFile(const char* path)
{
    // The effective user's rights, as an open for writing would see them.
    return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0 && errno != ENOENT && errno != ENOTDIR;
}

}  // namespace qav
#endif
