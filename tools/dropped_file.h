// A lone file dropped on qav-config: what its content says it is, for a file whose name is
// none of the plugin's (a translation saved as "Deutsch.txt", a preset kept as a copy).
#pragma once

#include <string>
#include <vector>

namespace qav_config {

// The file's first lines, as the plugin's reader splits them; enough to tell the kinds apart.
struct FileStart {
    std::vector<std::string> lines;
    bool readable = false;
};

FileStart readFileStart(const std::string& path);

// A language file: about as many lines as the label table has texts, far fewer than a
// configuration's.
bool holdsLanguage(const FileStart& file);
// A value file: one integer a line, as many as the value record holds.
bool holdsValues(const FileStart& file);

}  // namespace qav_config
