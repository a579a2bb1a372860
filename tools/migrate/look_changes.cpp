/*
 * Turns the comparison of two stored-look layouts, and the result of moving files between them,
 * into report text. convertedLayout brings in a configuration file: it fills a LookLayout once the
 * checker has read and converted the file. Two layouts then go to firstDifferences, which compares
 * them position by position, or to printLookChanges, which has planLookMove work out a plan and
 * puts that plan into words. printMigration reports a finished MigrationResult and looks at no
 * layout. The functions share no state: text goes to the caller's stream or comes back as a
 * string.
 */
#include "migrate/look_changes.h"

#include <algorithm>
#include <vector>

#include "check/config_check.h"

using namespace qav;

namespace qav_config {

// One index covers both kinds of control, sliders before buttons, and each kind is numbered from
// 1: position 0 is "slider 1" and position SliderCount is "button 1".
std::string placeName(int position)
{
    return isSliderPosition(position) ? "slider " + std::to_string(position + 1)
                                      : "button " + std::to_string(position - SliderCount + 1);
}

namespace {

std::string quoted(const std::string& morph) { return "\"" + morph + "\""; }

// Positions named when two layouts differ.
constexpr int DifferencesNamed = 3;

// firstDifferences asks for the divider at slider positions only, so a button's position is not
// used as an index into dividers here.
std::string positionText(const LookLayout& layout, int at, bool withDivider)
{
    const std::string& morph = layout.morphs[at];
    std::string text = morph.empty() ? "the placeholder -" : quoted(morph);
    if (withDivider)
        text += " with divider " + std::to_string(layout.dividers[at]);
    return text;
}

}  // namespace

// Empty when the morphs agree at every position and the dividers agree at every slider. The text
// stops after DifferencesNamed entries and does not say whether more follow.
std::string firstDifferences(const LookLayout& stored, const LookLayout& given, const std::string& givenName)
{
    std::string text;
    int named = 0;
    for (int at = 0; at < LayoutPositions && named < DifferencesNamed; at++) {
        // A button counts as having the same divider, and the short circuit keeps its position
        // from being looked up in dividers.
        const bool sameDivider = !isSliderPosition(at) || stored.dividers[at] == given.dividers[at];
        if (stored.morphs[at] == given.morphs[at] && sameDivider)
            continue;
        // The separator test reads `named` before it grows, so the first entry gets no "; ". A
        // divider is written only where it differs: the same morph with dividers 10 and 20 is
        // named on both sides, each with its own divider.
        text += (named++ > 0 ? "; " : "") + placeName(at) + ": the files hold " +
                positionText(stored, at, !sameDivider) + ", " + givenName + " has " +
                positionText(given, at, !sameDivider);
    }
    return text;
}

bool convertedLayout(const std::string& path, LookLayout& layout, std::ostream& out, std::string* name)
{
    const ConfigCheck check = checkConfigFile(path);
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return false;
    }
    if (!check.converted) {
        out << path << ": the plugin stops at a fault in this file (qav-config check " << path
            << " lists it), and a configuration with a fault moves no stored look\n";
        return false;
    }
    // The caller's layout and name are written only from here on, so a refused file leaves both as
    // they were.
    layout = check.layout;
    if (name != nullptr)
        *name = check.panel.name;
    return true;
}

// The first pass runs over positions of the new layout, the second over positions of the old one,
// because a dropped morph has no place in the new layout. Warnings are gathered in both passes and
// printed after the whole list.
bool printLookChanges(const LookLayout& before, const LookLayout& after, std::ostream& out)
{
    const LookPlan plan = planLookMove(before, after);
    if (plan.changesNothing()) {
        out << "Stored looks: nothing moves; every number stays where it is.\n";
        return false;
    }
    out << "Stored looks: " << plan.moved << " moved, " << plan.newMorphs << " new, " << plan.droppedMorphs
        << " dropped, " << plan.renamed << " renamed in place, " << plan.dividerChanges << " divider changes\n";
    std::vector<std::string> warnings;
    for (int at = 0; at < LayoutPositions; at++) {
        // `from` is a position in `before`, while `at` is one in `after`; mixing them up would
        // name the wrong morph or divider for a moved one.
        const int from = plan.from[at];
        switch (plan.source[at]) {
        case PositionSource::Moved:
            out << "  moves: " << quoted(after.morphs[at]) << " from " << placeName(from) << " to " << placeName(at)
                << "\n";
            break;
        case PositionSource::New:
            out << "  new: " << quoted(after.morphs[at]) << " at " << placeName(at) << ", starts at 0\n";
            break;
        // A rename stays in its position, so the old name is read at `at` as well.
        case PositionSource::Renamed:
            out << "  renamed, keeps its numbers: " << placeName(at) << " " << quoted(before.morphs[at]) << " is now "
                << quoted(after.morphs[at]) << "\n";
            warnings.push_back(placeName(at) + " pairs " + quoted(after.morphs[at]) + " with " +
                               quoted(before.morphs[at]) +
                               " by its position: right for a corrected name; for another morph, its looks would "
                               "take the old morph's numbers");
            break;
        // These print no line of their own, but a position that keeps its morph can still be
        // listed for its divider, since that test stands after the switch.
        case PositionSource::Kept:
        case PositionSource::Cleared:
            break;
        }
        // As the move holds it: the old slider never sent more, the new one cannot go further.
        if (plan.rescaled[at])
            out << "  divider: " << quoted(after.morphs[at]) << " at " << placeName(at) << " from "
                << before.dividers[from] << " to " << after.dividers[at] << ", its position held within 0 to "
                << std::min(sliderTopOf(before.dividers[from]), sliderTopOf(after.dividers[at]))
                << ", the lower of both tops\n";
    }
    for (int at = 0; at < LayoutPositions; at++)
        if (plan.dropped[at]) {
            out << "  dropped: " << quoted(before.morphs[at]) << " from " << placeName(at) << "\n";
            warnings.push_back(quoted(before.morphs[at]) + " (" + placeName(at) +
                               ") is dropped: its numbers leave every stored look; " + KeptNumbersName +
                               " keeps them, and they return when a later configuration holds the morph again");
        }
    for (const std::string& warning : warnings)
        out << "warning: " << warning << "\n";
    // Only a rename or a drop makes this true; moves, new morphs and divider changes are listed
    // without a warning.
    return !warnings.empty();
}

void printMigration(const MigrationResult& result, bool dryRun, std::ostream& out)
{
    switch (result.outcome) {
    case MigrationOutcome::Stopped:
        out << "Nothing moved: " << result.failedPath << ": " << result.failure << "\n";
        return;
    case MigrationOutcome::NothingToDo:
    case MigrationOutcome::RecordWritten:
        out << (dryRun ? "No value file to move.\n" : "No value file to move; the record now holds the new layout.\n");
        return;
    case MigrationOutcome::Moved:
        break;
    }
    out << (dryRun ? countedText(result.filesChanged, "file would change", "files would change")
                   : countedText(result.filesChanged, "file changed", "files changed"))
        << ", " << countedText(result.numbersMoved, "number moved", "numbers moved") << ", "
        << countedText(result.numbersReturned, "number returned", "numbers returned");
    // The three counts before this one are printed even when they are 0; this one appears only
    // when something was given up.
    if (result.keptGivenUp > 0)
        out << ", " << countedText(result.keptGivenUp, "kept number given up", "kept numbers given up");
    out << ".\n";
    if (dryRun)
        out << "Dry run: nothing written. Add --apply to move the files, after a backup of them.\n";
    else
        out << "The old files are in " << result.backupFolder << "\n";
}

}  // namespace qav_config
