// A lone file dropped on qav-config: what its content says it is, for a file whose name is
// none of the plugin's (a translation saved as "Deutsch.txt", a preset kept as a copy).
#pragma once

#include <string>
#include <vector>

namespace qav_config {

// The file's lines, as the plugin's reader splits them, counted, and the first of them kept
// in short, enough to tell the kinds apart: a line longer than a value's is cut, and then
// ends in an LF, which no line holds.
struct FileStart {
    std::vector<std::string> lines;
    int lineCount = 0;
    bool readable = false;
};

FileStart readFileStart(const std::string& path);

// A language file: about as many lines as the label table has texts, far fewer than a
// configuration's, by the rule qav-sim shares (holdsLanguageLines of file_kinds.h).
bool holdsLanguage(const FileStart& file);
// A look file: its first line names the format, "QAV look 1".
bool holdsLook(const FileStart& file);
// A value file: one integer a line, as many as the value record holds.
bool holdsValues(const FileStart& file);

}  // namespace qav_config
