// The language file's lines, one per label: the defaults to translate from with what
// each is for, and a check of a translation's length, of texts that cannot work on the
// panel (alone, or with the captions of a configuration), and of the lines that differ
// from the defaults.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/text_lines.h"

namespace qav_config {

struct PanelSummary;
struct PanelWidget;

struct LanguageLineDifference {
    int line = 0;  // 1-based, as a text editor counts
    std::string text;
    std::string defaultText;
};

// A text among the first LabelCount that the plugin takes but the panel cannot show as meant.
struct LanguageLineProblem {
    LanguageLineDifference place;
    std::string what;  // "is empty", "is not UTF-8", ...
};

struct LanguageCheck {
    bool readable = false;
    std::string unreadableReason;
    int lineCount = 0;
    qav::TextEncoding encoding = qav::TextEncoding::Bytes;  // as the plugin reads the file
    // The first line of a file saved as UTF-16 that the plugin reads as bytes (it has no byte-order
    // mark, or is not whole UTF-16), whose lines are then not checked.
    std::string utf16Start;
    std::vector<LanguageLineProblem> problems;
    // Texts that show, but not as the translator may mean them: alike on two widgets, showing
    // nothing, cut in the minilog, or with characters the game's font lacks.
    std::vector<LanguageLineProblem> warnings;
    std::vector<LanguageLineDifference> differences;  // within the first LabelCount lines
};

// The default texts in order, one a line.
std::vector<std::string> defaultLanguageLines();
// For translators: each line's number, default text, and where it shows, what it does
// and any length or blank that matters.
void printLanguageGuide(std::ostream& out);
LanguageCheck checkLanguageFile(const std::string& path);
// Adds a warning for each of the panel's own labels that a configuration's caption equals:
// `widgets` are those of a configuration checked with this language file.
void findLabelsEqualToCaptions(const std::vector<PanelWidget>& widgets, LanguageCheck& check);
// Adds a warning for each button row of `panel` that holds a label of the file and needs more
// room than its pane gives it in the simulator's desktop window at its default size, where the
// row wraps: on the row's widest label of the file. `panel` is that of a configuration checked
// with this language file.
void findRowsTooWide(const PanelSummary& panel, LanguageCheck& check);
// The panel a language file gives on the template's configuration, which shows every row of the
// panel's own buttons, "Select actor" included; empty when no temporary file can be written.
PanelSummary templatePanel(const std::string& languagePath);
// 0 for a file of exactly LabelCount lines without a problem (warnings allowed), 1 for any other
// length, a problem or a file saved as UTF-16, 2 when it cannot be read.
int languageCheckStatus(const LanguageCheck& check);
void printLanguageCheck(const LanguageCheck& check, const std::string& path, std::ostream& out);
// The faults in how the file is saved: a start as UTF-16 that the plugin reads as bytes, and
// each line that is not UTF-8.
int savedFaultCount(const LanguageCheck& check);
// For the report of a configuration checked with this language file: the faults in how the
// file is saved, then the warnings; nothing when there are none. Returns whether there is
// such a fault.
bool printLanguageFindings(const LanguageCheck& check, const std::string& path, std::ostream& out);

}  // namespace qav_config
