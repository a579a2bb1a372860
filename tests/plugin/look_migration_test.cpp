// A new configuration moves every stored look with its morphs at the next start: the
// player's file, the companions' files and the presets, with a backup of them first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "plugin_rig.h"
#include "storage/look_layout.h"
#include "storage/look_migration.h"
#include "value_helpers.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {
const char* const Sam = "0029D488_QAV.txt";

// Swaps slider blocks a and b (1-based): caption, morph and divider.
std::vector<std::string> withSlidersSwapped(std::vector<std::string> lines, int a, int b)
{
    const auto lineOf = [](int block, int line) {
        return static_cast<size_t>(26) + 4 * static_cast<size_t>(block - 1) + static_cast<size_t>(line);
    };
    // The fourth line of a block stays in place. The lines are a copy, so the caller's
    // configuration keeps its order.
    for (int line = 0; line < 3; line++)
        std::swap(lines[lineOf(a, line)], lines[lineOf(b, line)]);
    return lines;
}

std::vector<std::string> backups(const PluginRig& rig)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(rig.folder.pluginFolder()))
        if (entry.is_directory() && entry.path().filename().string().rfind(BackupFolderPrefix, 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}

// Every file of the plugin's folder by name, with its content.
std::map<std::string, std::string> folderFiles(const PluginRig& rig)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(rig.folder.pluginFolder()))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = rig.readFile(entry.path().filename().string());
    return files;
}

// Reads the file with the plugin's own reader and returns the number at a zero-based position, so
// "Slider 1" is position 0. The outcome is checked with EXPECT, so a failed read is reported and
// the test goes on.
int storedValue(const PluginRig& rig, const std::string& file, int position)
{
    ValueRecord record;
    EXPECT_EQ(readValueFile((rig.folder.pluginFolder() / file).string().c_str(), record), ValueFileOutcome::Done);
    return record.values[static_cast<size_t>(position)];
}

// rfind from position 0 can match at the start of a line and nowhere else, which makes this a
// prefix test.
bool logHas(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// The configuration is written first, because the start-up that the typed command asks for reads
// it from disk. The plugin object stays the same, so a change not yet saved survives the restart;
// the tests of waiting and held back changes rely on that.
void restartWith(PluginRig& rig, const std::vector<std::string>& config)
{
    rig.writeFile("Config_QAV.txt", joinLines(config));
    rig.type("initial");
    rig.frame();
}

// A player whose "Slider 1" (MorphS1) is at 55, saved and stored in slot 1, and Sam's
// file with 70 and 3 on the first two sliders.
struct StoredLooks : ::testing::Test {
    PluginRig rig;
    void SetUp() override
    {
        rig.writeFile("Config_QAV.txt", joinLines(validConfigLines()));
        rig.writeFile(Sam, valueFileText(valuesWith({{0, 70}, {1, 3}, {ValueIndex::HairColor, 4}})));
        rig.frame();
        rig.slide("Slider 1", 55);
        // The wait gets 55 into the player's file, so Save_QAV.txt and uSave1_QAV.txt both hold it
        // when a test begins.
        rig.frame(SaveDelayFrames);
        rig.press("Safe 1");
        rig.mark();
    }
};
}  // namespace

TEST_F(StoredLooks, ASwapMovesEveryFileWithItsMorphsAfterABackup)
{
    const std::map<std::string, std::string> before = folderFiles(rig);
    ASSERT_EQ(before.count(LayoutRecordName), 1U) << "the first start writes the record";
    ASSERT_TRUE(backups(rig).empty());

    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));

    for (const char* file : {"Save_QAV.txt", "uSave1_QAV.txt"}) {
        EXPECT_EQ(storedValue(rig, file, 0), 0) << file;
        EXPECT_EQ(storedValue(rig, file, 1), 55) << file;
    }
    EXPECT_EQ(storedValue(rig, Sam, 0), 3);
    EXPECT_EQ(storedValue(rig, Sam, 1), 70);
    EXPECT_EQ(storedValue(rig, Sam, ValueIndex::HairColor), 4);
    const std::vector<std::string> folders = backups(rig);
    ASSERT_EQ(folders.size(), 1U);
    // The three files are the player's, preset 1 and Sam's. The numbers moved are 55 in each of
    // the first two and 70 and 3 in Sam's, which makes four: sliders at 0 are not counted, and the
    // hair color has no slider block to follow.
    const std::string line = "Looks moved to the new configuration: 3 files changed, 4 numbers moved, 0 morphs new, "
                             "0 dropped. The old files are in Data/SFSE/Plugins/QAV/" +
                             folders[0] + "/";
    EXPECT_EQ(std::count(rig.log().begin(), rig.log().end(), line), 1);
    for (const auto& [name, content] : before) {
        // restartWith replaced the configuration before the move began, so its old content cannot
        // be expected in the backup. The old layout record is among the files compared.
        if (name != "Config_QAV.txt") {
            EXPECT_EQ(rig.readFile(folders[0] + "/" + name), content) << name;
        }
    }
    // A record line holds the slider's position, its divider and its morph, so after the swap
    // position 1 names MorphS2.
    EXPECT_NE(rig.readFile(LayoutRecordName).find("slider 1 10 MorphS2 \r\nslider 2 10 MorphS1 \r\n"),
              std::string::npos);
    EXPECT_FALSE(rig.fileExists(MigrationJournalName));

    rig.mark();
    rig.press("Load 1");
    const std::vector<std::string> sent = rig.newConsole();
    // The preset's moved numbers must still reach the morphs they were made for: MorphS1 gets the
    // stored 55 as 0.5, and MorphS2 is sent too although its value is 0.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ApplyChargenMorph MorphS2 0"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ApplyChargenMorph MorphS1 0.5"), sent.end());
}

TEST_F(StoredLooks, NothingMovesAgainAndAFaultyOrIdenticalConfigurationMovesNothing)
{
    std::vector<std::string> faulty = withSlidersSwapped(validConfigLines(), 1, 2);
    faulty[24] = "many";  // the slider amount: the conversion stops here
    const std::map<std::string, std::string> before = folderFiles(rig);
    // The first round restarts with the same configuration. The second has swapped sliders but
    // fails its conversion, so its new order must not be applied to the files.
    for (const auto& config : {validConfigLines(), faulty}) {
        restartWith(rig, config);
        EXPECT_TRUE(backups(rig).empty());
        std::map<std::string, std::string> now = folderFiles(rig);
        // The configuration is the one file the test itself changed, so its old text is put back
        // into the snapshot before the comparison.
        now["Config_QAV.txt"] = before.at("Config_QAV.txt");
        EXPECT_EQ(now, before);
        EXPECT_FALSE(logHas(rig.newLog(), "Looks "));
    }
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    ASSERT_EQ(backups(rig).size(), 1U);
    const std::map<std::string, std::string> moved = folderFiles(rig);
    // Drops the lines of the move just made, so that the last check sees the second restart alone.
    rig.newLog();
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    EXPECT_EQ(folderFiles(rig), moved);
    EXPECT_EQ(backups(rig).size(), 1U);
    EXPECT_FALSE(logHas(rig.newLog(), "Looks "));
}

TEST(LookMigration, AFolderWithoutARecordTakesTheConfigurationAsItsOwn)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(withSlidersSwapped(validConfigLines(), 1, 2)));
    // With no record there is no earlier order to move from. The 40 at position 0 therefore stays
    // there, although the configuration now has MorphS2 in that place.
    const std::string saved = valueFileText(valuesWith({{0, 40}}));
    rig.writeFile("Save_QAV.txt", saved);
    rig.frame();
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), saved);
    EXPECT_TRUE(backups(rig).empty());
    EXPECT_NE(rig.readFile(LayoutRecordName).find("slider 1 10 MorphS2 \r\n"), std::string::npos);
    EXPECT_FALSE(logHas(rig.log(), "Looks "));
}

TEST_F(StoredLooks, AChangeWaitingForItsSaveIsWrittenFirstAndMovesWithTheRest)
{
    rig.slide("Slider 3", 80);  // MorphS3, saved 160 frames later
    std::vector<std::string> config = validConfigLines();
    config.insert(config.begin() + 26, {"New", "MorphNew ", "10", ""});  // a slider at the top
    const long lastBlock = 26 + 4L * 100;                                // the last slider's block, after the insertion
    config.erase(config.begin() + lastBlock, config.begin() + lastBlock + 4);  // the last goes
    restartWith(rig, config);
    // Position 0 belongs to the new morph and starts at 0, while 55 goes from 0 to 1 and 80 from 2
    // to 3. With 55 in the preset and Sam's 70 and 3, that makes the five numbers moved.
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 0);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 1), 55);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 3), 80);
    EXPECT_TRUE(logHas(rig.log(), "Looks moved to the new configuration: 3 files changed, 5 numbers moved, "
                                  "1 morphs new, 1 dropped."));
}

TEST_F(StoredLooks, AFileThatCannotBeReadStopsTheMoveAndHoldsBackEverySave)
{
    rig.writeFile(Sam, "1\r\n2\r\n");
    const std::map<std::string, std::string> before = folderFiles(rig);
    const std::vector<std::string> swapped = withSlidersSwapped(validConfigLines(), 1, 2);
    restartWith(rig, swapped);
    EXPECT_TRUE(logHas(rig.newLog(), "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/" +
                                         std::string(Sam) + ": it does not hold 116 numbers. No file changed"));
    // The files still follow the old slider order, so a save under the swapped configuration would
    // leave two orders in one folder. Neither the quick morph nor the preset may therefore write
    // anything.
    rig.press("Button 1");  // a quick morph saves at once
    rig.press("Safe 2");
    std::map<std::string, std::string> now = folderFiles(rig);
    now["Config_QAV.txt"] = before.at("Config_QAV.txt");
    EXPECT_EQ(now, before);
    EXPECT_TRUE(backups(rig).empty());

    // Mended, the file moves at the next start, and the change held back is saved with the rest.
    rig.writeFile(Sam, valueFileText(valuesWith({{0, 70}})));
    restartWith(rig, swapped);
    EXPECT_EQ(storedValue(rig, Sam, 1), 70);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 1), 55);
    // This 1 comes from the "Button 1" pressed while saving was held back; it stayed in memory
    // until the move succeeded.
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", ValueIndex::FirstButton), 1);
}

TEST_F(StoredLooks, AWriteThatFailsPutsBackTheFilesWrittenBeforeIt)
{
    // A directory in the place of the temporary file makes this one replacement fail, after the
    // backup was made. folderFiles takes regular files and so leaves the directory out of both
    // snapshots.
    fs::create_directory(rig.folder.pluginFolder() / (std::string(Sam) + ".tmp"));  // Sam's file cannot be replaced
    const std::map<std::string, std::string> before = folderFiles(rig);
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    EXPECT_TRUE(logHas(rig.newLog(), "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/0029D488"));
    std::map<std::string, std::string> now = folderFiles(rig);
    now["Config_QAV.txt"] = before.at("Config_QAV.txt");
    EXPECT_EQ(now, before);
    EXPECT_EQ(backups(rig).size(), 1U) << "a backup is never deleted";
}

TEST_F(StoredLooks, NoPermissionToReadACompanionsFileStopsTheMoveWithItsReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits; scripts/checks/12-unprivileged.sh runs this as nobody";
    // The snapshot is taken while Sam's file is still readable, and the permissions return before
    // the second one, because folderFiles reads the content of each file.
    const std::map<std::string, std::string> before = folderFiles(rig);
    fs::permissions(rig.folder.pluginFolder() / Sam, fs::perms::none);
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    fs::permissions(rig.folder.pluginFolder() / Sam, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(logHas(rig.newLog(), "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/" +
                                         std::string(Sam) + ": Permission denied. No file changed"));
    std::map<std::string, std::string> now = folderFiles(rig);
    now["Config_QAV.txt"] = before.at("Config_QAV.txt");
    EXPECT_EQ(now, before);
    EXPECT_TRUE(backups(rig).empty());
}
