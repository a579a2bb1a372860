// Replaces a file by another in one step, so that a reader never sees half a file.
#pragma once

namespace qav {

// Moves `from` over `to`, overwriting `to` if it exists. Returns false on failure,
// in which case `to` is untouched.
bool replaceFile(const char* from, const char* to);

}  // namespace qav
