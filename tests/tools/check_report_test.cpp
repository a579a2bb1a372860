// The check's report from a hand-built result: each finding under the section its row names,
// the sections in the report's order, and the exit status from the result alone.
#include <gtest/gtest.h>

#include <sstream>

#include "check/check_report.h"

using namespace qav_config;

namespace {

// Builds a finding from any code text and section, so a test can use plugin codes such as "C015"
// that checkFinding, which needs a CheckCode, is not used for here. The fields not set keep their
// defaults, which is why the expected reports show one line for each finding, with no "holds" or
// "should" lines under it.
Finding finding(std::string code, FindingSection section, int line, std::string what = {})
{
    Finding found;
    found.code = std::move(code);
    found.section = section;
    found.line = line;
    found.what = std::move(what);
    return found;
}

// Takes both the printed name and the section from the code's own row, so a changed row changes
// where the finding lands in the report. The enum is needed because a name alone can be ambiguous:
// "morph-blank" names both a warning and a fault.
Finding checkFinding(CheckCode code, int line, std::string what = {})
{
    return finding(checkCodeName(code), checkCodeRow(code).section, line, std::move(what));
}

// Prints under the fixed name "c.txt", which the expected texts start with, and without a
// translation verdict.
std::string report(const ConfigCheck& check)
{
    std::ostringstream out;
    printConfigCheck(check, "c.txt", out);
    return out.str();
}

}  // namespace

// The faults are listed in the report's order of sections whatever order they were found in,
// and a finding of the whole file stands with the controls when its row says so.
TEST(CheckReport, FaultsStandUnderTheSectionsTheirRowsName)
{
    ConfigCheck check;
    check.readable = true;
    check.faults = {checkFinding(CheckCode::NulByte, -1, "a morph"), finding("C015", FindingSection::AfterStop, 29),
                    finding("C011", FindingSection::PluginStop, 10, "the divider of slider 1"),
                    checkFinding(CheckCode::Utf16, -1)};
    check.warnings = {checkFinding(CheckCode::ShortFile, 5)};
    const std::string text = report(check);
    const std::string expected =
        "c.txt: faulty, 4 faults, 1 warning\n"
        "\nFaults in how the file is saved (the plugin reads it otherwise than an editor shows it):\n"
        "  utf-16 in the whole file\n"
        "\nFaults (the plugin takes no value after the first one, though it still tests that lines 2, 6, 8 and 26 "
        "are empty, and closes with \"C100 Config conversion faulty\"):\n"
        "  C011 at line 11 (the plugin's line 10): the divider of slider 1\n"
        "\nFaults after the stop (the plugin takes no value from line 11 on, so it reports each of these only once "
        "the faults before it are fixed; the file is not " +
        std::to_string(qav::ExpectedConfigLength) +
        " lines long, and a line too few or too many moves every "
        "block after it, so fix that first):\n"
        "  C015 at line 30 (the plugin's line 29)\n"
        "\nFaults the plugin does not report (it takes these lines, but the controls they make cannot work):\n"
        "  nul-byte in the whole file: a morph\n"
        "\nWarnings (the plugin accepts these, but they are likely mistakes):\n"
        "  short-file at line 6 (the plugin's line 5)\n";
    // Only the part before the panel is compared. Should the panel heading be absent, find gives
    // npos and substr keeps the whole text, so the comparison still works.
    EXPECT_EQ(text.substr(0, text.find("\nThe panel:")), expected) << text;
}

TEST(CheckReport, ClearSectionsAreLeftOutAndThePanelFollows)
{
    ConfigCheck check;
    check.readable = true;
    // Needed for a clean verdict: a readable file that was not converted counts as faulty even
    // with no fault listed.
    check.converted = true;
    check.panel.name = "Mine";
    // The morph ends in a blank, which the quotes in the report make visible. The amount is set
    // apart from the list because the report prints both.
    check.panel.buttons = {{"Wide", "JawWide "}};
    check.panel.buttonAmount = 1;
    EXPECT_EQ(report(check), "c.txt: clean, 0 faults, 0 warnings\n"
                             "\nThe panel:\n"
                             "  name:                Mine\n"
                             "  companion selection: hidden\n"
                             "  colour rows:         none\n"
                             "  input line:          hidden\n"
                             "  quick-morph buttons: 1 (button amount 1)\n"
                             "    1. Wide  morph \"JawWide \"\n"
                             "  slider morphs:       0 (slider amount 0)\n");
}

TEST(CheckReport, StatusComesFromTheResultAlone)
{
    // The first row has converted false as well, yet expects CheckUnreadable, so an unreadable
    // file must be ruled out before a failed conversion is judged. The second shows that warnings
    // never make the status faulty.
    const struct {
        bool readable;
        bool converted;
        int faults;
        int warnings;
        CheckStatus status;
    } cases[] = {
        {false, false, 0, 0, CheckUnreadable},
        {true, true, 0, 3, CheckClean},
        {true, false, 0, 0, CheckFaulty},  // a fault of the plugin's that the checker lists nowhere else
        {true, true, 1, 0, CheckFaulty},
    };
    for (const auto& c : cases) {
        ConfigCheck check;
        check.readable = c.readable;
        check.converted = c.converted;
        // Default findings are enough, since the status depends on whether there are faults, not
        // on what they hold.
        check.faults.resize(static_cast<size_t>(c.faults));
        check.warnings.resize(static_cast<size_t>(c.warnings));
        EXPECT_EQ(checkStatus(check), c.status) << c.readable << c.converted << c.faults;
    }
    // readable keeps its default here, and the reason is then the whole report: no counts,
    // sections or panel follow.
    ConfigCheck unreadable;
    unreadable.unreadableReason = "it is a folder";
    EXPECT_EQ(report(unreadable), "c.txt: cannot be read: it is a folder\n");
}

// With a translation that has faults in how it is saved, the report opens and closes with the
// failure and its cause; the configuration's own verdict follows, and stands alone otherwise.
TEST(CheckReport, ATranslationsFaultsOpenAndCloseTheReport)
{
    // With savedFaults at 0 the translation is not named at all, even when the configuration has a
    // fault. Counts of 1 and 15 cover both "fault" and "faults".
    const struct {
        int savedFaults;
        int configFaults;
        const char* opening;
        const char* closing;
    } cases[] = {
        {0, 0, "c.txt: clean, 0 faults, 0 warnings\n", ""},
        {0, 1, "c.txt: faulty, 1 fault, 0 warnings\n", ""},
        {15, 0,
         "c.txt with de.txt: faulty, because of 15 faults in how de.txt is saved (at the end); the configuration "
         "alone: clean, 0 faults, 0 warnings\n",
         "\nc.txt with de.txt: faulty, because of 15 faults in how de.txt is saved (above); the configuration alone "
         "is clean.\n"},
        {1, 2,
         "c.txt with de.txt: faulty, because of 1 fault in how de.txt is saved (at the end); the configuration "
         "alone: faulty, 2 faults, 0 warnings\n",
         "\nc.txt with de.txt: faulty, because of 1 fault in how de.txt is saved (above); the configuration alone "
         "is faulty too.\n"},
    };
    for (const auto& c : cases) {
        ConfigCheck check;
        check.readable = true;
        check.converted = true;
        // Repeats one finding as often as the row asks. It is a controls fault, so it can stand
        // beside converted being true and still make the configuration faulty.
        check.faults.assign(static_cast<size_t>(c.configFaults), finding("line-too-long", FindingSection::Controls, 3));
        const TranslationVerdict translation{"de.txt", c.savedFaults};
        // Separate streams let the closing text be compared whole, which also proves that it is
        // empty when the translation has no faults.
        std::ostringstream opened, closed;
        printConfigCheck(check, "c.txt", opened, translation);
        printTranslationVerdict(check, "c.txt", translation, closed);
        // Adding 1 keeps the line break in the compared text. Without any line break, npos + 1
        // wraps to 0 and the empty result fails the comparison.
        EXPECT_EQ(opened.str().substr(0, opened.str().find('\n') + 1), c.opening);
        EXPECT_EQ(closed.str(), c.closing);
    }
}
