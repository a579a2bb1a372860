// The names of looks, which players type after `lookSave` and `lookLoad`. A name becomes a
// file name in the `Looks` folder, so it is checked as one on every platform, and names
// compare as Windows compares file names, whatever the platform: without regard to letter
// case, and in one Unicode form (NFC), so that "Mine" and "mine" are one look everywhere.
#pragma once

#include <string>
#include <string_view>

namespace qav {

// A look file's name after its look's; the folder is FilePath::Looks.
inline constexpr std::string_view LookFileSuffix = ".txt";
// What a look's name has after it when `lookSave` keeps the look it replaces: "Mine.old".
inline constexpr std::string_view OldLookSuffix = ".old";

// Whether a text a stranger gave may go into the plugin's files and log: valid UTF-8 with
// no control character (U+0000 to U+001F, U+007F).
enum class PlainTextFault { None, NotUtf8, Control };
PlainTextFault plainTextFault(std::string_view text);

// Why `name` cannot name a look on every platform, or null when it can: empty, not UTF-8,
// a control character, a path separator or another character Windows refuses, "..",
// a blank at its start or end, a dot at its end, or a reserved device name (CON, NUL,
// COM1, ...; "CON.txt" as "CON").
const char* lookNameFault(std::string_view name);
// Whether `name` ends with OldLookSuffix, in any letter case: the name of a look that
// `lookSave` keeps, which a player may load but never save under.
bool isOldLookName(std::string_view name);
// `name` (valid UTF-8) with each Latin letter and its following accent joined into the one
// character of NFC, as the look's file is named.
std::string composedLookName(std::string_view name);
// The form in which two names compare: composed, then in upper case as Windows' file
// names compare (ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters).
std::string lookNameKey(std::string_view name);
// The name of the file in `folder` (a separator at its end) whose look's name compares
// equal to `name`, or an empty text when there is none.
std::string findLookFile(const std::string& folder, std::string_view name);

}  // namespace qav
