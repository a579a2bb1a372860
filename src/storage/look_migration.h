// Moves every stored look of a folder to a new layout: the player's file, the three
// presets and each companion's file, all or none. Before any file changes, the files
// and the layout record are copied into a backup folder, and a journal names it. Each
// new file is made from its backup copy, so a start that finds the journal redoes the
// whole move from there and never moves a file twice. The journal goes once the record
// holds the new layout.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "storage/kept_numbers.h"
#include "storage/look_layout.h"

namespace qav {

struct MessageLog;

inline constexpr const char* MigrationJournalName = "Migration_QAV.txt";
inline constexpr const char* BackupFolderPrefix = "Backup_";

// The value files a folder may hold: Save, uSave1 to uSave3, then the companions' files.
inline constexpr int ValueFileCount = 4 + 27;
const char* valueFileName(int index);

enum class MigrationOutcome {
    NothingToDo,    // the record holds the current layout
    RecordWritten,  // no record yet, or no file that the move changes: the record now holds the layout
    Moved,          // the files hold the new layout (for a dry run: would hold)
    Stopped,        // a file could not be read or written: every file is as it was
};

struct MigrationResult {
    MigrationOutcome outcome = MigrationOutcome::NothingToDo;
    LookLayout before;  // the layout the numbers were stored under
    LookPlan plan;
    int filesChanged = 0;     // the value files and the kept numbers' file whose content changes
    int numbersMoved = 0;     // numbers other than 0 that now stand at another place, in all files
    int numbersReturned = 0;  // kept numbers of morphs that came back, in all files
    // Kept numbers forgotten without returning: their morph came back by a rename that
    // carried a newer number other than 0, or their file is gone.
    int keptGivenUp = 0;
    std::string backupFolder;  // where the old files are
    std::string failedPath;    // for Stopped: the file, and why
    std::string failure;
};

// What a start reuses to compare the folder's record with the configuration in force, so
// that a start that finds them equal allocates nothing once warm.
struct LookRecordBuffers {
    LookLayout current;  // the layout of the configuration in force, filled by the caller
    LookLayout recorded;
    std::string text;
    std::string path;
};

// The start of the plugin: finishes a move that a journal names, or compares the folder's
// record with `buffers.current` and moves the looks where they differ. `folder` ends in a
// separator.
MigrationResult migrateFolder(std::string_view folder, LookRecordBuffers& buffers);
// A file put in place with a move, as `qav-config migrate --apply` puts the new
// configuration: its old content goes into the backup, and it is written before the
// journal, so that a move taken up from the journal ends at the configuration the folder
// holds. A move that fails puts the old content back.
struct ReplacedFile {
    std::string name;     // in the folder
    std::string content;  // what it holds after the move
};

// Replaces some of a folder's files as wholes, outside a move, as `qav-config import --apply`
// puts a look into a value file: each old content goes first into a new backup folder, as
// a move keeps it, then each file is written whole, in the order given. A write that fails
// puts back the files written before it. The result is Moved, with its backup folder (none
// where every file is new), or Stopped, with the file and why.
MigrationResult replaceFolderFiles(const std::string& folder, std::span<const ReplacedFile> files);

// What the folder's record says about the layout its value files hold.
enum class StoredLayout {
    Unrecorded,  // no record: the files count as saved with the configuration in force
    Known,       // in `buffers.recorded`
    Unknown,     // a record that does not read, or a journal that waits: the files may hold either layout
};
StoredLayout readStoredLayout(std::string_view folder, LookRecordBuffers& buffers);
// Moves a folder's looks from one given layout to another and writes the record. A folder
// without a record first gets one of `before`, so that the backup holds it. A dry run
// reads the files and counts, and writes nothing.
MigrationResult moveFolderLooks(const std::string& folder, const LookLayout& before, const LookLayout& after,
                                bool dryRun, const ReplacedFile* replaced = nullptr);
// Whether a journal waits in the folder: its files may be a mix of both layouts.
bool migrationInterrupted(const std::string& folder);

// One line about a move that changed a file, or a stop; nothing for the other outcomes.
void logMigration(MessageLog& log, const MigrationResult& result);
// A count and its words, singular at 1, as the move's line and report word their counts:
// "1 file changed", "2 files changed".
std::string countedText(int count, std::string_view one, std::string_view many);

}  // namespace qav
