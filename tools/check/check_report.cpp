/*
 * Turns a finished ConfigCheck into the text a user reads and changes nothing in it. The result
 * line comes first, then the faults section by section, the warnings and a summary of the panel.
 * The faults are one list, which is gone through once per section, so their order within a section
 * is the order the check stored them in. A translation's faults are named in the result line and
 * once more by printTranslationVerdict, whose wording expects the translation's own report to
 * stand between the two.
 */
#include "check/check_report.h"

#include <algorithm>
#include <ostream>

#include "check/line_roles.h"
#include "config/color_row_table.h"
#include "config/config_buffer.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "text/shown_text.h"

using namespace qav;

namespace qav_config {

// An unreadable file is told apart first, since its other fields say nothing about the content.
// Clean needs both an empty fault list and a conversion that went through; warnings do not count.
CheckStatus checkStatus(const ConfigCheck& check)
{
    if (!check.readable)
        return CheckUnreadable;
    return check.faults.empty() && check.converted ? CheckClean : CheckFaulty;
}

namespace {

constexpr const char* HiddenBannerName = "#-#";  // the plugin logs no name banner for it

std::string placeOf(int line)
{
    if (line < 0)
        return "in the whole file";
    return "at line " + std::to_string(line + 1) + " (the plugin's line " + std::to_string(line) + ")";
}

// Empty parts are left out, so a finding takes one line at least. The plugin's lines are made
// visible here, while the other texts are printed as they come.
void printFinding(const Finding& found, std::ostream& out)
{
    out << "  " << found.code << " " << placeOf(found.line);
    if (!found.what.empty())
        out << ": " << found.what;
    out << "\n";
    if (!found.holds.empty())
        out << "      holds:  " << found.holds << "\n";
    if (!found.should.empty())
        out << "      should: " << found.should << "\n";
    for (const std::string& line : found.pluginLines)
        out << "      plugin: " << visibleText(line) << "\n";
}

// The heading waits for the first finding of its section, so a section without findings prints
// nothing, not even the blank line.
void printFindings(const std::vector<Finding>& findings, FindingSection section, const std::string& heading,
                   std::ostream& out)
{
    bool headed = false;
    for (const Finding& found : findings) {
        if (found.section != section)
            continue;
        if (!headed)
            out << "\n" << heading << "\n";
        headed = true;
        printFinding(found, out);
    }
}

const char* shownOrHidden(bool shown) { return shown ? "shown" : "hidden"; }

void printPanel(const PanelSummary& panel, std::ostream& out)
{
    std::string rows;
    // The panel's flags and ColorRows share one index. The separator is chosen before the name is
    // appended, so the first name gets none; the std::string is needed because two character
    // pointers cannot be added.
    for (int i = 0; i < ColorRowCount; i++)
        if (panel.colorRows[i])
            rows += (rows.empty() ? "" : ", ") + std::string(ColorRows[i].reportName);
    out << "The panel:\n"
        << "  name:                " << visibleStart(panel.name, ShownLineBytes)
        << (panel.name == HiddenBannerName ? "  (this name hides the name banner: the minilog shows no name)" : "")
        << "\n"
        << "  companion selection: " << shownOrHidden(panel.companions) << "\n"
        << "  colour rows:         " << (rows.empty() ? "none" : rows) << "\n"
        << "  input line:          " << shownOrHidden(panel.input) << "\n"
        << "  quick-morph buttons: " << panel.buttons.size() << " (button amount " << panel.buttonAmount << ")\n";
    // Captions are printed whole, but a morph is cut to ShownMorphBytes. The numbers count the
    // entries of this list from 1.
    for (size_t k = 0; k < panel.buttons.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.buttons[k].caption) << "  morph \""
            << visibleStart(panel.buttons[k].morph, ShownMorphBytes) << "\"\n";
    out << "  slider morphs:       " << panel.sliders.size() << " (slider amount " << panel.sliderAmount << ")\n";
    for (size_t k = 0; k < panel.sliders.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.sliders[k].caption) << "  morph \""
            << visibleStart(panel.sliders[k].morph, ShownMorphBytes) << "\"  0 to " << panel.sliders[k].top << "\n";
}

}  // namespace

// "12 faults in how de1252.txt is saved"
std::string translationFaults(const TranslationVerdict& translation)
{
    return std::to_string(translation.savedFaults) + (translation.savedFaults == 1 ? " fault" : " faults") +
           " in how " + translation.path + " is saved";
}

void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out,
                      const TranslationVerdict& translation)
{
    // Nothing else in the check is used for an unreadable file, so the report ends after the
    // reason, without a panel.
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return;
    }
    // The translation's faults make the pair faulty, but the verdict and counts that follow are
    // for the configuration alone and may still read "clean, 0 faults, 0 warnings".
    if (translation.savedFaults > 0)
        out << path << " with " << translation.path << ": faulty, because of " << translationFaults(translation)
            << " (at the end); the configuration alone: ";
    else
        out << path << ": ";
    out << (checkStatus(check) == CheckClean ? "clean" : "faulty") << ", " << check.faults.size()
        << (check.faults.size() == 1 ? " fault, " : " faults, ") << check.warnings.size()
        << (check.warnings.size() == 1 ? " warning" : " warnings") << "\n";
    printFindings(check.faults, FindingSection::SavedFile,
                  "Faults in how the file is saved (the plugin reads it otherwise than "
                  "an editor shows it):",
                  out);
    printFindings(check.faults, FindingSection::PluginStop,
                  "Faults (the plugin takes no value after the first one, though it still tests that lines " +
                      linesTestedAfterFault() + " are empty, and closes with \"" +
                      codeText(MessageCode::ConversionFaulty) + LabelRows[LabelConfigConversionFaulty].text + "\"):",
                  out);
    const auto stop = std::find_if(check.faults.begin(), check.faults.end(),
                                   [](const Finding& found) { return found.section == FindingSection::PluginStop; });
    // A line too few or too many puts every later block out of place, each then a fault.
    const bool linesMoved = std::any_of(check.warnings.begin(), check.warnings.end(), [](const Finding& found) {
        // Both codes belong to the warnings section, so they are looked for there and not among
        // the faults.
        return found.code == checkCodeName(CheckCode::ShortFile) || found.code == checkCodeName(CheckCode::LongFile);
    });
    if (stop != check.faults.end())
        printFindings(check.faults, FindingSection::AfterStop,
                      "Faults after the stop (the plugin takes no value from line " + std::to_string(stop->line + 1) +
                          " on, so it reports each of these only once the faults before it are fixed" +
                          (linesMoved ? "; the file is not " + std::to_string(ExpectedConfigLength) +
                                            " lines long, and a line too few or too many moves every block after it, "
                                            "so fix that first"
                                      : std::string()) +
                          "):",
                      out);
    printFindings(
        check.faults, FindingSection::Controls,
        "Faults the plugin does not report (it takes these lines, but the controls they make cannot work):", out);
    // Warnings have a list of their own and need no choice by section.
    if (!check.warnings.empty()) {
        out << "\nWarnings (the plugin accepts these, but they are likely mistakes):\n";
        for (const Finding& found : check.warnings)
            printFinding(found, out);
    }
    out << "\n";
    printPanel(check.panel, out);
}

// To be called after the translation's report, as "(above)" refers to it. It repeats the result
// because the configuration's own line is far up by then, and prints nothing when the translation
// is saved without faults.
void printTranslationVerdict(const ConfigCheck& check, const std::string& path, const TranslationVerdict& translation,
                             std::ostream& out)
{
    if (translation.savedFaults == 0)
        return;
    out << "\n"
        << path << " with " << translation.path << ": faulty, because of " << translationFaults(translation)
        << " (above); the configuration alone is " << (checkStatus(check) == CheckClean ? "clean" : "faulty too")
        << ".\n";
}

}  // namespace qav_config
