// Replaces a file by another in one step, so that a reader never sees half a file.
#pragma once

namespace qav {

// Moves `from` over `to`, overwriting `to` if it exists. Returns false on failure,
// in which case `to` is untouched.
bool replaceFile(const char* from, const char* to);

// Whether `path` names a file that the running user may not write: its permission bits
// deny it on POSIX (root may write anything), or it has the read-only attribute on
// Windows. A rename replaces such a file all the same, so a save asks first. A missing
// file is not read-only.
bool isReadOnlyFile(const char* path);

}  // namespace qav
