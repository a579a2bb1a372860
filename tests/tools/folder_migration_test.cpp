// qav-config migrate: the folder's record says what its files hold, so a folder the plugin
// has moved already, or a swapped OLD and NEW, changes no value file; an applied move puts
// the new configuration in place with the files; a move cut short is finished first; a
// kill or a failed write at any step leaves a folder that the next start brings to one
// whole set.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config_lines.h"
#include "migrate/folder_migration.h"
#include "migrate/look_changes.h"
#include "plugin_rig.h"
#include "storage/file_paths.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_config;
namespace fs = std::filesystem;

namespace {

// Sliders 1 and 2 of the rig's configuration are "MorphS1 " and "MorphS2 "; the new one swaps them.
constexpr int FirstSliderMorphLine = sliderMorph(1);
constexpr int SecondSliderMorphLine = sliderMorph(2);

std::string configText(bool swapped)
{
    std::vector<std::string> lines = validConfigLines();
    if (swapped)
        std::swap(lines[FirstSliderMorphLine], lines[SecondSliderMorphLine]);
    return joinLines(lines);
}

std::string bytesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The looks as stored under one configuration: the player's and slot 1's, sliders 1 and 2.
std::map<std::string, std::string> looksUnder(bool swapped)
{
    const int first = swapped ? 20 : 10;
    const int second = swapped ? 10 : 20;
    return {{"Save_QAV.txt", valueFileText(valuesWith({{0, first}, {1, second}, {ValueIndex::SkinTone, 3}}))},
            {"uSave1_QAV.txt", valueFileText(valuesWith({{0, first + 1}, {1, second + 1}}))}};
}

LookLayout layoutOf(const std::string& path)
{
    LookLayout layout;
    std::ostringstream ignored;
    EXPECT_TRUE(convertedLayout(path, layout, ignored)) << path;
    return layout;
}

enum class FolderState { AtOld, AtOldWithoutRecord, MovedToNew };

// A game folder with old.txt and new.txt beside Data/, and the plugin's folder in a state.
struct MigrationFolder {
    GameFolder game;
    fs::path plugin = game.pluginFolder();
    std::string oldPath = (game.root / "old.txt").string();
    std::string newPath = (game.root / "new.txt").string();

    explicit MigrationFolder(FolderState state)
    {
        std::ofstream(oldPath, std::ios::binary) << configText(false);
        std::ofstream(newPath, std::ios::binary) << configText(true);
        const bool moved = state == FolderState::MovedToNew;
        write("Config_QAV.txt", configText(moved));
        for (const auto& [name, content] : looksUnder(moved))
            write(name, content);
        if (state != FolderState::AtOldWithoutRecord)
            write(LayoutRecordName, layoutRecordText(layoutOf(moved ? newPath : oldPath)));
    }
    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(plugin / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const { return bytesOf(plugin / name); }

    // The plugin's files in its folder, without the backups.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
            if (entry.is_regular_file())
                found[entry.path().filename().string()] = bytesOf(entry.path());
        return found;
    }
    int backups() const
    {
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
            count += entry.is_directory() ? 1 : 0;
        return count;
    }

    int migrate(bool giveOld, bool apply, std::string* report = nullptr, bool swapArguments = false) const
    {
        std::ostringstream out;
        std::ostringstream err;
        const std::string& first = swapArguments ? newPath : oldPath;
        const std::string& second = swapArguments ? oldPath : newPath;
        const int status = migrateGameFolder({giveOld ? first : "", second, game.root.string(), apply}, out, err);
        if (report != nullptr)
            *report = out.str() + err.str();
        return status;
    }

    // The plugin's next start under the configuration in the folder.
    MigrationResult start() const
    {
        LookRecordBuffers buffers;
        buffers.current = layoutOf((plugin / "Config_QAV.txt").string());
        return migrateFolder(PluginFolder, buffers);
    }

    // Every look as stored under the configuration in the folder, and the record says so.
    void expectWholeSetUnder(bool swapped) const
    {
        EXPECT_EQ(read("Config_QAV.txt"), configText(swapped));
        for (const auto& [name, content] : looksUnder(swapped))
            EXPECT_EQ(read(name), content) << name;
        EXPECT_EQ(read(LayoutRecordName), layoutRecordText(layoutOf(swapped ? newPath : oldPath)));
        EXPECT_FALSE(fs::exists(plugin / MigrationJournalName));
    }
};

}  // namespace

TEST(FolderMigration, TheFoldersRecordDecidesWhatMoves)
{
    enum class Ends { Unchanged, Moved };
    const struct {
        const char* name;
        FolderState state;
        bool giveOld;
        bool swapArguments;
        int status;
        const char* told;
        Ends ends;
    } cases[] = {
        {"OLD NEW after the plugin's own move", FolderState::MovedToNew, true, false, 1,
         "slider 1: the files hold \"MorphS2 \", ", Ends::Unchanged},
        {"NEW alone after the plugin's own move", FolderState::MovedToNew, false, false, 0,
         "Stored looks: nothing moves", Ends::Unchanged},
        {"OLD and NEW swapped on a folder at OLD", FolderState::AtOld, true, true, 1,
         "slider 1: the files hold \"MorphS1 \", ", Ends::Unchanged},
        {"NEW alone on a folder at OLD", FolderState::AtOld, false, false, 0, "2 files changed", Ends::Moved},
        {"OLD NEW on a folder at OLD", FolderState::AtOld, true, false, 0, "2 files changed", Ends::Moved},
        {"NEW alone without a record", FolderState::AtOldWithoutRecord, false, false, 1, "Positions_QAV.txt is missing",
         Ends::Unchanged},
        {"OLD NEW without a record", FolderState::AtOldWithoutRecord, true, false, 0, "2 files changed", Ends::Moved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MigrationFolder folder(c.state);
        const auto before = folder.files();
        std::string report;
        EXPECT_EQ(folder.migrate(c.giveOld, true, &report, c.swapArguments), c.status);
        EXPECT_NE(report.find(c.told), std::string::npos) << report;
        if (c.ends == Ends::Unchanged) {
            for (const auto& [name, content] : looksUnder(c.state == FolderState::MovedToNew))
                EXPECT_EQ(folder.read(name), content) << name;
            if (c.status != 0) {
                EXPECT_EQ(folder.files(), before);
            }
            continue;
        }
        folder.expectWholeSetUnder(true);
        // The backup holds the old configuration and a record of the files as they were.
        ASSERT_EQ(folder.backups(), 1);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.plugin))
            if (entry.is_directory()) {
                EXPECT_EQ(bytesOf(entry.path() / "Config_QAV.txt"), configText(false));
                EXPECT_EQ(bytesOf(entry.path() / LayoutRecordName), layoutRecordText(layoutOf(folder.oldPath)));
                EXPECT_EQ(bytesOf(entry.path() / "Save_QAV.txt"), looksUnder(false).at("Save_QAV.txt"));
            }
        EXPECT_NE(report.find("Config_QAV.txt now holds"), std::string::npos) << report;
        EXPECT_EQ(folder.start().outcome, MigrationOutcome::NothingToDo);
    }
}

TEST(FolderMigration, ADryRunWritesNothing)
{
    for (const FolderState state : {FolderState::AtOld, FolderState::AtOldWithoutRecord}) {
        const MigrationFolder folder(state);
        const auto before = folder.files();
        std::string report;
        EXPECT_EQ(folder.migrate(true, false, &report), 0);
        EXPECT_NE(report.find("2 files would change, 4 numbers moved, 0 numbers returned.\nDry run: nothing written."),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("With --apply, " + folder.newPath + " also becomes"), std::string::npos) << report;
        EXPECT_EQ(folder.files(), before);
        EXPECT_EQ(folder.backups(), 0);
    }
}

// As if the plugin's move was killed after the player's file: the journal names the backup,
// slot 1 still holds the old numbers, the record the old layout.
TEST(FolderMigration, AMoveCutShortIsFinishedFirstToTheFoldersConfiguration)
{
    const MigrationFolder folder(FolderState::AtOld);
    folder.write("Config_QAV.txt", configText(true));
    const MigrationResult moved = folder.start();
    ASSERT_EQ(moved.outcome, MigrationOutcome::Moved);
    const std::string backupName = fs::path(moved.backupFolder).parent_path().filename().string();
    folder.write(MigrationJournalName, backupName + "\r\n");
    folder.write(LayoutRecordName, layoutRecordText(layoutOf(folder.oldPath)));
    folder.write("uSave1_QAV.txt", looksUnder(false).at("uSave1_QAV.txt"));
    const auto cutShort = folder.files();

    std::string report;
    EXPECT_EQ(folder.migrate(false, false, &report), 0);
    EXPECT_NE(report.find("A move cut short waits in the folder (Migration_QAV.txt): --apply, or QAV's next start, "
                          "first finishes it to "),
              std::string::npos)
        << report;
    EXPECT_EQ(folder.files(), cutShort);

    // An OLD that the cut-short move's end contradicts is refused before it is finished.
    EXPECT_EQ(folder.migrate(true, true, &report), 1);
    EXPECT_NE(report.find("which a move cut short ends at"), std::string::npos) << report;
    EXPECT_EQ(folder.files(), cutShort);

    folder.write("Config_QAV.txt", "faulty\r\n");
    EXPECT_EQ(folder.migrate(false, true, &report), 1);
    EXPECT_NE(report.find("has to convert first: nothing written"), std::string::npos) << report;
    folder.write("Config_QAV.txt", configText(true));
    EXPECT_EQ(folder.files(), cutShort);

    EXPECT_EQ(folder.migrate(false, true, &report), 0);
    EXPECT_NE(report.find("A move cut short was waiting in the folder (Migration_QAV.txt): finished first, to "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Stored looks: nothing moves"), std::string::npos) << report;
    folder.expectWholeSetUnder(true);
}

// A write that fails at any step of an applied move leaves the folder as it was, or a
// journal that the next start finishes to the configuration it finds, the old one.
TEST(FolderMigration, AFailedWriteAtEachStepLeavesTheOldSet)
{
    for (const FolderState state : {FolderState::AtOld, FolderState::AtOldWithoutRecord})
        for (const char* failing :
             {LayoutRecordName, "Config_QAV.txt", MigrationJournalName, "Save_QAV.txt", "uSave1_QAV.txt"}) {
            SCOPED_TRACE(std::string(failing) + (state == FolderState::AtOld ? "" : ", without a record"));
            const MigrationFolder folder(state);
            // A folder in the temporary file's place: the write fails, the file keeps its content.
            fs::create_directory(folder.plugin / (std::string(failing) + ".tmp"));
            std::string report;
            EXPECT_EQ(folder.migrate(true, true, &report), 1);
            EXPECT_NE(report.find("Nothing moved: "), std::string::npos) << report;
            fs::remove(folder.plugin / (std::string(failing) + ".tmp"));
            EXPECT_NE(folder.start().outcome, MigrationOutcome::Stopped);
            folder.expectWholeSetUnder(false);
        }
}

namespace {
// Runs an applied migrate of the folder in a child process, killed after `micros`
// microseconds (or never, for a negative time). Returns how long the child ran.
std::chrono::microseconds migrateKilledAfter(const MigrationFolder& folder, int micros)
{
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
        _exit(folder.migrate(true, true));
    if (micros >= 0) {
        usleep(static_cast<useconds_t>(micros));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
}
}  // namespace

TEST(FolderMigration, AKilledMigrateLeavesOneWholeSetAndRunsAgain)
{
    // The move's writes come at the end, after the configurations are checked: the kills
    // fall in the last part of a whole run, and past it.
    std::chrono::microseconds whole = std::chrono::microseconds::max();
    for (int i = 0; i < 3; i++)
        whole = std::min(whole, migrateKilledAfter(MigrationFolder(FolderState::AtOld), -1));
    const int wholeMicros = static_cast<int>(whole.count());
    std::mt19937 random(41);
    std::uniform_int_distribution<int> killAfter(wholeMicros / 2, wholeMicros + wholeMicros / 10);
    for (int run = 0; run < 100; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        const FolderState state = run % 2 == 0 ? FolderState::AtOld : FolderState::AtOldWithoutRecord;
        const MigrationFolder folder(state);
        migrateKilledAfter(folder, killAfter(random));

        // The next start of the plugin brings the files to the configuration it finds.
        const bool configMoved = folder.read("Config_QAV.txt") == configText(true);
        const MigrationResult restart = folder.start();
        ASSERT_NE(restart.outcome, MigrationOutcome::Stopped) << restart.failedPath << ": " << restart.failure;
        folder.expectWholeSetUnder(configMoved);
        // And migrate, run again, ends the move once.
        EXPECT_EQ(folder.migrate(false, true), 0);
        folder.expectWholeSetUnder(true);
    }
}
