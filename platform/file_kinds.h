// The files a user hands the programs beside the plugin (a drop on qav-config or qav-sim,
// a name in the place of a script), known by the names they have where the plugin reads
// them, in any letter case, so that both programs tell them apart alike.
#pragma once

#include <string>

enum class FileKind { Other, Configuration, Language, Values, Script };

// The kind that the file's name (the last part of `path`) gives, or Other.
FileKind fileKindByName(const std::string& path);
