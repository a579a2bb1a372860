#include "language_tool.h"

#include <cstdio>
#include <ostream>

#include "language/label_table.h"
#include "base/text_lines.h"

std::vector<std::string> defaultLanguageLines() { return {DefaultLabelTexts, DefaultLabelTexts + LabelCount}; }

LanguageCheck checkLanguageFile(const std::string& path)
{
    LanguageCheck check;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return check;
    check.readable = true;
    std::string line;
    while (readTextLine(file, line)) {
        if (check.lineCount < LabelCount && line != DefaultLabelTexts[check.lineCount])
            check.differences.push_back({check.lineCount + 1, line, DefaultLabelTexts[check.lineCount]});
        check.lineCount++;
    }
    std::fclose(file);
    return check;
}

int languageCheckStatus(const LanguageCheck& check)
{
    if (!check.readable)
        return 2;
    return check.lineCount == LabelCount ? 0 : 1;
}

void printLanguageCheck(const LanguageCheck& check, const std::string& path, std::ostream& out)
{
    if (!check.readable) {
        out << path << ": cannot be read\n";
        return;
    }
    out << path << ": " << check.lineCount << " lines";
    if (check.lineCount == LabelCount)
        out << ", complete\n";
    else if (check.lineCount < LabelCount)
        out << ", NOT 113: lines " << check.lineCount + 1 << " to 113 are missing and their texts will be empty\n";
    else
        out << ", NOT 113: lines 114 to " << check.lineCount << " are ignored; if a line was added in the middle, "
            << "every text after it has moved one place down\n";
    out << check.differences.size() << " of the first 113 lines differ from the defaults\n";
    for (const LanguageLineDifference& difference : check.differences)
        out << "  line " << difference.line << ": \"" << difference.text << "\"  (default \"" << difference.defaultText
            << "\")\n";
}
