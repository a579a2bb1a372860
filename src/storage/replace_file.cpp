/*
 * Gives a save its file calls in two versions, one on the Windows wide calls and one on POSIX. A
 * save uses them in order: resolveLinks finds the file to write, isReadOnlyFile asks whether it
 * may change, openFileForWriting and flushToDisk fill a temporary file beside it, replaceFile
 * moves that over the old one, and flushFolderOf makes the new name last.
 */
#include "storage/replace_file.h"

#include <cstring>

#include "base/text_lines.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <io.h>

namespace qav {

std::FILE* openFileForWriting(const char* path) { return _wfopen(wideFromUtf8(path).c_str(), L"wb"); }

bool flushToDisk(std::FILE* file)
{
    // This reaches only data the C library has already handed to the system, so the caller runs
    // fflush first.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

bool replaceFile(const char* from, const char* to)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy,
    // which a reader could see half done.
    return MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void flushFolderOf(const char*) {}

bool removeFile(const char* path) { return _wremove(wideFromUtf8(path).c_str()) == 0; }

bool isReadOnlyFile(const char* path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

PathKind pathKind(const char* path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without this test a missing path would pass
    // for a folder.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::Missing : PathKind::Unknown;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

// The system names the file behind every link of the path, as \\?\ and the full path.
static bool finalPathOf(const std::wstring& path, char* resolved, size_t size)
{
    // Access 0 asks for no right to the content, and full sharing leaves other users of the file
    // undisturbed. FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened.
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    wchar_t wide[MAX_PATH * 4];
    const DWORD length = GetFinalPathNameByHandleW(file, wide, MAX_PATH * 4, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    // On success the length leaves out the terminator; for a buffer that is too small it is the
    // size needed, hence the upper test.
    if (length == 0 || length >= MAX_PATH * 4)
        return false;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), resolved,
                                          static_cast<int>(size) - 1, nullptr, nullptr);
    if (bytes <= 0)
        return false;
    resolved[bytes] = '\0';
    return true;
}

// Asked of every file that exists, not only of one with a reparse point: a link that the
// file system follows without showing one (Wine's view of a POSIX link) is resolved too.
bool resolveLinks(const char* path, char* resolved, size_t size)
{
    const std::wstring wide = wideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && finalPathOf(wide, resolved, size))
        return true;
    if (std::strlen(path) >= size)
        return false;
    std::strcpy(resolved, path);
    return true;
}

// A path made from the narrow string would be read in the code page.
std::filesystem::path nativePath(const std::string& path) { return std::filesystem::path(wideFromUtf8(path)); }

}  // namespace qav
#else
#include <cerrno>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qav {

std::FILE* openFileForWriting(const char* path) { return std::fopen(path, "wb"); }

bool flushToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

void flushFolderOf(const char* path)
{
    char folder[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    // The slash is kept: saves/a.txt gives the folder saves/. and a bare a.txt gives the current
    // folder.
    const size_t length = slash == nullptr ? 0 : static_cast<size_t>(slash - path) + 1;
    if (length >= sizeof(folder))
        return;
    std::memcpy(folder, path, length);
    std::strcpy(folder + length, ".");
    const int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

bool removeFile(const char* path) { return std::remove(path) == 0; }

// A failure other than a missing path counts as read-only, as on a file system mounted without
// writing.
bool isReadOnlyFile(const char* path)
{
    // The effective user's rights, as an open for writing would see them.
    return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0 && errno != ENOENT && errno != ENOTDIR;
}

PathKind pathKind(const char* path)
{
    struct stat status;
    // stat follows links, so a link whose target is gone counts as Missing.
    if (stat(path, &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::File;
}

// The target of the link at `link`, taken from the link's folder when it is relative.
static bool linkTarget(const char* link, char* target, size_t size)
{
    // resolveLinks passes one buffer as both link and target, so the link's text is read into a
    // buffer of its own before target changes.
    char read[PATH_MAX];
    const ssize_t length = readlink(link, read, sizeof(read) - 1);
    if (length <= 0)
        return false;
    read[length] = '\0';
    const char* slash = std::strrchr(link, '/');
    // A link /a/b to c keeps the 3 characters of /a/ and gives /a/c; an absolute target keeps
    // none.
    const size_t folderLength = read[0] == '/' || slash == nullptr ? 0 : static_cast<size_t>(slash - link) + 1;
    if (folderLength + static_cast<size_t>(length) >= size)
        return false;
    std::memmove(target, link, folderLength);
    std::memcpy(target + folderLength, read, static_cast<size_t>(length) + 1);
    return true;
}

bool resolveLinks(const char* path, char* resolved, size_t size)
{
    // As many links in a row as the system itself follows (its ELOOP limit).
    constexpr int MostLinks = 40;
    char current[PATH_MAX];
    if (std::strlen(path) >= sizeof(current))
        return false;
    std::strcpy(current, path);
    struct stat status;
    int links = 0;
    // Each round follows the last part of the path only; links among its folders stay as written.
    // A target that does not exist ends the loop, so a save through such a link creates the file
    // it points to.
    while (links < MostLinks && lstat(current, &status) == 0 && S_ISLNK(status.st_mode) &&
           linkTarget(current, current, sizeof(current)))
        links++;
    // A loop of links names no file: the path stays as it is.
    const char* result = links == MostLinks ? path : current;
    if (std::strlen(result) >= size)
        return false;
    std::strcpy(resolved, result);
    return true;
}

std::filesystem::path nativePath(const std::string& path) { return std::filesystem::path(path); }

}  // namespace qav
#endif
