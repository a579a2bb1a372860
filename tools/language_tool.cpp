#include "language_tool.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "base/text_lines.h"
#include "config_check.h"
#include "config/color_row_table.h"
#include "language/label_table.h"
#include "line_scan.h"
#include "utf8_paths.h"
#include "log/message_log.h"
#include "shown_text.h"

using namespace qav;

namespace {

// What keeps a text from showing as meant, or nullptr: an empty text shows nothing, the host
// draws UTF-8, and a control byte (a stray CR, a tab) draws as a box. A byte-order mark, which
// an editor may write before the first line, draws as a "?" before the first button's caption.
const char* lineProblem(const std::string& text)
{
    if (startsWithByteOrderMark(text))
        return "starts with a byte-order mark, which the panel draws as \"?\": save the file as UTF-8 without one";
    if (text.empty())
        return "is empty";
    if (!isUtf8(text))
        return "is not UTF-8";
    if (hasControlByte(text))
        return "holds a control character";
    return nullptr;
}

std::string quotedText(const std::string& text) { return "\"" + visibleText(text) + "\""; }

// The entries the panel draws as widget labels, by the widget group they sit in. The host
// tells widgets apart by the whole label; only the buttons of one row it also tells apart
// by their place, so equal texts clash between groups, not within one.
struct WidgetLabel {
    LabelId id;
    int group;
};

std::vector<WidgetLabel> widgetLabels()
{
    std::vector<WidgetLabel> labels;
    int group = 0;
    const auto addRow = [&](LabelId first, LabelId last) {
        for (int id = first; id <= last; id++)
            labels.push_back({static_cast<LabelId>(id), group});
        group++;
    };
    addRow(LabelPauseGame, LabelResetAllMorphs);  // the controls row
    for (const ColorRowDef& row : ColorRows)      // the colour rows' sliders
        labels.push_back({row.sliderLabel, group++});
    addRow(LabelSave1, LabelSave3);  // the presets' save row
    addRow(LabelLoad1, LabelLoad3);  // the presets' load row
    labels.push_back({LabelInput, group++});  // the input box
    return labels;
}

// Each entry whose text another widget's label already has, naming that widget's line.
void findEqualWidgetLabels(const std::vector<std::string>& entries, LanguageCheck& check)
{
    std::vector<std::pair<std::string, WidgetLabel>> seen;
    for (const WidgetLabel& label : widgetLabels()) {
        const int id = label.id;
        const std::string& text = entries[static_cast<size_t>(id)];
        if (text.empty())
            continue;  // named as empty already
        for (const auto& [earlier, where] : seen)
            if (earlier == text && where.group != label.group) {
                check.problems.push_back({{id + 1, text, DefaultLabelTexts[id]},
                                          "is the label of line " + std::to_string(where.id + 1) +
                                              " too, so two widgets show the same text"});
                break;
            }
        seen.push_back({text, label});
    }
}

}  // namespace

std::vector<std::string> defaultLanguageLines() { return {DefaultLabelTexts.begin(), DefaultLabelTexts.end()}; }

void printLanguageGuide(std::ostream& out)
{
    out << "What each line of the language file is for (the file itself holds only the texts, one a line):\n";
    for (const LabelRow& row : LabelRows)
        out << "line " << row.id + 1 << ": " << quotedText(row.text) << "\n    " << row.context << "\n";
}

LanguageCheck checkLanguageFile(const std::string& path)
{
    LanguageCheck check;
    // The plugin's own opening: a folder is no file.
    std::FILE* file = openFileForReading(path.c_str());
    if (file == nullptr) {
        std::error_code error;
        check.unreadableReason = std::filesystem::is_directory(pathFromUtf8(path), error) ? "it is a folder" : "it cannot be opened";
        return check;
    }
    check.readable = true;
    std::vector<std::string> entries(LabelCount);  // as the plugin takes them: missing lines are empty
    // The plugin takes the first 113 lines; the rest are only counted.
    std::string line;
    while (check.lineCount < LabelCount && readTextLine(file, line)) {
        entries[static_cast<size_t>(check.lineCount)] = line;
        const LanguageLineDifference place{check.lineCount + 1, line, DefaultLabelTexts[check.lineCount]};
        if (const char* what = lineProblem(line))
            check.problems.push_back({place, what});
        // A message is logged after its five-character code; the minilog takes lines up to a limit.
        if (line.size() + 5 > LogLineLimit)
            check.problems.push_back({place, "is too long for the minilog, which takes lines of at most " +
                                                 std::to_string(LogLineLimit) +
                                                 " bytes: logged, it is cut there and ends in \" [...]\""});
        if (line != place.defaultText)
            check.differences.push_back(place);
        check.lineCount++;
    }
    check.lineCount += countRemainingLines(file);
    std::fclose(file);
    findEqualWidgetLabels(entries, check);
    return check;
}

void findLabelsEqualToCaptions(const std::vector<PanelWidget>& widgets, LanguageCheck& check)
{
    for (const PanelWidget& label : widgets) {
        if (label.labelId < 0 || label.label.empty())
            continue;
        const auto caption = std::find_if(widgets.begin(), widgets.end(), [&](const PanelWidget& widget) {
            return widget.line >= 0 && labelsClash(label, widget);
        });
        if (caption != widgets.end())
            check.problems.push_back({{label.labelId + 1, label.label, DefaultLabelTexts[label.labelId]},
                                      "is " + caption->what +
                                          " of the configuration too, so two widgets show the same text"});
    }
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
        out << ", NOT " << LabelCount << ": lines " << check.lineCount + 1 << " to " << LabelCount
            << " are missing and their texts will be empty\n";
    else
        out << ", NOT " << LabelCount << ": lines " << LabelCount + 1 << " to " << check.lineCount
            << " are ignored; if a line was added in the middle, "
            << "every text after it has moved one place down\n";
    for (const LanguageLineProblem& problem : check.problems) {
        out << "  line " << problem.place.line << " " << problem.what;
        if (!problem.place.text.empty())
            out << ": " << quotedText(problem.place.text);
        out << "  (in the place of " << quotedText(problem.place.defaultText) << ")\n";
    }
    if (!check.problems.empty())
        out << "The panel shows nothing for an empty text, the host draws only UTF-8 text without control "
               "characters, and two widgets need two labels: save the file as UTF-8, one text a line.\n";
    out << check.differences.size() << " of the first " << LabelCount << " lines differ from the defaults\n";
    for (const LanguageLineDifference& difference : check.differences)
        out << "  line " << difference.line << ": " << quotedText(difference.text) << "  (default "
            << quotedText(difference.defaultText) << ")\n";
}
