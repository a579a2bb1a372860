// A move of the stored looks killed at any point leaves a folder that the next start
// brings to the full new set, once, with the old files intact in a backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plugin_rig.h"
#include "storage/file_paths.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;
namespace fs = std::filesystem;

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
    return files;
}
}  // namespace

TEST(KilledMigration, TheNextStartEndsWithTheNewSetAndTheBackupAHundredTimes)
{
    GameFolder folder;
    const fs::path plugin = folder.pluginFolder();
    const LookLayout before = numberedLayout(0);
    const LookLayout after = numberedLayout(3);  // every slider's morph three places on
    const std::map<std::string, std::string> old = oldFiles(before);
    std::map<std::string, ValueRecord> expected;
    const LookPlan plan = planLookMove(before, after);
    for (int index = 0; index < ValueFileCount; index++) {
        ValueRecord record;
        std::ofstream(FilePath::Save, std::ios::binary) << old.at(valueFileName(index));
        ASSERT_EQ(readValueFile(FilePath::Save, record), ValueFileOutcome::Done);
        expected[valueFileName(index)] = moveLook(plan, before, after, record);
    }
    LookRecordBuffers buffers;
    buffers.current = after;
    std::mt19937 random(29);
    std::uniform_int_distribution<int> killAfter(0, 6000);  // microseconds: before, during and after the move

    for (int run = 0; run < 100; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
            fs::remove_all(entry.path());
        for (const auto& [name, content] : old)
            std::ofstream(plugin / name, std::ios::binary) << content;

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
        for (const auto& [name, record] : expected) {
            ValueRecord read;
            ASSERT_EQ(readValueFile((plugin / name).string().c_str(), read), ValueFileOutcome::Done) << name;
            ASSERT_EQ(read.values, record.values) << name;
        }
        LookLayout recorded;
        std::ifstream recordFile(plugin / LayoutRecordName, std::ios::binary);
        const std::string recordText((std::istreambuf_iterator<char>(recordFile)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(parseLayoutRecord(recordText, recorded));
        EXPECT_TRUE(sameLayout(recorded, after));
        EXPECT_FALSE(fs::exists(plugin / MigrationJournalName));

        // One backup at least holds the whole old set, byte for byte.
        bool wholeBackup = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(plugin)) {
            if (!entry.is_directory())
                continue;
            bool whole = true;
            for (const auto& [name, content] : old) {
                std::ifstream copy(entry.path() / name, std::ios::binary);
                whole = whole && std::string((std::istreambuf_iterator<char>(copy)),
                                             std::istreambuf_iterator<char>()) == content;
            }
            wholeBackup = wholeBackup || whole;
        }
        EXPECT_TRUE(wholeBackup);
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
    buffers.current = numberedLayout(3);
    for (const auto& [name, content] : oldFiles(before))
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
    EXPECT_FALSE(fs::exists(plugin / MigrationJournalName));
}
