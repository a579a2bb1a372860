#include "language_tool.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "base/text_lines.h"
#include "language/label_table.h"
#include "shown_text.h"

namespace {

// What keeps a text from showing as meant, or nullptr: an empty text shows nothing, the host
// draws UTF-8, and a control byte (a stray CR, a tab) draws as a box.
const char* lineProblem(const std::string& text)
{
    if (text.empty())
        return "is empty";
    if (!isUtf8(text))
        return "is not UTF-8";
    if (hasControlByte(text))
        return "holds a control character";
    return nullptr;
}

std::string quotedText(const std::string& text) { return "\"" + visibleText(text) + "\""; }

}  // namespace

std::vector<std::string> defaultLanguageLines() { return {DefaultLabelTexts, DefaultLabelTexts + LabelCount}; }

LanguageCheck checkLanguageFile(const std::string& path)
{
    LanguageCheck check;
    // The plugin's own opening: a folder is no file.
    std::FILE* file = openFileForReading(path.c_str());
    if (file == nullptr) {
        std::error_code error;
        check.unreadableReason = std::filesystem::is_directory(path, error) ? "it is a folder" : "it cannot be opened";
        return check;
    }
    check.readable = true;
    std::string line;
    while (readTextLine(file, line)) {
        if (check.lineCount < LabelCount) {
            const LanguageLineDifference place{check.lineCount + 1, line, DefaultLabelTexts[check.lineCount]};
            if (const char* what = lineProblem(line))
                check.problems.push_back({place, what});
            if (line != place.defaultText)
                check.differences.push_back(place);
        }
        check.lineCount++;
    }
    std::fclose(file);
    return check;
}

int languageCheckStatus(const LanguageCheck& check)
{
    if (!check.readable)
        return 2;
    return check.lineCount == LabelCount && check.problems.empty() ? 0 : 1;
}

void printLanguageCheck(const LanguageCheck& check, const std::string& path, std::ostream& out)
{
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return;
    }
    out << path << ": " << check.lineCount << " lines";
    if (check.lineCount == LabelCount)
        out << (check.problems.empty() ? ", complete\n" : ", but not every text shows as meant\n");
    else if (check.lineCount < LabelCount)
        out << ", NOT 113: lines " << check.lineCount + 1 << " to 113 are missing and their texts will be empty\n";
    else
        out << ", NOT 113: lines 114 to " << check.lineCount << " are ignored; if a line was added in the middle, "
            << "every text after it has moved one place down\n";
    for (const LanguageLineProblem& problem : check.problems) {
        out << "  line " << problem.place.line << " " << problem.what;
        if (!problem.place.text.empty())
            out << ": " << quotedText(problem.place.text);
        out << "  (in the place of " << quotedText(problem.place.defaultText) << ")\n";
    }
    if (!check.problems.empty())
        out << "The panel shows nothing for an empty text, and the host draws only UTF-8 text without control "
               "characters: save the file as UTF-8, one text a line.\n";
    out << check.differences.size() << " of the first 113 lines differ from the defaults\n";
    for (const LanguageLineDifference& difference : check.differences)
        out << "  line " << difference.line << ": " << quotedText(difference.text) << "  (default "
            << quotedText(difference.defaultText) << ")\n";
}
