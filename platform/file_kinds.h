// The files a user hands the programs beside the plugin (a drop on qav-config or qav-sim,
// a name in the place of a script), known by the names they have where the plugin reads
// them, in any letter case, so that both programs tell them apart alike.
#pragma once

#include <string>

// Record: a file the plugin writes for itself beside the value files (the layout the files
// are saved in, the numbers kept for dropped morphs, the journal of a move). Look: a look
// file that players keep by name, a `.txt` in a `Looks` folder.
enum class FileKind { Other, Configuration, Language, Values, Record, Script, Look };

// The kind that the file's name (the last part of `path`, and for a look file the folder's
// name before it) gives, or Other.
FileKind fileKindByName(const std::string& path);

// An argument that reads as a file's path rather than a command's name: it holds a folder
// separator or its name has an extension.
bool looksLikePath(const std::string& arg);

// The lines of the plugin's language file and of its configuration, as the plugin's tables
// hold them (tests keep these equal).
constexpr int LanguageFileLines = 113;
constexpr int ConfigurationLines = 427;

// A file of `lineCount` lines that reads as a language file, when its name says nothing:
// nearer to the language file's length than to a configuration's.
bool holdsLanguageLines(int lineCount);
