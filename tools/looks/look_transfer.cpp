/*
 * Carries one stored look between a game folder's value file and a look file that names its
 * morphs, and reports what a look file holds. Export and import run the same gates in order: the
 * place word, the game folder, its layout, its kept numbers, then the value file. The first gate
 * that fails ends the run before anything is written. Entering the game folder changes what
 * relative paths count from, so the user's look path is settled or read before that step. Import
 * then places the look on the folder's layout, prints the outcome, and writes when asked to apply.
 */
#include "looks/look_transfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "commands/looks.h"
#include "migrate/folder_migration.h"
#include "migrate/look_changes.h"
#include "storage/actor_storage.h"
#include "storage/file_paths.h"
#include "storage/look_file.h"
#include "storage/look_migration.h"
#include "storage/look_names.h"
#include "storage/value_files.h"
#include "utf8_paths.h"

using namespace qav;

namespace qav_config {

namespace {

constexpr int Refused = 1;
constexpr int UsageError = 2;
constexpr int Unreadable = 2;  // as check says of a file it cannot read
// The companions' value files are the last CompanionCount numbers, so the companion at index i of
// CompanionTable has file FirstCompanionFile + i. File 0 is the player's and files 1 to
// PresetSlotCount are the slots', so the table's order must follow the files' order.
constexpr int FirstCompanionFile = ValueFileCount - CompanionCount;

// A stored look of the folder: its value file, as valueFileName numbers them, and whose it is.
struct StoredPlace {
    int file = 0;
    std::string actor;
};

// Both sides go through lookNameKey, so spellings that give one key count as the same name.
bool sameName(std::string_view typed, std::string_view name) { return lookNameKey(typed) == lookNameKey(name); }

// Tries the player, then the slots, then the companions, and the first match wins. `place` is
// written on a match and left as it was otherwise.
bool findPlace(const std::string& word, StoredPlace& place)
{
    if (lookNameFault(word) != nullptr)
        return false;
    if (sameName(word, "player")) {
        place = {0, "Player"};
        return true;
    }
    for (int slot = 1; slot <= PresetSlotCount; slot++)
        if (sameName(word, "slot" + std::to_string(slot))) {
            place = {slot, "slot" + std::to_string(slot)};
            return true;
        }
    for (int i = 0; i < CompanionCount; i++)
        if (sameName(word, CompanionTable[i].name) || sameName(word, CompanionTable[i].formId)) {
            // The actor is the table's name even when a form id was typed, so messages and an
            // exported look's origin carry the name.
            place = {FirstCompanionFile + i, CompanionTable[i].name};
            return true;
        }
    return false;
}

// Reports an unknown place on `err`, because it is a mistake in the command line; callers return
// UsageError without adding a message.
bool placeGiven(const LookTransfer& transfer, StoredPlace& place, std::ostream& err)
{
    if (findPlace(transfer.place, place))
        return true;
    err << "qav-config: " << transfer.place
        << " names no stored look: give player, slot1 to slot3, or a companion's name or form id (qav-config "
           "companions lists them)\n";
    return false;
}

// The two parts are joined without a separator, so PluginFolder has to end in one. applyImport
// cuts the same prefix off again.
std::string storedPath(const StoredPlace& place) { return std::string(PluginFolder) + valueFileName(place.file); }

// `error` is the errno left by the read. It counts when the file could not be opened or read; for
// wrong content the outcome decides and errno is ignored.
std::string readFault(ValueFileOutcome outcome, int error)
{
    if (outcome == ValueFileOutcome::Failed || outcome == ValueFileOutcome::NoValue)
        return "it does not hold " + std::to_string(ValueCount) + " numbers";
    return error != 0 ? std::strerror(error) : "it cannot be opened";
}

// The layout the folder's value files hold, and the configuration's name: the record's,
// which has to be the configuration's too, or without a record the configuration's.
struct RecordedFolderLayout {
    LookLayout layout;
    std::string configName;
};

// On success `folder` holds a layout that fits the numbers in the value files. Each failure prints
// its reason, so the caller just stops.
bool readFolderLayout(RecordedFolderLayout& folder, std::ostream& out)
{
    // This comes before the layout is looked at: while a move is unfinished, some files may follow
    // the old layout and some the new, and no single layout would fit them all.
    if (migrationInterrupted(PluginFolder)) {
        out << "A move cut short waits in the folder (" << MigrationJournalName
            << "): QAV's next start, or qav-config migrate, finishes it first. Nothing written.\n";
        return false;
    }
    if (!convertedLayout(FilePath::Config, folder.layout, out, &folder.configName))
        return false;
    LookRecordBuffers buffers;
    const std::string record = std::string(PluginFolder) + LayoutRecordName;
    // Without a record, the configuration's layout stands for the files. With one, both must
    // agree, since a stored number has meaning by its position alone: read under another layout,
    // it would be given to the wrong morph.
    switch (readStoredLayout(PluginFolder, buffers)) {
    case StoredLayout::Unrecorded:
        return true;
    case StoredLayout::Known:
        if (sameLayout(buffers.recorded, folder.layout))
            return true;
        out << record << " says the stored looks follow another configuration than " << FilePath::Config << ": "
            << firstDifferences(buffers.recorded, folder.layout, FilePath::Config)
            << ". QAV's next start, or qav-config migrate, moves them to it first. Nothing written.\n";
        return false;
    case StoredLayout::Unknown:
        break;
    }
    out << record << ": it cannot be read, or it is not a record of " << LayoutPositions
        << " positions, so nothing tells which morph each stored number belongs to. Nothing written.\n";
    return false;
}

// The folder's kept numbers, or why they cannot be read.
bool readFolderKept(KeptNumbers& kept, std::ostream& out)
{
    std::string why;
    if (readKeptNumbers(PluginFolder, kept, why))
        return true;
    out << FilePath::Kept << ": " << why << ". Nothing written.\n";
    return false;
}

// Counts the positions with a morph name by taking the empty ones from the total: with 3 empty
// names the result is LayoutPositions - 3.
int morphsNamed(const LookLayout& layout)
{
    return static_cast<int>(LayoutPositions - std::count(layout.morphs.begin(), layout.morphs.end(), std::string()));
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The occurrence tells apart entries that share a morph name, and is shown from the second on: a
// slider entry for morph A with occurrence 2 and number 40 reads: slider "A" (occurrence 2): 40.
std::string keptText(const LookKept& entry)
{
    return std::string(entry.slider ? "slider " : "button ") + quoted(entry.morph) +
           (entry.occurrence > 1 ? " (occurrence " + std::to_string(entry.occurrence) + ")" : "") + ": " +
           std::to_string(entry.number);
}

// Any part of the origin may be empty in a look file. A missing actor or configuration is put in
// words, and a missing version is left out.
std::string originText(const LookOrigin& origin)
{
    const std::string actor = origin.actor.empty() ? "an actor it does not name" : origin.actor;
    const std::string config =
        origin.configuration.empty() ? "a configuration it does not name" : quoted(origin.configuration);
    return actor + " under " + config + (origin.version.empty() ? "" : ", QAV " + origin.version);
}

// The look's morphs that `placed` found no place for, its lines' and its kept ones.
std::vector<std::string> lackingMorphs(const Look& look, const LookPlacement& placed)
{
    std::vector<std::string> lacking;
    // Dropped positions are indexes into the look's own layout, not the target's, so name and
    // number are both taken from the look at `at`.
    for (int at = 0; at < LayoutPositions; at++)
        if (placed.plan.dropped[at])
            lacking.push_back(std::string(isSliderPosition(at) ? "slider " : "button ") +
                              quoted(look.layout.morphs[at]) + ": " + std::to_string(look.values.values[at]));
    for (const LookKept& entry : placed.lacking)
        lacking.push_back(keptText(entry));
    return lacking;
}

// A place of the target: the look's number for its morph, held within its range, or 0 for
// a morph the look does not name, or a number the look kept for it.
void printPlacedMorph(const Look& look, const LookPlacement& placed, const LookLayout& target, int at,
                      std::ostream& out)
{
    // PositionSource::Kept here goes with Moved: the number came from a position of the look, and
    // `plan.from` says which. A number from the look's kept entries has neither source and is
    // recognised below by not being 0.
    const PositionSource source = placed.plan.source[at];
    const int32_t number = placed.values.values[at];
    out << "  " << placeName(at) << " " << quoted(target.morphs[at]) << ": " << number;
    // The upper end is the target's, as its divider sets a slider's range; a button is 0 or 1. If
    // the look holds 150 and the top is 100, the line shows 100 and then says the look holds 150,
    // held within 0..100.
    const int32_t top = isSliderPosition(at) ? sliderTopOf(target.dividers[at]) : 1;
    const bool named = source == PositionSource::Kept || source == PositionSource::Moved;
    if (named && placed.held[at])
        out << " (the look holds " << look.values.values[placed.plan.from[at]] << ", held within 0.." << top << ")";
    else if (!named && number != 0)
        out << " (a number the look kept for this morph" << (placed.held[at] ? ", held within its range)" : ")");
    else if (!named)
        out << " (not in the look: starts at 0)";
    out << "\n";
}

void printPlacement(const Look& look, const LookPlacement& placed, const LookLayout& target, std::ostream& out)
{
    // Target positions without a morph are skipped, while colours below are all listed, including
    // those the look does not give.
    for (int at = 0; at < LayoutPositions; at++)
        if (!target.morphs[at].empty())
            printPlacedMorph(look, placed, target, at, out);
    for (int i = 0; i < LookColorCount; i++) {
        // The colours sit next to each other in the record from ValueIndex::SkinTone on, in the
        // order of LookColorNames.
        out << "  color " << LookColorNames[i] << ": " << placed.values.values[ValueIndex::SkinTone + i];
        if (!look.colorGiven[i])
            out << " (not in the look: stays)";
        else if (placed.colorHeld[i])
            out << " (the look holds " << look.values.values[ValueIndex::SkinTone + i] << ", held within its row)";
        out << "\n";
    }
    const std::vector<std::string> lacking = lackingMorphs(look, placed);
    if (lacking.empty())
        return;
    out << "Not in this configuration, kept in " << KeptNumbersName << " for when the morph returns:\n";
    for (const std::string& line : lacking)
        out << "  " << line << "\n";
}

bool readGivenLook(const std::string& path, Look& look, std::ostream& out)
{
    LookFault fault;
    if (readLookFile(path.c_str(), look, fault) == LookReadOutcome::Read)
        return true;
    out << path << ": " << lookFaultText(fault) << ". Nothing written.\n";
    return false;
}

// The stored look's numbers; a file not there yet holds zeros.
bool readStoredValues(const std::string& path, ValueRecord& record, bool& existed, std::ostream& out)
{
    // errno is cleared first so that an error left by an earlier call is not given as the reason
    // for this one.
    errno = 0;
    const ValueFileOutcome outcome = readValueFile(path.c_str(), record);
    // A missing file counts as success here, with `existed` false. Export refuses in that case,
    // while import goes on from the record as the caller passed it.
    existed = outcome != ValueFileOutcome::NotFound;
    if (outcome == ValueFileOutcome::Done || !existed)
        return true;
    out << path << ": " << readFault(outcome, errno) << ". Nothing written.\n";
    return false;
}

// Writes the import: the kept numbers first, as the plugin's save writes them, then the
// value file, each whole after its old content went into a backup folder.
int applyImport(const std::string& path, const ValueRecord& values, const KeptNumbers& kept, bool keptChanged,
                std::ostream& out)
{
    const ValueRecordText text = valueRecordText(values);
    std::vector<ReplacedFile> files;
    if (keptChanged)
        files.push_back({KeptNumbersName, keptNumbersText(kept)});
    // replaceFolderFiles takes names relative to the folder, so the prefix that storedPath added
    // is cut off. `path` must therefore come from storedPath.
    files.push_back({path.substr(std::strlen(PluginFolder)), std::string(text.bytes, text.size)});
    const MigrationResult result = replaceFolderFiles(PluginFolder, files);
    if (result.outcome == MigrationOutcome::Stopped) {
        out << result.failedPath << ": " << result.failure << ". Nothing changed.\n";
        return Refused;
    }
    out << path << " now holds the look"
        << (keptChanged ? std::string(", and ") + FilePath::Kept + " its kept numbers" : "")
        << (result.backupFolder.empty() ? "." : "; the old files are in " + result.backupFolder) << "\n";
    return 0;
}

}  // namespace

int exportLook(const LookTransfer& transfer, std::ostream& out, std::ostream& err)
{
    StoredPlace place;
    if (!placeGiven(transfer, place, err))
        return UsageError;
    // The output counts from where qav-config was started, before it enters the game folder.
    std::error_code error;
    // The absolute path is used for writing, while messages show the path as the user typed it.
    const std::string output = utf8FromPath(std::filesystem::absolute(pathFromUtf8(transfer.lookPath), error));
    RecordedFolderLayout folder;
    KeptNumbers kept;
    // The order matters: the layout and the kept numbers are read by paths relative to the game
    // folder, so it has to be entered first.
    if (!enterGameFolder(transfer.gameFolder, err) || !readFolderLayout(folder, out) || !readFolderKept(kept, out))
        return Refused;
    const std::string path = storedPath(place);
    ValueRecord record;
    bool existed = false;
    if (!readStoredValues(path, record, existed, out))
        return Refused;
    if (!existed) {
        out << path << ": there is no stored look of " << place.actor << ". Nothing written.\n";
        return Refused;
    }
    const char* file = valueFileName(place.file);
    // The kept numbers of this value file go into the look too, so morphs that the present
    // configuration lacks are not lost by the export.
    const std::string text = lookFileText(folder.layout, record, {place.actor, folder.configName, transfer.version},
                                          lookKeptOf(keptNumbersOf(kept, file, file)));
    errno = 0;
    if (writeWholeFile(output.c_str(), text.data(), text.size()) != ValueFileOutcome::Done) {
        out << transfer.lookPath << ": cannot be written: " << (errno != 0 ? std::strerror(errno) : "it cannot be made")
            << "\n";
        return Refused;
    }
    out << transfer.lookPath << ": the look of " << place.actor << " from " << path << ", "
        << morphsNamed(folder.layout) << " morphs by name under " << quoted(folder.configName) << "\n";
    return 0;
}

int importLook(const LookTransfer& transfer, std::ostream& out, std::ostream& err)
{
    StoredPlace place;
    if (!placeGiven(transfer, place, err))
        return UsageError;
    Look look;
    RecordedFolderLayout folder;
    KeptNumbers kept;
    // The look file is read before the game folder is entered, so a relative path to it still
    // counts from where the program was started.
    if (!readGivenLook(transfer.lookPath, look, out) || !enterGameFolder(transfer.gameFolder, err) ||
        !readFolderLayout(folder, out) || !readFolderKept(kept, out))
        return Refused;
    const std::string path = storedPath(place);
    ValueRecord current;
    bool existed = false;
    if (!readStoredValues(path, current, existed, out))
        return Refused;
    // The current record is passed in because a colour the look does not give stays as the file
    // has it.
    const LookPlacement placed = placeLook(look, folder.layout, colorRowTops(), current);
    out << "The look of " << originText(look.origin) << ", into " << place.actor << " (" << path << ") under "
        << quoted(folder.configName) << ":\n";
    printPlacement(look, placed, folder.layout, out);
    // The look replaces the file's whole, so its numbers of lacking morphs replace the file's kept ones.
    const char* file = valueFileName(place.file);
    const KeptNumbers keptBefore = kept;
    replaceKeptNumbers(kept, file, lackingNumbers(look, placed, file));
    // The two are compared as the text that would be written, so an unchanged kept file is neither
    // replaced nor backed up.
    const bool keptChanged = keptNumbersText(kept) != keptNumbersText(keptBefore);
    // `existed` is needed here: a look of zeros equals the zeros that stand for a missing file,
    // yet that file still has to be made.
    if (existed && placed.values.values == current.values && !keptChanged) {
        out << path << " holds this look already. Nothing written.\n";
        return 0;
    }
    // A dry run stops after all the checks and the full listing, so it meets the same refusals as
    // a real run up to the write itself.
    if (!transfer.apply) {
        out << "Dry run: nothing written. With --apply, " << path
            << " holds these numbers, the old files kept in a backup folder there.\n";
        return 0;
    }
    return applyImport(path, placed.values, kept, keptChanged, out);
}

// Needs no game folder, so it shows the look's own names and numbers without holding them to a
// configuration's ranges.
int showLookFile(const std::string& path, std::ostream& out)
{
    Look look;
    LookFault fault;
    if (const LookReadOutcome outcome = readLookFile(path.c_str(), look, fault); outcome != LookReadOutcome::Read) {
        out << path << ": " << lookFaultText(fault) << "\n";
        // A damaged file gives 1 and any other failed read gives 2, the same split as in
        // printLookAgainst.
        return outcome == LookReadOutcome::Damaged ? Refused : Unreadable;
    }
    out << path << ": a look file, the look of " << originText(look.origin) << ", " << morphsNamed(look.layout)
        << " morphs by name:\n";
    for (int at = 0; at < LayoutPositions; at++)
        if (!look.layout.morphs[at].empty())
            out << "  " << (isSliderPosition(at) ? "slider " : "button ") << quoted(look.layout.morphs[at]) << ": "
                << look.values.values[at] << "\n";
    for (int i = 0; i < LookColorCount; i++)
        if (look.colorGiven[i])
            out << "  color " << LookColorNames[i] << ": " << look.values.values[ValueIndex::SkinTone + i] << "\n";
    for (const LookKept& entry : look.kept)
        out << "  kept " << keptText(entry) << "\n";
    out << "qav-config import " << path << " GAME_FOLDER PLACE shows what it gives in a game folder.\n";
    return 0;
}

int printLookAgainst(const std::string& path, const LookLayout& layout, std::ostream& out)
{
    Look look;
    out << "\nLook " << path << ":\n";
    LookFault fault;
    if (const LookReadOutcome outcome = readLookFile(path.c_str(), look, fault); outcome != LookReadOutcome::Read) {
        out << path << ": " << lookFaultText(fault) << "\n";
        return outcome == LookReadOutcome::Damaged ? Refused : Unreadable;
    }
    // An empty record will do for the current values: just the morphs without a place are
    // reported, and the placed numbers are not shown.
    const LookPlacement placed = placeLook(look, layout, colorRowTops(), ValueRecord{});
    const std::vector<std::string> lacking = lackingMorphs(look, placed);
    if (lacking.empty()) {
        out << "The configuration has every morph of the look.\n";
        return 0;
    }
    // Lacking morphs are a finding, not a failure, so the status stays 0.
    out << "The configuration lacks " << lacking.size() << " of the look's morphs, which a load keeps for when they "
        << "return:\n";
    for (const std::string& line : lacking)
        out << "  " << line << "\n";
    return 0;
}

}  // namespace qav_config
