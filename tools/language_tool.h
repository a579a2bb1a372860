// The language file's 113 lines: the defaults to translate from, and a check of a
// translation's length and of the lines that differ from the defaults.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct LanguageLineDifference {
    int line = 0;  // 1-based, as a text editor counts
    std::string text;
    std::string defaultText;
};

struct LanguageCheck {
    bool readable = false;
    int lineCount = 0;
    std::vector<LanguageLineDifference> differences;  // within the first 113 lines
};

// The default texts in order, one a line.
std::vector<std::string> defaultLanguageLines();
LanguageCheck checkLanguageFile(const std::string& path);
// 0 for a file of exactly 113 lines, 1 for any other length, 2 when it cannot be read.
int languageCheckStatus(const LanguageCheck& check);
void printLanguageCheck(const LanguageCheck& check, const std::string& path, std::ostream& out);
