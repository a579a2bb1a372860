// A move of the stored looks killed at any point leaves a folder that the next start
// brings to the full new set, once, with the old files intact in a backup; a write that
// fails at that start puts back the whole old set or keeps the journal. Files replaced
// outside a move, as an import replaces them, keep their old content in a backup too.
//
// This file is a test program of its own, linked with the C library's rename, remove and
// fsync wrapped (tests/CMakeLists.txt): a test can kill the process at a given rename, or
// fail the n-th rename or flush with EIO, as a disk, a sync tool or a virus scanner holding
// a just-written file would. The wrapped fsync never waits for the disk: these tests are
// about the order of the writes, and the kills land among the renames as before. It notes
// the folders whose renames no flush has yet written, to hold the order that a power loss
// needs: the backup on the disk before the journal, every moved file before the journal goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plugin_rig.h"
#include "storage/file_paths.h"
#include "storage/kept_numbers.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {
enum class FaultCall { Rename, Flush };

// What the wrapped calls do. Counts run from the last arm().
struct FaultPlan {
    std::string killAtRenameTo;  // the process kills itself when a rename would replace this path ...
    int killAtRename = 0;        // ... or at the n-th rename (1-based; 0: none)
    FaultCall failing = FaultCall::Rename;
    int firstFailure = 0;  // the n-th call of that kind fails (1-based; 0: none) ...
    int failures = 0;      // ... and so many in a row from there
    int renames = 0;
    int fileFlushes = 0;
    std::set<std::string> unflushedFolders;  // folders with a rename their flush has not yet written
    std::string journalUnflushed;            // where the journal came or went while one waited

    void arm(FaultCall call, int first, int count)
    {
        *this = FaultPlan{};
        failing = call;
        firstFailure = first;
        failures = count;
    }
    bool fails(FaultCall call, int number) const
    {
        return call == failing && firstFailure > 0 && number >= firstFailure && number < firstFailure + failures;
    }
};
FaultPlan faults;
}  // namespace

namespace {
bool isJournal(const char* path) { return fs::path(path).filename() == MigrationJournalName; }

void noteJournalChange(const char* when)
{
    if (faults.journalUnflushed.empty() && !faults.unflushedFolders.empty())
        faults.journalUnflushed = std::string(when) + ", " + *faults.unflushedFolders.begin() + " not flushed";
}
}  // namespace

// The linker's --wrap gives these their names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to)
{
    if ((!faults.killAtRenameTo.empty() && faults.killAtRenameTo == to) || faults.killAtRename == faults.renames + 1)
        raise(SIGKILL);
    if (faults.fails(FaultCall::Rename, ++faults.renames)) {
        errno = EIO;
        return -1;
    }
    if (isJournal(to))
        noteJournalChange("the journal written");
    const int result = __real_rename(from, to);
    if (result == 0)
        faults.unflushedFolders.insert(fs::canonical(fs::absolute(to).parent_path()).string());
    return result;
}

extern "C" int __real_remove(const char* path);
extern "C" int __wrap_remove(const char* path)
{
    if (isJournal(path))
        noteJournalChange("the journal removed");
    return __real_remove(path);
}

extern "C" int __wrap_fsync(int descriptor)
{
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        return -1;
    if (!S_ISREG(status.st_mode)) {
        faults.unflushedFolders.erase(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string());
        return 0;
    }
    if (faults.fails(FaultCall::Flush, ++faults.fileFlushes)) {
        errno = EIO;
        return -1;
    }
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {
LookLayout numberedLayout(int shift)
{
    LookLayout layout;
    layout.dividers.fill(10);
    for (int at = 0; at < LayoutPositions; at++)
        layout.morphs[at] = "Morph" + std::to_string(at < SliderCount ? (at + shift) % SliderCount : at);
    return layout;
}

// The old set: every value file of the folder, each with numbers of its own, and the record.
std::map<std::string, std::string> oldFiles(const LookLayout& before)
{
    std::map<std::string, std::string> files;
    for (int index = 0; index < ValueFileCount; index++) {
        std::vector<int> values(ValueCount);
        for (int at = 0; at < ValueCount; at++)
            values[static_cast<size_t>(at)] = (index * 7 + at) % 101;
        files[valueFileName(index)] = valueFileText(values);
    }
    files[LayoutRecordName] = layoutRecordText(before);
    // Numbers kept from an earlier move for morphs that the new layout brings back: a slider
    // at a new place for the even files, a button by a rename in place for the odd ones.
    KeptNumbers kept;
    for (int index = 0; index < ValueFileCount; index++) {
        if (index % 2 == 0)
            keepNumber(kept, valueFileName(index), MorphKind::Slider, "Back", 1, 40 + index);
        else
            keepNumber(kept, valueFileName(index), MorphKind::Button, "BackButton", 1, 1);
    }
    files[KeptNumbersName] = keptNumbersText(kept);
    return files;
}

// The odd file whose first button holds 0: (index * 7 + 100) % 101.
constexpr int ButtonAt0 = 29;

// Every slider's morph three places on, one of them a morph whose numbers were kept and
// another a placeholder: two old morphs are dropped, and one comes back. The first button
// is renamed to a morph whose numbers were kept: it returns where the rename carries a 0
// over, and is given up where the file holds a newer number.
LookLayout movedLayout()
{
    LookLayout layout = numberedLayout(3);
    layout.morphs[5] = "Back";
    layout.morphs[10].clear();
    layout.morphs[SliderCount] = "BackButton";
    return layout;
}

// Each value file's numbers once moved from `before` to `after`, and the kept numbers' text after it.
std::map<std::string, ValueRecord> movedOnce(const std::map<std::string, std::string>& old, const LookLayout& before,
                                             const LookLayout& after, std::string& keptText)
{
    std::map<std::string, ValueRecord> moved;
    const LookPlan plan = planLookMove(before, after);
    KeptNumbers kept;
    EXPECT_TRUE(parseKeptNumbers(old.at(KeptNumbersName), kept));
    int returned = 0;
    for (int index = 0; index < ValueFileCount; index++) {
        ValueRecord record;
        std::ofstream(FilePath::Save, std::ios::binary) << old.at(valueFileName(index));
        EXPECT_EQ(readValueFile(FilePath::Save, record), ValueFileOutcome::Done);
        returned +=
            moveWithKeptNumbers(plan, before, after, valueFileName(index), record, moved[valueFileName(index)], kept);
    }
    EXPECT_EQ(returned, (ValueFileCount + 1) / 2 + 1) << "every even file's slider, and one file's button";
    EXPECT_EQ(moved[valueFileName(ButtonAt0)].values[SliderCount], 1);
    EXPECT_EQ(forgetHeldMorphs(kept, after) - returned, ValueFileCount / 2 - 1) << "the odd files' other buttons";
    EXPECT_GT(kept.entries.size(), static_cast<size_t>(ValueFileCount)) << "the dropped morphs' numbers";
    keptText = keptNumbersText(kept);
    return moved;
}

void fillFolder(const fs::path& plugin, const std::map<std::string, std::string>& files)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
        fs::remove_all(entry.path());
    for (const auto& [name, content] : files)
        std::ofstream(plugin / name, std::ios::binary) << content;
}

std::string fileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The folder holds the new set: every file moved once, the new record, no journal.
::testing::AssertionResult holdsMovedSet(const fs::path& plugin, const std::map<std::string, ValueRecord>& moved,
                                         const std::string& kept, const LookLayout& after)
{
    if (fileText(plugin / KeptNumbersName) != kept)
        return ::testing::AssertionFailure() << "the kept numbers are not those of the move";
    for (const auto& [name, record] : moved) {
        ValueRecord read;
        if (readValueFile((plugin / name).string().c_str(), read) != ValueFileOutcome::Done ||
            read.values != record.values)
            return ::testing::AssertionFailure() << name << " does not hold its numbers moved once";
    }
    LookLayout recorded;
    if (!parseLayoutRecord(fileText(plugin / LayoutRecordName), recorded) || !sameLayout(recorded, after))
        return ::testing::AssertionFailure() << "the record does not hold the new layout";
    if (fs::exists(plugin / MigrationJournalName))
        return ::testing::AssertionFailure() << "the journal remains";
    return ::testing::AssertionSuccess();
}

// `folder` holds every file of the old set byte for byte.
bool holdsOldSet(const fs::path& folder, const std::map<std::string, std::string>& old)
{
    for (const auto& [name, content] : old)
        if (fileText(folder / name) != content)
            return false;
    return true;
}

std::vector<fs::path> backupFolders(const fs::path& plugin)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
        if (entry.is_directory())
            found.push_back(entry.path());
    return found;
}
}  // namespace

TEST(KilledMigration, TheNextStartEndsWithTheNewSetAndTheBackupAHundredTimes)
{
    GameFolder folder;
    const fs::path plugin = folder.pluginFolder();
    const LookLayout before = numberedLayout(0);
    const LookLayout after = movedLayout();
    const std::map<std::string, std::string> old = oldFiles(before);
    std::string expectedKept;
    const std::map<std::string, ValueRecord> expected = movedOnce(old, before, after, expectedKept);
    LookRecordBuffers buffers;
    buffers.current = after;
    std::mt19937 random(29);
    std::uniform_int_distribution<int> killAfter(0, 6000);  // microseconds: before, during and after the move

    for (int run = 0; run < 100; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        fillFolder(plugin, old);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            migrateFolder(PluginFolder, buffers);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(killAfter(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const MigrationResult restart = migrateFolder(PluginFolder, buffers);
        ASSERT_NE(restart.outcome, MigrationOutcome::Stopped) << restart.failedPath << ": " << restart.failure;
        ASSERT_TRUE(holdsMovedSet(plugin, expected, expectedKept, after));
        // One backup at least holds the whole old set, byte for byte.
        const std::vector<fs::path> backups = backupFolders(plugin);
        EXPECT_TRUE(std::any_of(backups.begin(), backups.end(),
                                [&](const fs::path& backup) { return holdsOldSet(backup, old); }));
        EXPECT_EQ(migrateFolder(PluginFolder, buffers).outcome, MigrationOutcome::NothingToDo);
    }
}

// A move cut short after some files were written, then taken up under the configuration
// the files were saved with: every file goes back to its old numbers, none keeps the move.
TEST(KilledMigration, AMoveTakenUpUnderTheOldConfigurationRewritesEveryFile)
{
    GameFolder folder;
    const fs::path plugin = folder.pluginFolder();
    const LookLayout before = numberedLayout(0);
    LookRecordBuffers buffers;
    buffers.current = movedLayout();
    const std::map<std::string, std::string> old = oldFiles(before);
    for (const auto& [name, content] : old)
        std::ofstream(plugin / name, std::ios::binary) << content;
    const MigrationResult moved = migrateFolder(PluginFolder, buffers);
    ASSERT_EQ(moved.outcome, MigrationOutcome::Moved);
    // As if killed before the record: the journal still names the backup.
    const std::string backupName = fs::path(moved.backupFolder).parent_path().filename().string();
    std::ofstream(plugin / MigrationJournalName, std::ios::binary) << backupName << "\r\n";
    std::ofstream(plugin / LayoutRecordName, std::ios::binary) << layoutRecordText(before);

    buffers.current = before;
    EXPECT_EQ(migrateFolder(PluginFolder, buffers).outcome, MigrationOutcome::Moved);
    for (int index = 0; index < ValueFileCount; index++) {
        ValueRecord now;
        ValueRecord was;
        ASSERT_EQ(readValueFile((plugin / valueFileName(index)).string().c_str(), now), ValueFileOutcome::Done);
        ASSERT_EQ(readValueFile((plugin / backupName / valueFileName(index)).string().c_str(), was),
                  ValueFileOutcome::Done);
        EXPECT_EQ(now.values, was.values) << valueFileName(index);
    }
    EXPECT_EQ(fileText(plugin / KeptNumbersName), old.at(KeptNumbersName));
    EXPECT_FALSE(fs::exists(plugin / MigrationJournalName));
}

// A move killed after 0, 11 or all 31 files, then a start at which one write fails, by its
// rename or by the flush of its data, or two renames in a row (a file and the first file
// put back): at each write of that start. The start either puts the whole old set back and
// drops the journal, or keeps the journal; the start after it moves every file once, and
// every backup holds the old set, so that none is ever made of files already moved.
TEST(KilledMigration, AFailedWriteAfterAKillLeavesTheOldSetOrTheJournalAndMovesOnce)
{
    GameFolder folder;
    const fs::path plugin = folder.pluginFolder();
    const LookLayout before = numberedLayout(0);
    const LookLayout after = movedLayout();
    const std::map<std::string, std::string> old = oldFiles(before);
    std::string movedKept;
    const std::map<std::string, ValueRecord> moved = movedOnce(old, before, after, movedKept);
    LookRecordBuffers buffers;
    buffers.current = after;
    // The start's writes: the 31 files, the kept numbers, then the record, and one past them.
    constexpr int StartWrites = ValueFileCount + 2;
    // What fails, and how many in a row: a second failed rename is the first file put back.
    constexpr std::pair<FaultCall, int> Faults[] = {
        {FaultCall::Rename, 1}, {FaultCall::Rename, 2}, {FaultCall::Flush, 1}};

    for (const int killedAfter : {0, 11, ValueFileCount})
        for (const auto& [call, failures] : Faults)
            for (int write = 1; write <= StartWrites + 1; write++) {
                SCOPED_TRACE("killed after " + std::to_string(killedAfter) + " files, " +
                             (call == FaultCall::Rename ? "rename" : "flush") + " of write " + std::to_string(write) +
                             " failing, " + std::to_string(failures) + " in a row");
                fillFolder(plugin, old);
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    faults = FaultPlan{};
                    faults.killAtRenameTo =
                        std::string(PluginFolder) +
                        (killedAfter < ValueFileCount ? valueFileName(killedAfter) : LayoutRecordName);
                    migrateFolder(PluginFolder, buffers);
                    _exit(0);
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFSIGNALED(status));
                ASSERT_TRUE(fs::exists(plugin / MigrationJournalName));

                faults.arm(call, write, failures);
                const MigrationResult faulted = migrateFolder(PluginFolder, buffers);
                faults = FaultPlan{};
                if (faulted.outcome != MigrationOutcome::Stopped) {
                    ASSERT_TRUE(holdsMovedSet(plugin, moved, movedKept, after));
                } else if (!fs::exists(plugin / MigrationJournalName)) {
                    ASSERT_TRUE(holdsOldSet(plugin, old)) << "the journal went, but not every old file came back";
                }

                const MigrationResult next = migrateFolder(PluginFolder, buffers);
                ASSERT_NE(next.outcome, MigrationOutcome::Stopped) << next.failedPath << ": " << next.failure;
                ASSERT_TRUE(holdsMovedSet(plugin, moved, movedKept, after));
                for (const fs::path& backup : backupFolders(plugin))
                    ASSERT_TRUE(holdsOldSet(backup, old)) << backup << " is not the old set";
                // Every write of that start flushed its data, and its folder in time.
                EXPECT_EQ(faults.fileFlushes, faults.renames);
                EXPECT_EQ(faults.journalUnflushed, "");
                EXPECT_TRUE(faults.unflushedFolders.empty());
                EXPECT_EQ(migrateFolder(PluginFolder, buffers).outcome, MigrationOutcome::NothingToDo);
            }
}

// The files `qav-config import --apply` puts into a folder, the kept numbers and then a preset's values, each
// replaced whole with the old one in a backup: killed at each rename, every file holds its
// old content or its new one, and each one replaced is in a backup; a rename or a flush
// that fails at each write leaves every old file, and no backup, or the new set whole.
TEST(KilledImport, EachFileIsOldOrNewAndAReplacedOneIsInTheBackup)
{
    GameFolder folder;
    const fs::path plugin = folder.pluginFolder();
    const std::map<std::string, std::string> old = {{KeptNumbersName, "QAV kept numbers 1\r\n"},
                                                    {"uSave2_QAV.txt", valueFileText(std::vector<int>(ValueCount, 4))}};
    const std::vector<ReplacedFile> files = {{KeptNumbersName, "QAV kept numbers 1\r\nuSave2_QAV.txt slider 1 9 A\r\n"},
                                             {"uSave2_QAV.txt", valueFileText(std::vector<int>(ValueCount, 7))}};
    const auto newContent = [&](const std::string& name) {
        return std::find_if(files.begin(), files.end(), [&](const ReplacedFile& f) { return f.name == name; })->content;
    };
    // Each file's rename into the backup, then into the folder, and one write past them.
    const int renames = static_cast<int>(2 * files.size());
    for (int killedAt = 1; killedAt <= renames; killedAt++) {
        SCOPED_TRACE("killed at rename " + std::to_string(killedAt));
        fillFolder(plugin, old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            faults = FaultPlan{};
            faults.killAtRename = killedAt;
            replaceFolderFiles(PluginFolder, files);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::vector<fs::path> backups = backupFolders(plugin);
        for (const auto& file : old) {
            const std::string now = fileText(plugin / file.first);
            ASSERT_TRUE(now == file.second || now == newContent(file.first)) << file.first;
            if (now != file.second) {
                EXPECT_TRUE(std::any_of(backups.begin(), backups.end(),
                                        [&](const fs::path& b) { return fileText(b / file.first) == file.second; }))
                    << file.first << " replaced, its old content in no backup";
            }
        }
    }
    for (const FaultCall call : {FaultCall::Rename, FaultCall::Flush})
        for (int write = 1; write <= renames + 1; write++) {
            SCOPED_TRACE(std::string(call == FaultCall::Rename ? "rename" : "flush") + " of write " +
                         std::to_string(write) + " failing");
            fillFolder(plugin, old);
            faults.arm(call, write, 1);
            const MigrationResult result = replaceFolderFiles(PluginFolder, files);
            faults = FaultPlan{};
            const bool replaced = result.outcome != MigrationOutcome::Stopped;
            for (const auto& [name, content] : old)
                EXPECT_EQ(fileText(plugin / name), replaced ? newContent(name) : content) << name;
            EXPECT_EQ(backupFolders(plugin).size(), replaced ? 1u : 0u);
        }
}
