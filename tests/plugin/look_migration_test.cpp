// A new configuration moves every stored look with its morphs at the next start: the
// player's file, the companions' files and the presets, with a backup of them first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "config/config_layout.h"
#include "config/control_table.h"
#include "config_lines.h"
#include "plugin_rig.h"
#include "storage/look_layout.h"
#include "storage/look_migration.h"
#include "value_helpers.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {
const char* const Sam = "0029D488_QAV.txt";

// Swaps slider blocks a and b (1-based) whole.
std::vector<std::string> withSlidersSwapped(std::vector<std::string> lines, int a, int b)
{
    return withBlocksSwapped(std::move(lines), SliderSection, a, b);
}

// Swaps button blocks a and b (1-based) whole.
std::vector<std::string> withButtonsSwapped(std::vector<std::string> lines, int a, int b)
{
    return withBlocksSwapped(std::move(lines), ButtonSection, a, b);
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

void restartWith(PluginRig& rig, const std::vector<std::string>& config)
{
    rig.writeFile("Config_QAV.txt", joinLines(config, "\n"));
    rig.type("initial");
    rig.frame();
}

// A player whose "Slider 1" (MorphS1) is at 55, saved and stored in slot 1, and Sam's
// file with 70 and 3 on the first two sliders.
void storeLooks(PluginRig& rig)
{
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile(Sam, valueFileText(valuesWith({{0, 70}, {1, 3}, {ValueIndex::HairColor, 4}})));
    rig.frame();
    rig.slide("Slider 1", 55);
    rig.frame(SaveDelayFrames);
    rig.press("Safe 1");
    rig.mark();
}

struct StoredLooks : ::testing::Test {
    PluginRig rig;
    void SetUp() override { storeLooks(rig); }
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
    const std::string line =
        "Looks moved to the new configuration: 3 files changed, 4 numbers moved, 0 numbers returned, "
        "0 morphs new, 0 dropped. The old files are in Data/SFSE/Plugins/QAV/" +
        folders[0] + "/";
    EXPECT_EQ(std::count(rig.log().begin(), rig.log().end(), line), 1);
    for (const auto& [name, content] : before) {
        if (name != "Config_QAV.txt") {
            EXPECT_EQ(rig.readFile(folders[0] + "/" + name), content) << name;
        }
    }
    EXPECT_NE(rig.readFile(LayoutRecordName).find("slider 1 10 MorphS2 \r\nslider 2 10 MorphS1 \r\n"),
              std::string::npos);
    EXPECT_FALSE(rig.fileExists(MigrationJournalName));

    rig.mark();
    rig.press("Load 1");
    const std::vector<std::string> sent = rig.newConsole();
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
    rig.writeFile("Config_QAV.txt", joinLines(withSlidersSwapped(validConfigLines(), 1, 2), "\n"));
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
    std::vector<std::string> added(config.begin() + sliderName(1), config.begin() + sliderName(2));
    added[static_cast<size_t>(sliderName(1) - ConfigLine::FirstSlider)] = "New";
    added[static_cast<size_t>(sliderMorph(1) - ConfigLine::FirstSlider)] = "MorphNew ";
    config.insert(config.begin() + ConfigLine::FirstSlider, added.begin(), added.end());  // a slider at the top
    const int lastBlock = sliderName(SliderCount + 1);  // the last slider's block, after the insertion
    config.erase(config.begin() + lastBlock, config.begin() + lastBlock + ConfigLine::SliderBlock);  // the last goes
    restartWith(rig, config);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 0);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 1), 55);
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 3), 80);
    EXPECT_TRUE(logHas(rig.log(), "Looks moved to the new configuration: 3 files changed, 5 numbers moved, "
                                  "0 numbers returned, 1 morph new, 1 dropped."));
}

// The reason pins the record's length as the message words it.
TEST_F(StoredLooks, ARecordCutShortStopsTheMoveAndChangesNoFile)
{
    rig.writeFile(LayoutRecordName, "QAV positions 1\r\nslider 1 10 MorphS1 \r\n");
    const std::map<std::string, std::string> before = folderFiles(rig);
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    EXPECT_TRUE(logHas(rig.newLog(), "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/" +
                                         std::string(LayoutRecordName) +
                                         ": it is not a record of 105 positions. No file changed"));
    std::map<std::string, std::string> now = folderFiles(rig);
    now["Config_QAV.txt"] = before.at("Config_QAV.txt");
    EXPECT_EQ(now, before);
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

namespace {
const qav_sim::Widget* sliderNamed(const PluginRig& rig, const std::string& caption)
{
    return rig.findWidget(qav_sim::WidgetKind::IntSlider, caption);
}

bool sentLine(const std::vector<std::string>& sent, const std::string& line)
{
    return std::find(sent.begin(), sent.end(), line) != sent.end();
}

// Why the files stay in the old layout at a start with the new one, and how it is mended.
struct FilesWaitCase {
    const char* name;
    void (*hold)(PluginRig& rig, std::vector<std::string>& config);
    std::string heldLine;  // the start's line, from its beginning
    // As at the game's start, the blocks after the fault are placeholders rather than the
    // blocks of the configuration before.
    bool gameStart = false;
};

const FilesWaitCase FilesWaitCases[] = {
    {"a damaged preset stops the move",
     [](PluginRig& rig, std::vector<std::string>&) {
         rig.writeFile("uSave2_QAV.txt", valueFileText(std::vector<int>(50, 1)));
     },
     "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/uSave2_QAV.txt: it does not hold " +
         std::to_string(ValueCount) + " numbers."},
    {"a configuration with a fault moves nothing",
     [](PluginRig&, std::vector<std::string>& config) {
         config[sliderDivider(5)] = "x";  // slider 5's divider
     },
     "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/Config_QAV.txt: it stops at a fault."},
    {"a configuration with a fault at the game's start",
     [](PluginRig&, std::vector<std::string>& config) { config[sliderDivider(5)] = "x"; },
     "E022 Looks not moved to the new configuration: Data/SFSE/Plugins/QAV/Config_QAV.txt: it stops at a fault.", true},
};
}  // namespace

// While the files wait in the old layout, the panel shows, sends and toggles each number at
// its morph, holds every save, and the change made meanwhile is stored at its morph once a
// start moves the files.
TEST(LookMigration, AChangeWhileTheFilesWaitStaysWithItsMorph)
{
    for (const FilesWaitCase& wait : FilesWaitCases) {
        SCOPED_TRACE(wait.name);
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
        rig.writeFile("Save_QAV.txt",
                      valueFileText(valuesWith({{0, 55}, {1, 30}, {9, 70}, {ValueIndex::FirstButton, 1}})));
        rig.frame();
        rig.press("Safe 1");
        const std::vector<std::string> swapped = withButtonsSwapped(withSlidersSwapped(validConfigLines(), 1, 2), 1, 2);
        std::vector<std::string> config = swapped;
        wait.hold(rig, config);
        const std::map<std::string, std::string> before = folderFiles(rig);
        if (wait.gameStart)
            resetControlTable(rig.plugin->controls);
        rig.mark();
        restartWith(rig, config);
        EXPECT_TRUE(logHas(rig.newLog(), wait.heldLine));

        ASSERT_NE(sliderNamed(rig, "Slider 1"), nullptr);
        EXPECT_EQ(sliderNamed(rig, "Slider 1")->value, 55);
        EXPECT_EQ(sliderNamed(rig, "Slider 2")->value, 30);
        rig.press("Select player");  // compares the slots by morph too
        const std::vector<std::string> texts = rig.frameTexts();
        const auto shown = std::find(texts.begin(), texts.end(), "Loaded Preset: ");
        ASSERT_TRUE(shown != texts.end() && shown + 1 != texts.end());
        EXPECT_EQ(*(shown + 1), "1");
        rig.newConsole();
        rig.press("Load 1");
        const std::vector<std::string> sent = rig.newConsole();
        EXPECT_TRUE(sentLine(sent, "ApplyChargenMorph MorphS1 0.5"));
        EXPECT_TRUE(sentLine(sent, "ApplyChargenMorph MorphS2 0.3"));
        EXPECT_TRUE(sentLine(sent, "ApplyChargenMorph MorphB1 1"));
        rig.hotkey(1);  // the first button is MorphB2's now, which was off
        EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph MorphB2 1"});
        rig.slide("Slider 1", 80);
        rig.frame(SaveDelayFrames);
        rig.press("Safe 3");
        EXPECT_TRUE(logHas(rig.newLog(), "E016 "));
        std::map<std::string, std::string> now = folderFiles(rig);
        now["Config_QAV.txt"] = before.at("Config_QAV.txt");
        // The look kept for lookUndo names its morphs, so it is written in no layout.
        EXPECT_EQ(now.erase("Undo_Save_QAV.txt"), 1U);
        EXPECT_EQ(now, before) << "no value file is written in the other layout";

        rig.removeFile("uSave2_QAV.txt");
        restartWith(rig, swapped);
        EXPECT_TRUE(logHas(rig.newLog(), "Looks moved to the new configuration: "));
        EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 30) << "MorphS2";
        EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 1), 80) << "MorphS1";
        EXPECT_EQ(storedValue(rig, "Save_QAV.txt", ValueIndex::FirstButton), 1) << "MorphB2, toggled on";
        EXPECT_EQ(storedValue(rig, "Save_QAV.txt", ValueIndex::FirstButton + 1), 1) << "MorphB1, as stored";
        EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 9), 70) << "a slider that was not drawn";
        EXPECT_EQ(storedValue(rig, "uSave1_QAV.txt", 0), 30);
        EXPECT_EQ(storedValue(rig, "uSave1_QAV.txt", 1), 55);
    }
}

namespace {
// The configuration with slider 1 (MorphS1) a placeholder, as a configuration that lacks the morph.
std::vector<std::string> withoutSlider1()
{
    std::vector<std::string> config = validConfigLines();
    config[27] = "-";
    return config;
}
}  // namespace

// The player's file and slot 1 hold 55 for MorphS1 and Sam's file 70: a configuration that
// lacks the morph keeps them, and the one that holds it again gives them back, also with
// every backup deleted in between.
TEST_F(StoredLooks, AConfigurationPutBackReturnsTheNumbersOfTheMorphsItDropped)
{
    restartWith(rig, withoutSlider1());
    // The kept numbers' file is one of the files changed.
    EXPECT_TRUE(logHas(rig.newLog(), "Looks moved to the new configuration: 4 files changed, 0 numbers moved, "
                                     "0 numbers returned, 0 morphs new, 1 dropped."));
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 0);
    EXPECT_EQ(rig.readFile(KeptNumbersName), "QAV kept numbers 1\r\n0029D488_QAV.txt slider 1 70 MorphS1 \r\n"
                                             "Save_QAV.txt slider 1 55 MorphS1 \r\n"
                                             "uSave1_QAV.txt slider 1 55 MorphS1 \r\n");
    for (const std::string& folder : backups(rig))
        fs::remove_all(rig.folder.pluginFolder() / folder);

    restartWith(rig, validConfigLines());
    EXPECT_TRUE(logHas(rig.newLog(), "Looks moved to the new configuration: 4 files changed, 0 numbers moved, "
                                     "3 numbers returned, 1 morph new, 0 dropped."));
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 55);
    EXPECT_EQ(storedValue(rig, "uSave1_QAV.txt", 0), 55);
    EXPECT_EQ(storedValue(rig, Sam, 0), 70);
    EXPECT_EQ(storedValue(rig, Sam, 1), 3);
    EXPECT_EQ(rig.readFile(KeptNumbersName), "QAV kept numbers 1\r\n");
}

namespace {
// The configuration with slider 1's morph renamed in place: MorphS1 is gone, "Renamed " stands at its place.
std::vector<std::string> withSlider1Renamed()
{
    std::vector<std::string> config = validConfigLines();
    config[27] = "Renamed ";
    return config;
}

// How MorphS1 comes back by a rename in place, and what the folder holds after it.
struct RenamedBackCase {
    const char* name;
    void (*between)(PluginRig& rig);  // from the fixture's folder to the configuration put back
    std::string line;                 // the move's line, from its beginning
    int save;                         // slider 1 of each file afterwards; -1: no such file
    int slot1;
    int sam;
};

void typed(PluginRig& rig, const std::string& text)
{
    rig.type(text);
    rig.frame();
}

const RenamedBackCase RenamedBackCases[] = {
    {"dropped, then renamed in at 0: each kept number returns",
     [](PluginRig& rig) {
         restartWith(rig, withoutSlider1());
         restartWith(rig, withSlider1Renamed());
     },
     "Looks moved to the new configuration: 4 files changed, 0 numbers moved, 3 numbers returned, 0 morphs new, "
     "0 dropped. ",
     55, 55, 70},
    {"the player's renamed slider set meanwhile: his newer number stands",
     [](PluginRig& rig) {
         restartWith(rig, withoutSlider1());
         restartWith(rig, withSlider1Renamed());
         rig.slide("Slider 1", 30);
         rig.frame(SaveDelayFrames);
     },
     "Looks moved to the new configuration: 3 files changed, 0 numbers moved, 2 numbers returned, 0 morphs new, "
     "0 dropped, 1 kept number given up. ",
     30, 55, 70},
    {"a change to the kept numbers alone is a file changed",
     [](PluginRig& rig) {
         restartWith(rig, withoutSlider1());
         rig.removeFile("uSave1_QAV.txt");
         rig.removeFile(Sam);
         restartWith(rig, withSlider1Renamed());
         rig.slide("Slider 1", 30);
         rig.frame(SaveDelayFrames);
     },
     "Looks moved to the new configuration: 1 file changed, 0 numbers moved, 0 numbers returned, 0 morphs new, "
     "0 dropped, 3 kept numbers given up. ",
     30, -1, -1},
    {"a look loaded under the rename keeps its number for later",
     [](PluginRig& rig) {
         typed(rig, "lookSave Mine");
         restartWith(rig, withSlider1Renamed());
         typed(rig, "lookLoad Mine");
     },
     "Looks moved to the new configuration: 2 files changed, 0 numbers moved, 1 number returned, 0 morphs new, "
     "0 dropped. ",
     55, 55, 70},
};
}  // namespace

// A kept number comes back where a rename in place would carry a 0 over, and a rename's
// number other than 0 stands; the line counts the kept ones given up, and the backup holds
// the kept numbers as they were.
TEST(LookMigration, AMorphBackByARenameInPlaceTakesItsKeptNumberWhereTheRenameCarriesA0)
{
    for (const RenamedBackCase& back : RenamedBackCases) {
        SCOPED_TRACE(back.name);
        PluginRig rig;
        storeLooks(rig);
        back.between(rig);
        const std::vector<std::string> before = backups(rig);
        const std::string kept = rig.readFile(KeptNumbersName);
        rig.newLog();
        restartWith(rig, validConfigLines());
        EXPECT_TRUE(logHas(rig.newLog(), back.line));
        const std::pair<const char*, int> expected[] = {
            {"Save_QAV.txt", back.save}, {"uSave1_QAV.txt", back.slot1}, {Sam, back.sam}};
        for (const auto& [file, number] : expected) {
            EXPECT_EQ(rig.fileExists(file), number >= 0) << file;
            if (number >= 0) {
                EXPECT_EQ(storedValue(rig, file, 0), number) << file;
            }
        }
        EXPECT_EQ(rig.readFile(KeptNumbersName), "QAV kept numbers 1\r\n");
        std::vector<std::string> made = backups(rig);
        ASSERT_EQ(made.size(), before.size() + 1);
        for (const std::string& old : before)
            made.erase(std::find(made.begin(), made.end(), old));
        EXPECT_EQ(rig.readFile(made[0] + "/" + KeptNumbersName), kept);
    }
}

// A kept number belongs to its look: "Reset all morphs" leaves the player's none, "Safe 2"
// gives slot 2 the player's, and "Load 1" gives the player slot 1's.
TEST_F(StoredLooks, AWholeLookBringsItsOwnKeptNumbers)
{
    restartWith(rig, withoutSlider1());
    rig.press("Reset all morphs");
    rig.frame(SaveDelayFrames);
    rig.press("Safe 2");
    restartWith(rig, validConfigLines());
    EXPECT_EQ(storedValue(rig, "Save_QAV.txt", 0), 0);
    EXPECT_EQ(storedValue(rig, "uSave2_QAV.txt", 0), 0);
    EXPECT_EQ(storedValue(rig, "uSave1_QAV.txt", 0), 55);

    restartWith(rig, withoutSlider1());
    rig.press("Load 1");
    rig.press("Safe 3");
    restartWith(rig, validConfigLines());
    for (const char* file : {"Save_QAV.txt", "uSave1_QAV.txt", "uSave3_QAV.txt"}) {
        EXPECT_EQ(storedValue(rig, file, 0), 55) << file;
    }
    EXPECT_EQ(storedValue(rig, "uSave2_QAV.txt", 0), 0);
}

// A rename in place changes no value file: the record alone follows it.
TEST_F(StoredLooks, AMoveThatChangesNoFileWritesTheRecordAlone)
{
    std::vector<std::string> renamed = validConfigLines();
    renamed[27] = "Renamed ";
    const std::map<std::string, std::string> before = folderFiles(rig);
    restartWith(rig, renamed);
    EXPECT_TRUE(backups(rig).empty());
    EXPECT_FALSE(logHas(rig.newLog(), "Looks "));
    EXPECT_NE(rig.readFile(LayoutRecordName).find("slider 1 10 Renamed \r\n"), std::string::npos);
    std::map<std::string, std::string> now = folderFiles(rig);
    for (const char* changed : {"Config_QAV.txt", LayoutRecordName})
        now[changed] = before.at(changed);
    EXPECT_EQ(now, before);
}

// Every count of the line is singular at 1.
TEST(LookMigration, OneOfEachCountIsSingular)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile("Save_QAV.txt", valueFileText(valuesWith({{0, 40}})));
    rig.frame();
    restartWith(rig, withSlidersSwapped(validConfigLines(), 1, 2));
    EXPECT_TRUE(logHas(rig.log(), "Looks moved to the new configuration: 1 file changed, 1 number moved, "
                                  "0 numbers returned, 0 morphs new, 0 dropped."));
    // Slider 3's morph dropped with its 20 kept, then back in a swapped configuration that drops slider 4's.
    const auto withoutMorph = [](std::vector<std::string> config, int slider) {
        config[static_cast<size_t>(sliderMorph(slider))] = PlaceholderText;
        return config;
    };
    rig.writeFile("Save_QAV.txt", valueFileText(valuesWith({{1, 40}, {2, 20}})));
    restartWith(rig, withoutMorph(validConfigLines(), 3));
    rig.newLog();
    restartWith(rig, withoutMorph(withSlidersSwapped(validConfigLines(), 1, 2), 4));
    EXPECT_TRUE(logHas(rig.newLog(), "Looks moved to the new configuration: 2 files changed, 1 number moved, "
                                     "1 number returned, 1 morph new, 1 dropped."));
}
