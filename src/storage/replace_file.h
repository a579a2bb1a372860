// The file calls of a save: a file replaced by another in one step, so that a reader never
// sees half a file, and flushed to the disk first, so that a power loss never leaves an
// empty one. Every path is UTF-8 text; on Windows each call takes it as UTF-16 through the
// wide calls, so that a folder or file name outside ASCII works in every code page.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace qav {

// Opens a file for writing its bytes unchanged, created or emptied.
std::FILE* openFileForWriting(const char* path);
// Writes an open file's data through to the disk (fsync, FlushFileBuffers).
bool flushToDisk(std::FILE* file);

// Moves `from` over `to`, overwriting `to` if it exists. Returns false when the move
// fails, in which case `to` is untouched. On Windows the move itself writes through to the
// disk; on POSIX the new name reaches it with the folder's flush below.
bool replaceFile(const char* from, const char* to);
// Writes the entries of the folder that holds `path` (or of `path` itself, when it ends in a
// separator) through to the disk, on POSIX: without it, a power loss can bring back a
// replaced file's old entry. A folder that cannot be flushed leaves its files as they are.
void flushFolderOf(const char* path);
bool removeFile(const char* path);

// Whether `path` names a file that the running user may not write: its permission bits
// deny it on POSIX (root may write anything), or it has the read-only attribute on
// Windows. A rename replaces such a file all the same, so a save asks first. A missing
// file is not read-only.
bool isReadOnlyFile(const char* path);

// What stands at a path, by a look at its folder rather than an open. `Unknown` is a path
// that cannot be looked at (no permission to its folder, for one).
enum class PathKind { Missing, File, Folder, Unknown };
PathKind pathKind(const char* path);

// The file that `path` names once its symbolic links are followed, into `resolved` (a
// link's target counts from the link's folder). A path that is no link, or whose link
// cannot be followed, comes back as it is. Returns false only when the result does not fit.
// A save writes beside the file behind the link, so that its replace stays on the target's
// file system and the link stays a link.
bool resolveLinks(const char* path, char* resolved, size_t size);

// A path for the standard library's file system calls.
std::filesystem::path nativePath(const std::string& path);

}  // namespace qav
