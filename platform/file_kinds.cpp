#include "file_kinds.h"

#include <filesystem>
#include <iterator>
#include <regex>

#include "utf8_paths.h"

namespace {

struct FileName {
    FileKind kind;
    const char* pattern;  // the whole name, letter case aside ...
    bool withFolder;      // ... after the name of its folder and a slash
};

// The plugin's files, its value files (the player's, the three presets and a companion's
// named by form id), the records it writes for itself, qav-sim's scripts, and the look
// files in the folder the plugin keeps them in, after every other kind.
const FileName FileNames[] = {
    {FileKind::Configuration, "config_qav\\.txt", false},
    {FileKind::Language, "language\\.txt", false},
    {FileKind::Values, "save_qav\\.txt|usave[1-3]_qav\\.txt|[0-9a-f]{8}_qav\\.txt", false},
    {FileKind::Record, "positions_qav\\.txt|kept_qav\\.txt|migration_qav\\.txt", false},
    {FileKind::Script, ".*\\.qav", false},
    {FileKind::Look, "looks/.*\\.txt", true},
};

}  // namespace

FileKind fileKindByName(const std::string& path)
{
    const std::filesystem::path full = pathFromUtf8(path);
    const std::string name = utf8FromPath(full.filename());
    const std::string folderAndName = utf8FromPath(full.parent_path().filename()) + "/" + name;
    for (const FileName& file : FileNames)
        if (std::regex_match(file.withFolder ? folderAndName : name, std::regex(file.pattern, std::regex::icase)))
            return file.kind;
    return FileKind::Other;
}

bool looksLikePath(const std::string& arg)
{
    if (arg.find_first_of("/\\") != std::string::npos)
        return true;
    const size_t dot = arg.rfind('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < arg.size();
}

bool holdsLanguageLines(int lineCount)
{
    return lineCount > 0 && lineCount * 2 < LanguageFileLines + ConfigurationLines;
}
