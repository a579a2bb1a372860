#include "storage/look_migration.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "base/integers.h"
#include "log/message_log.h"
#include "storage/companion_table.h"
#include "storage/file_paths.h"
#include "storage/replace_file.h"
#include "storage/value_files.h"

namespace qav {

static_assert(ValueFileCount == 4 + CompanionCount);

const char* valueFileName(int index)
{
    static constexpr const char* Own[] = {FilePath::Save, FilePath::USave1, FilePath::USave2, FilePath::USave3};
    const char* path = index < 4 ? Own[index] : CompanionTable[index - 4].valuePath;
    return path + std::strlen(PluginFolder);
}

namespace {

// A value file as it was before the move: its bytes for the backup and for a way back,
// and its values.
struct HeldFile {
    int index;
    std::string bytes;
    ValueRecord values;
    ValueRecord moved;
    bool rewrite;  // its content changes, or a move cut short may have left it half done
};

struct FileFault {
    std::string path;
    std::string why;
};

// The kept numbers as they were before the move, and what the move makes of them.
struct HeldKept {
    bool existed = false;
    std::string bytes;
    KeptNumbers numbers;
    bool rewrite = false;
};

std::string reasonOf(ValueFileOutcome outcome, int error)
{
    if (outcome == ValueFileOutcome::Failed)
        return "it does not hold " + std::string(numberText(ValueCount).view()) + " numbers";
    return error != 0 ? std::strerror(error) : "it cannot be opened";
}

// Reads the value files that stand in `from`, each once: its values come from its bytes.
// The first that exists but cannot be read whole stops the reading.
bool readHeldFiles(const std::string& from, std::vector<HeldFile>& held, FileFault& fault)
{
    for (int index = 0; index < ValueFileCount; index++) {
        const std::string path = from + valueFileName(index);
        HeldFile file{index, {}, {}, {}, false};
        errno = 0;
        ValueFileOutcome outcome = readWholeFile(path.c_str(), file.bytes);
        if (outcome == ValueFileOutcome::NotFound)
            continue;
        if (outcome == ValueFileOutcome::Done)
            outcome = parseValueText(file.bytes, file.values);
        if (outcome != ValueFileOutcome::Done) {
            fault = {path, reasonOf(outcome, errno)};
            return false;
        }
        held.push_back(std::move(file));
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text, FileFault& fault, FolderFlush flush = FolderFlush::Now)
{
    errno = 0;
    if (writeWholeFile(path.c_str(), text.data(), text.size(), flush) == ValueFileOutcome::Done)
        return true;
    fault = {path, errno != 0 ? std::strerror(errno) : "it cannot be written"};
    return false;
}

// Reads the kept numbers that stand in `from`; a missing file holds none.
bool readHeldKept(const std::string& from, HeldKept& kept, FileFault& fault)
{
    const std::string path = from + KeptNumbersName;
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(path.c_str(), kept.bytes);
    kept.existed = outcome != ValueFileOutcome::NotFound;
    if (!kept.existed)
        return true;
    if (outcome != ValueFileOutcome::Done) {
        fault = {path, reasonOf(outcome, errno)};
        return false;
    }
    if (parseKeptNumbers(kept.bytes, kept.numbers))
        return true;
    fault = {path, "it is not a list of kept numbers"};
    return false;
}

// Puts the kept numbers back as they were: the file that stood there, or none.
bool restoreKept(const std::string& folder, const HeldKept& kept)
{
    FileFault ignored;
    const std::string path = folder + KeptNumbersName;
    if (kept.existed)
        return writeText(path, kept.bytes, ignored);
    return removeFile(path.c_str()) || errno == ENOENT;
}

// A new folder named by the local date and time, with a number after it when a folder
// of that name exists. Returns its path with a separator at the end, or nothing.
std::string makeBackupFolder(const std::string& folder, FileFault& fault)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d_%H-%M-%S", &local);
    const std::string base = folder + BackupFolderPrefix + stamp;
    for (int number = 1; number < 100; number++) {
        const std::string name = number == 1 ? base : base + "_" + std::to_string(number);
        std::error_code error;
        if (std::filesystem::create_directory(nativePath(name), error))
            return name + PathSeparator;
        if (error) {
            fault = {name, error.message()};
            return {};
        }
    }
    fault = {base, "too many backup folders of this second"};
    return {};
}

MigrationResult stopped(const FileFault& fault)
{
    MigrationResult result;
    result.outcome = MigrationOutcome::Stopped;
    result.failedPath = fault.path;
    result.failure = fault.why;
    return result;
}

// Writes the moved files, the kept numbers and the new record. A write that fails puts the
// old record and kept numbers back, and the files from their held bytes: those written
// before it, or, for a move taken up again, every file, since the move cut short may have
// written any of them. Then the journal goes, so that the folder is as it was.
bool writeMovedFiles(const std::string& folder, const std::vector<HeldFile>& held, const HeldKept& kept,
                     const LookLayout& after, const std::string& recordBytes, bool resumed, FileFault& fault)
{
    size_t written = 0;
    for (; written < held.size(); written++) {
        const HeldFile& file = held[written];
        const std::string path = folder + valueFileName(file.index);
        errno = 0;
        if (file.rewrite && writeValueFile(path.c_str(), file.moved, FolderFlush::Later) != ValueFileOutcome::Done) {
            fault = {path, errno != 0 ? std::strerror(errno) : "it cannot be written"};
            break;
        }
    }
    // The kept numbers go after the value files, before the record.
    const bool keptWritten =
        written == held.size() && (!kept.rewrite || writeText(folder + KeptNumbersName, keptNumbersText(kept.numbers),
                                                              fault, FolderFlush::Later));
    if (keptWritten && writeText(folder + LayoutRecordName, layoutRecordText(after), fault, FolderFlush::Later))
        return true;
    FileFault ignored;
    // A move taken up again may find the new record already written by the one cut short.
    bool restored = recordBytes.empty() || writeText(folder + LayoutRecordName, recordBytes, ignored);
    restored = (!kept.rewrite || restoreKept(folder, kept)) && restored;
    const size_t restoring = resumed ? held.size() : written;
    for (size_t i = 0; i < restoring; i++)
        if (held[i].rewrite)
            restored = writeText(folder + valueFileName(held[i].index), held[i].bytes, ignored) && restored;
    // Where a file could not be put back, the journal stays, and the next start redoes the move.
    if (restored)
        removeFile((folder + MigrationJournalName).c_str());
    return false;
}

// Moves each file's numbers and the kept numbers, and counts what changes.
void planHeldFiles(MigrationResult& result, std::vector<HeldFile>& held, HeldKept& kept, const LookLayout& after,
                   bool resumed)
{
    const LookLayout& before = result.before;
    result.plan = planLookMove(before, after);
    for (HeldFile& file : held) {
        result.numbersReturned += moveWithKeptNumbers(result.plan, before, after, valueFileName(file.index),
                                                      file.values, file.moved, kept.numbers);
        // A move taken up again writes every file: the one cut short may have written
        // some, under a configuration that may since have changed.
        file.rewrite = resumed || file.moved.values != file.values.values;
        if (file.moved.values == file.values.values)
            continue;
        result.filesChanged++;
        for (int at = 0; at < LayoutPositions; at++)
            result.numbersMoved += result.plan.source[at] == PositionSource::Moved && file.moved.values[at] != 0;
    }
    result.keptGivenUp = forgetHeldMorphs(kept.numbers, after) - result.numbersReturned;
    const bool keptChanged = kept.existed ? keptNumbersText(kept.numbers) != kept.bytes : !kept.numbers.entries.empty();
    kept.rewrite = keptChanged || (resumed && (kept.existed || !kept.numbers.entries.empty()));
    // The kept numbers' file counts among the files changed, so that a move that changes it
    // alone says so beside its backup.
    result.filesChanged += keptChanged ? 1 : 0;
    result.outcome = result.filesChanged == 0 && !resumed ? MigrationOutcome::RecordWritten : MigrationOutcome::Moved;
}

// A file that a move replaces beside the looks, as it stood before.
struct OldFile {
    bool existed = false;
    std::string bytes;
};

// Keeps the replaced file's old content in the backup, then writes the new one.
bool replaceAlong(const std::string& folder, const std::string& backupFolder, const ReplacedFile& replaced,
                  OldFile& old, FileFault& fault)
{
    const std::string path = folder + replaced.name;
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(path.c_str(), old.bytes);
    old.existed = outcome == ValueFileOutcome::Done;
    if (!old.existed && outcome != ValueFileOutcome::NotFound) {
        fault = {path, reasonOf(outcome, errno)};
        return false;
    }
    return (!old.existed || writeText(backupFolder + replaced.name, old.bytes, fault)) &&
           writeText(path, replaced.content, fault);
}

bool putBackReplaced(const std::string& folder, const ReplacedFile& replaced, const OldFile& old)
{
    const std::string path = folder + replaced.name;
    FileFault ignored;
    if (old.existed)
        return writeText(path, old.bytes, ignored);
    return removeFile(path.c_str()) || errno == ENOENT;
}

// Copies the files, the kept numbers and the record into a new backup folder, puts a
// replaced file in place, then writes the journal that names the folder. Returns the
// folder, or nothing.
std::string backUpHeldFiles(const std::string& folder, const std::vector<HeldFile>& held, const HeldKept& kept,
                            const std::string& recordBytes, const ReplacedFile* replaced, OldFile& old,
                            FileFault& fault)
{
    std::string backupFolder = makeBackupFolder(folder, fault);
    if (backupFolder.empty())
        return {};
    for (const HeldFile& file : held)
        if (!writeText(backupFolder + valueFileName(file.index), file.bytes, fault, FolderFlush::Later))
            return {};
    if (kept.existed && !writeText(backupFolder + KeptNumbersName, kept.bytes, fault, FolderFlush::Later))
        return {};
    if (!recordBytes.empty() && !writeText(backupFolder + LayoutRecordName, recordBytes, fault, FolderFlush::Later))
        return {};
    if (replaced != nullptr && !replaceAlong(folder, backupFolder, *replaced, old, fault))
        return {};
    // The backup's files reach the disk before the journal that names them, and the
    // journal (its write flushes the plugin's folder) before any moved file.
    flushFolderOf(backupFolder.c_str());
    // From here on, the backup is whole, and the journal says where it is.
    const std::string name = backupFolder.substr(folder.size(), backupFolder.size() - folder.size() - 1);
    if (!writeText(folder + MigrationJournalName, name + "\r\n", fault)) {
        if (replaced != nullptr)
            putBackReplaced(folder, *replaced, old);
        return {};
    }
    return backupFolder;
}

MigrationResult moveHeldFiles(const std::string& folder, std::vector<HeldFile>& held, HeldKept& kept,
                              const LookLayout& before, const LookLayout& after, std::string backupFolder,
                              const std::string& recordBytes, bool dryRun, const ReplacedFile* replaced = nullptr)
{
    MigrationResult result;
    result.before = before;
    const bool resumed = !backupFolder.empty();
    planHeldFiles(result, held, kept, after, resumed);
    if (dryRun)
        return result;
    FileFault fault;
    // A move that changes no file writes the record alone: no backup, no journal. A file
    // put in place with the move still gets its backup.
    if (result.outcome == MigrationOutcome::RecordWritten && replaced == nullptr) {
        writeText(folder + LayoutRecordName, layoutRecordText(after), fault);
        return result;
    }
    OldFile old;
    if (backupFolder.empty()) {
        backupFolder = backUpHeldFiles(folder, held, kept, recordBytes, replaced, old, fault);
        if (backupFolder.empty())
            return stopped(fault);
    }
    result.backupFolder = backupFolder;
    if (!writeMovedFiles(folder, held, kept, after, recordBytes, resumed, fault)) {
        if (replaced != nullptr)
            putBackReplaced(folder, *replaced, old);
        return stopped(fault);
    }
    // Every moved file and the record reach the disk before the journal goes.
    flushFolderOf(folder.c_str());
    removeFile((folder + MigrationJournalName).c_str());
    flushFolderOf(folder.c_str());
    return result;
}

bool readRecord(const std::string& path, std::string& bytes, LookLayout& layout, FileFault& fault)
{
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(path.c_str(), bytes);
    if (outcome != ValueFileOutcome::Done) {
        fault = {path, outcome == ValueFileOutcome::NotFound ? "it is missing" : reasonOf(outcome, errno)};
        return false;
    }
    if (!parseLayoutRecord(bytes, layout)) {
        fault = {path, notALayoutRecord()};
        return false;
    }
    return true;
}

// The backup folder that a journal names, or nothing.
std::string journalBackup(const std::string& folder)
{
    std::string name;
    if (readWholeFile((folder + MigrationJournalName).c_str(), name) != ValueFileOutcome::Done)
        return {};
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    return name.empty() ? std::string() : folder + name + PathSeparator;
}

}  // namespace

bool migrationInterrupted(const std::string& folder) { return !journalBackup(folder).empty(); }

MigrationResult replaceFolderFiles(const std::string& folder, std::span<const ReplacedFile> files)
{
    FileFault fault;
    const std::string backupFolder = makeBackupFolder(folder, fault);
    if (backupFolder.empty())
        return stopped(fault);
    std::vector<OldFile> old(files.size());
    std::error_code error;
    for (size_t i = 0; i < files.size(); i++) {
        if (replaceAlong(folder, backupFolder, files[i], old[i], fault))
            continue;
        bool restored = true;
        for (size_t written = 0; written < i; written++)
            restored = putBackReplaced(folder, files[written], old[written]) && restored;
        // With every file as it was, the backup holds nothing the folder lacks.
        if (restored)
            std::filesystem::remove_all(nativePath(backupFolder), error);
        return stopped(fault);
    }
    MigrationResult result;
    result.outcome = MigrationOutcome::Moved;
    result.filesChanged = static_cast<int>(files.size());
    // Files that were new leave no old content: no backup folder for them alone.
    if (std::none_of(old.begin(), old.end(), [](const OldFile& file) { return file.existed; }))
        std::filesystem::remove(nativePath(backupFolder), error);
    else
        result.backupFolder = backupFolder;
    return result;
}

MigrationResult moveFolderLooks(const std::string& folder, const LookLayout& before, const LookLayout& after,
                                bool dryRun, const ReplacedFile* replaced)
{
    std::vector<HeldFile> held;
    HeldKept kept;
    FileFault fault;
    if (!readHeldFiles(folder, held, fault) || !readHeldKept(folder, kept, fault))
        return stopped(fault);
    const std::string recordPath = folder + LayoutRecordName;
    std::string recordBytes;
    errno = 0;
    const ValueFileOutcome recordRead = readWholeFile(recordPath.c_str(), recordBytes);
    if (recordRead != ValueFileOutcome::Done && recordRead != ValueFileOutcome::NotFound)
        return stopped({recordPath, reasonOf(recordRead, errno)});
    // A journal must name a backup with a record, or every start refuses to take up its move.
    if (recordRead == ValueFileOutcome::NotFound && !dryRun) {
        recordBytes = layoutRecordText(before);
        if (!writeText(recordPath, recordBytes, fault))
            return stopped(fault);
    }
    return moveHeldFiles(folder, held, kept, before, after, {}, recordBytes, dryRun, replaced);
}

// Whether a file or folder stands at `path`, by a look at the folder rather than an open.
static bool somethingAt(const std::string& path)
{
    const PathKind kind = pathKind(path.c_str());
    return kind == PathKind::File || kind == PathKind::Folder;
}

MigrationResult migrateFolder(std::string_view folder, LookRecordBuffers& buffers)
{
    const LookLayout& current = buffers.current;
    buffers.path.assign(folder).append(MigrationJournalName);
    if (somethingAt(buffers.path)) {
        // A move was cut short. The backup holds the files as they were, so the move
        // starts again from there, to the layout in force now.
        const std::string backupFolder = journalBackup(std::string(folder));
        FileFault fault;
        std::string recordBytes;
        LookLayout before;
        std::vector<HeldFile> held;
        HeldKept kept;
        if (backupFolder.empty())
            return stopped({buffers.path, "it does not name a backup folder"});
        if (!readRecord(backupFolder + LayoutRecordName, recordBytes, before, fault) ||
            !readHeldFiles(backupFolder, held, fault) || !readHeldKept(backupFolder, kept, fault))
            return stopped(fault);
        return moveHeldFiles(std::string(folder), held, kept, before, current, backupFolder, recordBytes, false);
    }
    buffers.path.assign(folder).append(LayoutRecordName);
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(buffers.path.c_str(), buffers.text);
    if (outcome == ValueFileOutcome::NotFound) {
        // The files were saved with the configuration in force: nothing moves.
        MigrationResult result;
        result.outcome = MigrationOutcome::RecordWritten;
        FileFault ignored;
        writeText(buffers.path, layoutRecordText(current), ignored);
        return result;
    }
    if (outcome != ValueFileOutcome::Done)
        return stopped({buffers.path, reasonOf(outcome, errno)});
    if (!parseLayoutRecord(buffers.text, buffers.recorded))
        return stopped({buffers.path, notALayoutRecord()});
    if (sameLayout(buffers.recorded, current))
        return MigrationResult{};
    return moveFolderLooks(std::string(folder), buffers.recorded, current, false);
}

StoredLayout readStoredLayout(std::string_view folder, LookRecordBuffers& buffers)
{
    buffers.path.assign(folder).append(MigrationJournalName);
    if (somethingAt(buffers.path))
        return StoredLayout::Unknown;
    buffers.path.assign(folder).append(LayoutRecordName);
    const ValueFileOutcome outcome = readWholeFile(buffers.path.c_str(), buffers.text);
    if (outcome == ValueFileOutcome::NotFound)
        return StoredLayout::Unrecorded;
    return outcome == ValueFileOutcome::Done && parseLayoutRecord(buffers.text, buffers.recorded)
               ? StoredLayout::Known
               : StoredLayout::Unknown;
}

void logMigration(MessageLog& log, const MigrationResult& result)
{
    if (result.outcome == MigrationOutcome::Stopped) {
        const std::string line = "Looks not moved to the new configuration: " + result.failedPath + ": " +
                                 result.failure + ". No file changed; values are not saved until a start moves them.";
        logJoined(log, codeText(MessageCode::LooksNotMoved), line);
        return;
    }
    if (result.outcome != MigrationOutcome::Moved)
        return;
    const LookPlan& plan = result.plan;
    std::string line =
        "Looks moved to the new configuration: " + countedText(result.filesChanged, "file changed", "files changed") +
        ", " + countedText(result.numbersMoved, "number moved", "numbers moved") + ", " +
        countedText(result.numbersReturned, "number returned", "numbers returned") + ", " +
        countedText(plan.newMorphs, "morph new", "morphs new") + ", " + std::to_string(plan.droppedMorphs) + " dropped";
    if (result.keptGivenUp > 0)
        line += ", " + countedText(result.keptGivenUp, "kept number given up", "kept numbers given up");
    line += ". The old files are in " + result.backupFolder;
    logText(log, line.c_str());
}

std::string countedText(int count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

}  // namespace qav
