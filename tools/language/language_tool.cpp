#include "language/language_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <ostream>

#include "base/text_lines.h"
#include "check/config_check.h"
#include "config/color_row_table.h"
#include "config/config_layout.h"
#include "config/conversion_report.h"
#include "desktop_layout.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "qav/host_api.h"
#include "storage/companion_table.h"
#include "template/config_template.h"
#include "text/file_shape.h"
#include "text/line_scan.h"
#include "text/shown_text.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {

namespace {

constexpr const char* NotUtf8 = "is not UTF-8";

// What keeps a text from showing as meant, or nullptr: an empty text shows nothing, the host
// draws UTF-8, and a control byte (a stray CR, a tab) draws as a box.
const char* lineProblem(const std::string& text)
{
    if (text.empty())
        return "is empty";
    if (!isUtf8(text))
        return NotUtf8;
    if (hasControlByte(text))
        return "holds a control character";
    return nullptr;
}

std::string quotedText(const std::string& text) { return "\"" + visibleText(text) + "\""; }

void sortWarningsByLine(LanguageCheck& check)
{
    std::stable_sort(
        check.warnings.begin(), check.warnings.end(),
        [](const LanguageLineProblem& a, const LanguageLineProblem& b) { return a.place.line < b.place.line; });
}

// How much of a UTF-16 file's first line the report shows.
constexpr size_t Utf16SampleBytes = 24;

// The entries the panel draws as widget labels. The three captions of the input box are
// never shown together.
constexpr LabelId WidgetLabelIds[] = {
    LabelPauseGame,
    LabelSelectPlayer,
    LabelSelectActor,
    LabelResetAllMorphs,
    LabelSkinTone,
    LabelHairColor,
    LabelBrowColor,
    LabelBeardColor,
    LabelEyeColor,
    LabelSave1,
    LabelSave2,
    LabelSave3,
    LabelLoad1,
    LabelLoad2,
    LabelLoad3,
    LabelInput,
    LabelButtonAmountEditor,
    LabelSliderAmountEditor,
};

bool isWidgetLabel(int id)
{
    return std::find(std::begin(WidgetLabelIds), std::end(WidgetLabelIds), id) != std::end(WidgetLabelIds);
}

bool isInputCaption(int id)
{
    return id == LabelInput || id == LabelButtonAmountEditor || id == LabelSliderAmountEditor;
}

// The entries the plugin never draws nor logs.
constexpr LabelId NeverShownIds[] = {
    LabelSpare,
    LabelCut,
    LabelUncut,
    LabelWriteToStorageSuccessfully,
    LabelReadingFromStorageSuccessfully,
    LabelWritingToUSave4Fails,
    LabelWritingToUSave5Fails,
    LabelReadingFromUSave4Fails,
    LabelReadingFromUSave5Fails,
    LabelWritingToUSave4Successfully,
    LabelWritingToUSave5Successfully,
    LabelReadingFromUSave4Successfully,
    LabelReadingFromUSave5Successfully,
};

// What the panel shows of an entry: a widget label up to any "##", any other text whole.
std::string_view shownText(int id, std::string_view text)
{
    if (std::find(std::begin(NeverShownIds), std::end(NeverShownIds), id) != std::end(NeverShownIds))
        return {};
    return isWidgetLabel(id) ? shownPartOfLabel(text) : text;
}

LanguageLineProblem entryFinding(const std::vector<std::string>& entries, int id, std::string what)
{
    return {{id + 1, entries[static_cast<size_t>(id)], DefaultLabelTexts[id]}, std::move(what)};
}

// Each widget label that another widget of the panel has too, a companion or an earlier
// entry, is named on its line: the two show the same text. The plugin keeps their IDs
// apart, so both work, but the player cannot tell them apart. A label that shows nothing
// (all of it after "##", or blanks) is named too.
void warnWidgetLabels(const std::vector<std::string>& entries, LanguageCheck& check)
{
    for (size_t i = 0; i < std::size(WidgetLabelIds); i++) {
        const int id = WidgetLabelIds[i];
        const std::string& text = entries[static_cast<size_t>(id)];
        if (text.empty())
            continue;  // named as empty already
        if (isBlank(shownPartOfLabel(text))) {
            check.warnings.push_back(entryFinding(entries, id,
                                                  "shows nothing: its widget shows only the text before "
                                                  "any ##, and here that is empty or blank"));
            continue;
        }
        std::string other;
        for (const Companion& companion : CompanionTable)
            if (text == companion.name)
                other = "the companion button \"" + visibleText(companion.name) + "\"";
        for (size_t k = 0; k < i && other.empty(); k++)
            if (entries[static_cast<size_t>(WidgetLabelIds[k])] == text &&
                !(isInputCaption(id) && isInputCaption(WidgetLabelIds[k])))
                other = "line " + std::to_string(WidgetLabelIds[k] + 1);
        if (!other.empty())
            check.warnings.push_back(
                entryFinding(entries, id, "is the label of " + other + " too, so two widgets show the same text"));
    }
}

// A line the plugin logs: the entries joined with fixed texts around them, which the
// description names.
struct LoggedLine {
    std::vector<LabelId> entries;
    size_t fixedBytes = 0;
    std::string form;  // "\"C012 \" + line 79 + line 90"
};

std::string entryPart(LabelId id) { return "line " + std::to_string(id + 1); }

void addLoggedLine(std::vector<LoggedLine>& lines, const std::string& code, std::vector<LabelId> entries,
                   size_t numberBytes = 0, const std::string& numberPart = {})
{
    LoggedLine line{std::move(entries), code.size() + numberBytes, code.empty() ? "" : "\"" + code + "\""};
    for (size_t i = 0; i < line.entries.size(); i++) {
        line.form += (line.form.empty() ? "" : " + ") + entryPart(line.entries[i]);
        if (i == 0 && !numberPart.empty())
            line.form += " + " + numberPart;
    }
    lines.push_back(std::move(line));
}

// The longest line number a detail line carries after "line " and before `suffix`: the
// catalogue's samples are a digit, the report's own numbers up to three.
size_t detailNumberBytes(LabelId suffix)
{
    int line = ConfigLine::SliderAmount;
    if (suffix == LabelButtonName || suffix == LabelButtonMorph)
        line = ConfigLine::FirstButton + ConfigLine::ButtonBlock * ButtonCount;
    else if (suffix == LabelSliderName || suffix == LabelSliderMorph || suffix == LabelSliderDivider)
        line = ConfigLine::FirstSlider + ConfigLine::SliderBlock * SliderCount;
    return std::to_string(line).size();
}

// Every line the plugin logs with an entry in it.
std::vector<LoggedLine> loggedLines()
{
    std::vector<LoggedLine> lines;
    // Logged alone.
    for (LabelId id :
         {LabelLogicError, LabelCommandExecuted, LabelWritingToUSave1Successfully, LabelWritingToUSave2Successfully,
          LabelWritingToUSave3Successfully, LabelReadingFromUSave1Successfully, LabelReadingFromUSave2Successfully,
          LabelReadingFromUSave3Successfully, LabelWritingToSaveSuccessfully, LabelReadingFromSaveSuccessfully,
          LabelReadingFromConfigSuccessfully, LabelGamePaused, LabelGameRunning, LabelReadingFromLanguageSuccessfully,
          LabelConfigConversionSuccessfully, LabelExpectedConfigLength, LabelActualConfigLength, LabelNumberTooHigh,
          LabelComboNotProvided})
        addLoggedLine(lines, "", {id});
    // After a code; the conversion's faults follow with the catalogue below.
    for (const MessageRow& message : MessageRows)
        if (message.kind != MessageKind::Conversion && message.label != LabelCount)
            addLoggedLine(lines, message.code, {message.label});
    // Before a console line too long to send, which is at least one byte over the host's limit.
    addLoggedLine(lines, "", {LabelErrorNear}, HostCommandLineLimit + 1,
                  "a console line of at least " + std::to_string(HostCommandLineLimit + 1) + " bytes");
    // The conversion's faults and its report.
    for (const Sentence& sentence : SentenceCatalogue) {
        if (sentence.sample == Sentence::EachColorRow) {
            for (const ColorRowDef& row : ColorRows)
                addLoggedLine(lines, "", {sentence.first, row.extractStateLabel});
            continue;
        }
        std::vector<LabelId> entries{sentence.first};
        if (sentence.second != Sentence::None)
            entries.push_back(sentence.second);
        if (sentence.sample != Sentence::NoSample)
            addLoggedLine(lines, "", entries, detailNumberBytes(sentence.second), "a line number");
        else
            addLoggedLine(lines, sentence.code, entries);
    }
    return lines;
}

// Each logged line longer than the minilog takes is named once, on its longest entry; an
// entry in several such lines is named with the longest of them.
void warnLinesCutInTheLog(const std::vector<std::string>& entries, LanguageCheck& check)
{
    std::vector<std::pair<size_t, std::string>> longest(LabelCount);  // the longest cut line of each entry
    for (const LoggedLine& line : loggedLines()) {
        size_t bytes = line.fixedBytes;
        LabelId longestEntry = line.entries.front();
        for (LabelId id : line.entries) {
            bytes += entries[id].size();
            if (entries[id].size() > entries[longestEntry].size())
                longestEntry = id;
        }
        if (bytes > HostLogLineLimit && bytes > longest[longestEntry].first)
            longest[longestEntry] = {bytes, line.form};
    }
    for (int id = 0; id < LabelCount; id++) {
        const auto& [bytes, form] = longest[static_cast<size_t>(id)];
        if (bytes == 0)
            continue;
        const std::string logged = form == entryPart(static_cast<LabelId>(id)) ? "alone" : "as " + form;
        check.warnings.push_back(entryFinding(entries, id,
                                              "is too long for the minilog, which takes lines of at most " +
                                                  std::to_string(HostLogLineLimit) + " bytes: logged " + logged + " (" +
                                                  std::to_string(bytes) +
                                                  " bytes), it is cut there and ends in \" [...]\""));
    }
}

// Each shown entry with characters the host's font lacks, naming every one of them.
void warnCharactersOutsideFont(const std::vector<std::string>& entries, LanguageCheck& check)
{
    for (int id = 0; id < LabelCount; id++) {
        const std::string_view shown = shownText(id, entries[static_cast<size_t>(id)]);
        const std::string undrawn = undrawnCharacters(textFacts(shown));
        if (!undrawn.empty())
            check.warnings.push_back(entryFinding(entries, id, "holds characters the game's font lacks: " + undrawn));
    }
}

// The texts before the selected actor's name and before the loaded slot stand one above the
// other, so that the two values after them start in the same column: the texts must be as wide.
void warnUnequalValueTexts(const std::vector<std::string>& entries, LanguageCheck& check)
{
    const std::string& selected = entries[LabelSelected];
    const std::string& loaded = entries[LabelLoadedPreset];
    if (selected.empty() || loaded.empty())
        return;  // named as empty already
    const float selectedWidth = qav_sim::hostTextWidth(selected);
    const float loadedWidth = qav_sim::hostTextWidth(loaded);
    if (selectedWidth == loadedWidth)
        return;
    const int columns =
        static_cast<int>(std::lround(std::fabs(selectedWidth - loadedWidth) / qav_sim::HostFontAdvance));
    check.warnings.push_back(entryFinding(
        entries, LabelSelected,
        "is " + std::string(selectedWidth > loadedWidth ? "longer" : "shorter") + " than line " +
            std::to_string(LabelLoadedPreset + 1) + " " + quotedText(loaded) +
            ", so the name and the slot number after them stand " + std::to_string(columns) +
            (columns == 1 ? " column" : " columns") + " apart: make the two as long, counting their blanks"));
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
        check.unreadableReason =
            std::filesystem::is_directory(pathFromUtf8(path), error) ? "it is a folder" : "it cannot be opened";
        return check;
    }
    check.readable = true;
    check.encoding = startTextFile(file);
    std::vector<std::string> entries(LabelCount);  // as the plugin takes them: missing lines are empty
    // The plugin takes the first LabelCount lines; the rest are only counted.
    std::string line;
    while (check.lineCount < LabelCount && readTextLine(file, check.encoding, line)) {
        entries[static_cast<size_t>(check.lineCount)] = line;
        const LanguageLineDifference place{check.lineCount + 1, line, DefaultLabelTexts[check.lineCount]};
        if (const char* what = lineProblem(line))
            check.problems.push_back({place, what});
        if (line != place.defaultText)
            check.differences.push_back(place);
        check.lineCount++;
    }
    if (check.encoding == TextEncoding::Bytes || check.encoding == TextEncoding::Utf8WithMark)
        check.lineCount += countRemainingLines(file);
    else
        while (readTextLine(file, check.encoding, line))
            check.lineCount++;
    std::fclose(file);
    // Saved as UTF-16, every line holds NULs: one fault says so, in the place of a fault a line.
    if (check.lineCount > 0 && looksLikeUtf16(std::string_view(entries[0]).substr(0, Utf16SampleBytes * 2))) {
        check.utf16Start = entries[0];
        check.problems.clear();
        check.differences.clear();
        return check;
    }
    warnWidgetLabels(entries, check);
    warnLinesCutInTheLog(entries, check);
    warnCharactersOutsideFont(entries, check);
    warnUnequalValueTexts(entries, check);
    sortWarningsByLine(check);
    return check;
}

void findLabelsEqualToCaptions(const std::vector<PanelWidget>& widgets, LanguageCheck& check)
{
    for (const PanelWidget& label : widgets) {
        if (label.labelId < 0 || label.label.empty())
            continue;
        const auto caption = std::find_if(widgets.begin(), widgets.end(), [&](const PanelWidget& widget) {
            return widget.line >= 0 && labelsLookAlike(label, widget);
        });
        if (caption != widgets.end())
            check.warnings.push_back(
                {{label.labelId + 1, label.label, DefaultLabelTexts[label.labelId]},
                 "is " + caption->what + " of the configuration too, so two widgets show the same text"});
    }
    sortWarningsByLine(check);
}

namespace {

std::string buttonRowText(const PanelSummary& panel, int row)
{
    std::string text;
    for (const PanelWidget& widget : panel.widgets)
        if (widget.row == row)
            text += (text.empty() ? "" : ", ") + quotedText(widget.label);
    return text;
}

}  // namespace

void findRowsTooWide(const PanelSummary& panel, LanguageCheck& check)
{
    for (size_t row = 0; row < panel.rowWidths.size(); row++) {
        const PanelRowWidth& width = panel.rowWidths[row];
        const PanelWidget* widest = nullptr;
        for (const PanelWidget& widget : panel.widgets)
            if (widget.row == static_cast<int>(row) && widget.labelId >= 0 &&
                (widest == nullptr || qav_sim::hostButtonWidth(widget.label) > qav_sim::hostButtonWidth(widest->label)))
                widest = &widget;
        if (widest == nullptr || width.needed <= width.room)
            continue;
        char figures[96];
        std::snprintf(figures, sizeof figures, "needs %.0f pixels and its pane has %.0f",
                      static_cast<double>(width.needed), static_cast<double>(width.room));
        check.warnings.push_back({{widest->labelId + 1, widest->label, DefaultLabelTexts[widest->labelId]},
                                  "is in the button row " + buttonRowText(panel, static_cast<int>(row)) + ", which " +
                                      figures +
                                      " in the simulator's desktop window at its default size: the row wraps onto "
                                      "more lines, so shorten its texts"});
    }
    sortWarningsByLine(check);
}

PanelSummary templatePanel(const std::string& languagePath)
{
    TemporaryCopy config;
    writeTemporaryFile(joinLines(templateLines({})), config);
    if (config.path.empty())
        return {};
    return checkConfigFile(config.path, languagePath).panel;
}

int languageCheckStatus(const LanguageCheck& check)
{
    if (!check.readable)
        return 2;
    return check.lineCount == LabelCount && check.problems.empty() && check.utf16Start.empty() ? 0 : 1;
}

namespace {

void printEncodingWarning(const LanguageCheck& check, std::ostream& out)
{
    if (const char* sentence = byteOrderMarkSentence(check.encoding))
        out << "  the file " << sentence << "\n";
}

// The UTF-16 file the plugin reads as bytes: one sentence, in the place of a finding a line.
void printUtf16Fault(const LanguageCheck& check, const std::string& path, std::ostream& out)
{
    out << path << ": saved as UTF-16, with a NUL byte next to every character, as in its first line: \""
        << visibleStart(check.utf16Start, Utf16SampleBytes)
        << "\"; a NUL ends a text for the host, so the panel would show almost nothing of it: save the file as "
           "UTF-8 (in Notepad: Save as, Encoding UTF-8)\n";
}

void printLineFinding(const LanguageLineProblem& problem, std::ostream& out)
{
    out << "  line " << problem.place.line << " " << problem.what;
    if (!problem.place.text.empty())
        out << ": " << quotedText(problem.place.text);
    out << "  (in the place of " << quotedText(problem.place.defaultText) << ")\n";
}

}  // namespace

void printLanguageCheck(const LanguageCheck& check, const std::string& path, std::ostream& out)
{
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return;
    }
    if (!check.utf16Start.empty()) {
        printUtf16Fault(check, path, out);
        return;
    }
    if (check.lineCount == 0) {
        out << path << ": 0 lines: the file is empty, so every text of the panel and of the minilog would be empty; "
            << "qav-config language -o writes the " << LabelCount << " default texts to translate from\n";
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
    for (const LanguageLineProblem& problem : check.problems)
        printLineFinding(problem, out);
    if (!check.problems.empty())
        out << "The panel shows nothing for an empty text, the host draws only UTF-8 text without control "
               "characters, and two widgets need two labels: save the file as UTF-8, one text a line.\n";
    if (!check.warnings.empty() || byteOrderMarkSentence(check.encoding) != nullptr) {
        out << "Warnings (the panel works, but these texts do not show as you may mean them):\n";
        printEncodingWarning(check, out);
        for (const LanguageLineProblem& warning : check.warnings)
            printLineFinding(warning, out);
    }
    out << check.differences.size() << " of the first " << LabelCount << " lines differ from the defaults\n";
    for (const LanguageLineDifference& difference : check.differences)
        out << "  line " << difference.line << ": " << quotedText(difference.text) << "  (default "
            << quotedText(difference.defaultText) << ")\n";
}

int savedFaultCount(const LanguageCheck& check)
{
    return (check.utf16Start.empty() ? 0 : 1) +
           static_cast<int>(std::count_if(check.problems.begin(), check.problems.end(),
                                          [](const LanguageLineProblem& problem) { return problem.what == NotUtf8; }));
}

bool printLanguageFindings(const LanguageCheck& check, const std::string& path, std::ostream& out)
{
    std::vector<LanguageLineProblem> notUtf8;
    std::copy_if(check.problems.begin(), check.problems.end(), std::back_inserter(notUtf8),
                 [](const LanguageLineProblem& problem) { return problem.what == NotUtf8; });
    if (!check.utf16Start.empty() || !notUtf8.empty()) {
        out << "\nFaults in how " << path << " is saved (as language --check names them):\n";
        if (!check.utf16Start.empty())
            printUtf16Fault(check, path, out);
        for (const LanguageLineProblem& problem : notUtf8)
            printLineFinding(problem, out);
        if (!notUtf8.empty())
            out << "The host draws only UTF-8 text: save the file as UTF-8 (a file saved as Windows-1252 holds "
                   "each accented letter as one byte that is not UTF-8).\n";
    }
    if (!check.warnings.empty() || byteOrderMarkSentence(check.encoding) != nullptr) {
        out << "\nWarnings about " << path << " (the panel works, but these texts do not show as you may mean them):\n";
        printEncodingWarning(check, out);
        for (const LanguageLineProblem& warning : check.warnings)
            printLineFinding(warning, out);
    }
    return savedFaultCount(check) > 0;
}

}  // namespace qav_config
