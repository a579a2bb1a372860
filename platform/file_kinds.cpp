#include "file_kinds.h"

#include <iterator>
#include <regex>

#include "utf8_paths.h"

namespace {

struct FileName {
    FileKind kind;
    const char* pattern;  // the whole name, letter case aside
};

// The plugin's files, its value files (the player's, the three presets and a companion's
// named by form id) and qav-sim's scripts.
const FileName FileNames[] = {
    {FileKind::Configuration, "config_qav\\.txt"},
    {FileKind::Language, "language\\.txt"},
    {FileKind::Values, "save_qav\\.txt|usave[1-3]_qav\\.txt|[0-9a-f]{8}_qav\\.txt"},
    {FileKind::Script, ".*\\.qav"},
};

}  // namespace

FileKind fileKindByName(const std::string& path)
{
    const std::string name = utf8FromPath(pathFromUtf8(path).filename());
    for (const FileName& file : FileNames)
        if (std::regex_match(name, std::regex(file.pattern, std::regex::icase)))
            return file.kind;
    return FileKind::Other;
}
