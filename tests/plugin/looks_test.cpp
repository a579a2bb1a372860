// The look keywords of the input line: a look kept by name and loaded by its morphs'
// names under another configuration, the last load or reset taken back, the look sent
// again, and a look that does not read changing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "config_lines.h"
#include "plugin_rig.h"
#include "storage/kept_numbers.h"
#include "storage/look_layout.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;
namespace fs = std::filesystem;

namespace {

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every file under the plugin's folder, by its path there, with its content.
std::map<std::string, std::string> folderFiles(const PluginRig& rig)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rig.folder.pluginFolder()))
        if (entry.is_regular_file()) {
            const std::string name = fs::relative(entry.path(), rig.folder.pluginFolder()).string();
            files[name] = rig.readFile(name);
        }
    return files;
}

int stored(const PluginRig& rig, int position)
{
    ValueRecord record;
    EXPECT_EQ(readValueFile((rig.folder.pluginFolder() / "Save_QAV.txt").string().c_str(), record),
              ValueFileOutcome::Done);
    return record.values[static_cast<size_t>(position)];
}

// A player with "Slider 1" (MorphS1) at 55 and "Slider 2" (MorphS2) at 30, kept as "Mine".
struct Looks : ::testing::Test {
    PluginRig rig;
    void SetUp() override
    {
        rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
        rig.frame();
        rig.slide("Slider 1", 55);
        rig.slide("Slider 2", 30);
        rig.frame(SaveDelayFrames);
        keyword("lookSave Mine");
    }
    void keyword(const std::string& text)
    {
        rig.type(text);
        rig.mark();
        rig.frame();
    }
    void restartWith(const std::vector<std::string>& config)
    {
        rig.writeFile("Config_QAV.txt", joinLines(config, "\n"));
        rig.type("initial");
        rig.frame();
    }
};

}  // namespace

TEST_F(Looks, ALookLoadsByItsMorphsUnderASwappedConfiguration)
{
    const std::string text = rig.readFile("Looks/Mine.txt");
    EXPECT_EQ(text.rfind("QAV look 1\r\nactor Player\r\nconfiguration \"Test config\"\r\nversion ", 0), 0U);
    EXPECT_NE(text.find("\r\nslider 55 \"MorphS1 \"\r\nslider 30 \"MorphS2 \"\r\n"), std::string::npos);
    rig.slide("Slider 1", 0);
    rig.frame(SaveDelayFrames);
    restartWith(withBlocksSwapped(validConfigLines(), SliderSection, 1, 2));
    rig.press("Load 1");  // a preset that holds nothing: the press logs its fault
    keyword("lookLoad mine");

    const std::vector<std::string> log = rig.newLog();
    EXPECT_TRUE(has(log, "Reading from look Mine successfully"));
    EXPECT_TRUE(has(log, "Writing to Save successfully"));
    const std::vector<std::string> sent = rig.newConsole();
    EXPECT_TRUE(has(sent, "ApplyChargenMorph MorphS1 0.5"));
    EXPECT_TRUE(has(sent, "ApplyChargenMorph MorphS2 0.3"));
    EXPECT_EQ(sent.size(), 4U + 43U + 5U) << "every shown button and slider and the five colours";
    EXPECT_EQ(stored(rig, 0), 30);
    EXPECT_EQ(stored(rig, 1), 55);
    EXPECT_TRUE(has(rig.frameTexts(), "Loaded Preset: "));
    EXPECT_FALSE(has(rig.frameTexts(), "1"));
}

TEST_F(Looks, UndoTakesBackTheLastLoadOrResetAndASecondSwapsBack)
{
    keyword("lookUndo");
    EXPECT_TRUE(has(rig.newLog(), "Nothing to take back"));
    EXPECT_TRUE(rig.newConsole().empty());

    rig.press("Reset all morphs");
    rig.frame(SaveDelayFrames);
    EXPECT_EQ(stored(rig, 0), 0);
    // The kept look goes by its morphs' names, so a restart with another layout keeps it.
    restartWith(withBlocksSwapped(validConfigLines(), SliderSection, 1, 2));
    keyword("lookUndo");
    EXPECT_TRUE(has(rig.newLog(), "Reading from undo successfully"));
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0.5"));
    EXPECT_EQ(stored(rig, 0), 30);
    EXPECT_EQ(stored(rig, 1), 55);

    keyword("lookUndo");
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0"));
    EXPECT_EQ(stored(rig, 1), 0);

    // A preset load is taken back too, also after a change made since.
    rig.press("Safe 1");
    rig.slide("Slider 1", 80);
    rig.frame(SaveDelayFrames);
    rig.press("Load 1");
    keyword("lookUndo");
    EXPECT_EQ(stored(rig, 1), 80) << "Slider 1 follows its morph to position 1";
}

TEST_F(Looks, ApplySendsEveryValueAgainAndChangesNoFile)
{
    const std::map<std::string, std::string> before = folderFiles(rig);
    keyword("lookApply");
    const std::vector<std::string> sent = rig.newConsole();
    EXPECT_EQ(sent.size(), 4U + 43U + 5U);
    EXPECT_TRUE(has(sent, "ApplyChargenMorph MorphS1 0.5"));
    EXPECT_TRUE(rig.newLog().size() == 2 * sent.size()) << "only the lines sent";
    EXPECT_EQ(folderFiles(rig), before);
}

TEST_F(Looks, ALookThatDoesNotReadSendsNothingAndWritesNothing)
{
    rig.writeFile("Looks/Cut.txt", "QAV look 1\r\nslider 55 \"MorphS1 \"\r\n");
    rig.writeFile("Looks/Bad.txt", "QAV look 1\r\nslider 5x \"MorphS1 \"\r\nend\r\n");
    rig.writeFile("Looks/Notes.txt", "my looks\r\n");
    rig.writeFile("Looks/Stranger.txt", std::string("QAV look 1\nslider 55 \"Cheek\0Bones \"\nend\n", 40));
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"lookLoad Cut", "E024 Look not loaded: Cut: it was cut short: its last line is not \"end\""},
        {"lookLoad Bad", "E024 Look not loaded: Bad: line 2: its number does not read"},
        {"lookLoad Notes",
         "E024 Look not loaded: Notes: line 1: it is not a look file: its first line is not \"QAV look 1\""},
        {"lookLoad Other", "E024 Look not loaded: Other: there is no such look in Looks"},
        {"lookLoad", "E024 Look not loaded: : it is empty"},
        {"lookLoad ../Save_QAV", "E024 Look not loaded: ../Save_QAV: it holds a path separator"},
        {"lookSave CON.txt",
         "E023 Look not saved: CON.txt: it is a name Windows keeps for a device (CON, PRN, AUX, NUL, CONIN$, "
         "CONOUT$, COM0 to COM9, LPT0 to LPT9, COM\xC2\xB9 to COM\xC2\xB3, LPT\xC2\xB9 to LPT\xC2\xB3)"},
        {"lookSave Mine.", "E023 Look not saved: Mine.: it ends with a dot"},
        {"lookSave Mine.OLD",
         "E023 Look not saved: Mine.OLD: it ends with \".old\", which names the look a save replaces"},
        {"lookLoad Stranger",
         "E024 Look not loaded: Stranger: line 2: its morph holds a control character (a NUL byte, a "
         "tab, ...)"},
    };
    const std::map<std::string, std::string> before = folderFiles(rig);
    const ValueRecord values = rig.plugin->values.currentValues;
    for (const auto& c : cases) {
        keyword(c.typed);
        EXPECT_EQ(rig.newLog(), std::vector<std::string>{c.line}) << c.typed;
        EXPECT_TRUE(rig.newConsole().empty()) << c.typed;
        EXPECT_EQ(rig.plugin->values.currentValues.values, values.values) << c.typed;
        EXPECT_EQ(folderFiles(rig), before) << c.typed;
    }
}

TEST_F(Looks, ASaveUnderAnExistingNameKeepsTheOneItReplaces)
{
    keyword("lookSave Mine");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Writing to look Mine successfully"}) << "the same look again";
    EXPECT_FALSE(rig.fileExists("Looks/Mine.old.txt"));
    rig.slide("Slider 1", 70);
    keyword("lookSave MINE");
    EXPECT_EQ(rig.newLog(),
              std::vector<std::string>{"Writing to look Mine successfully; the one before is kept as Mine.old"});
    EXPECT_NE(rig.readFile("Looks/Mine.txt").find("slider 70 \"MorphS1 \""), std::string::npos);
    EXPECT_NE(rig.readFile("Looks/Mine.old.txt").find("slider 55 \"MorphS1 \""), std::string::npos);
    EXPECT_FALSE(rig.fileExists("Looks/MINE.txt"));
    keyword("lookLoad Mine.old");
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0.5"));
}

TEST_F(Looks, NoSaveLosesALook)
{
    // Saved twice over, the older kept look goes only when a newer one replaces it.
    rig.slide("Slider 1", 10);
    keyword("lookSave Mine");
    rig.slide("Slider 1", 20);
    keyword("lookSave Mine");
    EXPECT_NE(rig.readFile("Looks/Mine.old.txt").find("slider 10 \"MorphS1 \""), std::string::npos);
    // A kept look already named in another letter case is the one replaced.
    fs::rename(rig.folder.pluginFolder() / "Looks/Mine.old.txt", rig.folder.pluginFolder() / "Looks/MINE.OLD.txt");
    rig.slide("Slider 1", 30);
    keyword("lookSave Mine");
    EXPECT_NE(rig.readFile("Looks/MINE.OLD.txt").find("slider 20 \"MorphS1 \""), std::string::npos);
    EXPECT_FALSE(rig.fileExists("Looks/Mine.old.txt"));

    // A kept look that cannot be replaced (a folder in its place) fails the save, and the
    // look and its kept one stay as they were.
    fs::remove(rig.folder.pluginFolder() / "Looks/MINE.OLD.txt");
    fs::create_directory(rig.folder.pluginFolder() / "Looks/Mine.old.txt");
    const std::map<std::string, std::string> before = folderFiles(rig);
    rig.slide("Slider 1", 40);
    keyword("lookSave Mine");
    const std::vector<std::string> log = rig.newLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].rfind("E023 Look not saved: Mine: the one it replaces cannot be kept as ", 0), 0U) << log[0];
    EXPECT_EQ(folderFiles(rig), before);
}

TEST_F(Looks, AnUndoNotKeptLeavesTheOlderOneAndStopsALookLoad)
{
    rig.press("Reset all morphs");
    rig.frame(SaveDelayFrames);
    const std::string undo = rig.readFile("Undo_Save_QAV.txt");
    // A folder where the undo file's temporary file goes makes every write of it fail.
    fs::create_directory(rig.folder.pluginFolder() / "Undo_Save_QAV.txt.tmp");
    const std::map<std::string, std::string> before = folderFiles(rig);
    rig.newConsole();
    keyword("lookLoad Mine");
    const std::vector<std::string> log = rig.newLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].rfind("E024 Look not loaded: Mine: the look it would replace cannot be kept for lookUndo: ", 0),
              0U)
        << log[0];
    EXPECT_TRUE(rig.newConsole().empty());
    EXPECT_EQ(folderFiles(rig), before);
    keyword("lookUndo");
    EXPECT_EQ(rig.newLog().front().rfind("E024 Look not loaded: ", 0), 0U) << "no swap without the look kept";
    EXPECT_EQ(folderFiles(rig), before);

    // A reset goes on as it always has, with the older look to take back as it was.
    rig.slide("Slider 1", 70);
    rig.press("Reset all morphs");
    const std::vector<std::string> resetLog = rig.newLog();
    EXPECT_TRUE(std::any_of(resetLog.begin(), resetLog.end(),
                            [](const std::string& line) { return line.rfind("E025 Undo not kept: ", 0) == 0; }));
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0"));
    EXPECT_EQ(rig.readFile("Undo_Save_QAV.txt"), undo);
}

TEST_F(Looks, AMorphTheConfigurationLacksIsNamedAndASliderHeldInItsRange)
{
    std::string look = "QAV look 1\r\nslider 999 \"MorphS2 \"\r\n";
    for (const char* morph : {"Gone1", "Gone2", "Gone3", "Gone4 "})
        look += std::string("slider 40 \"") + morph + "\"\r\n";
    rig.writeFile("Looks/Other.txt", look + "color hair 99\r\nend\r\n");
    keyword("lookLoad Other");
    EXPECT_TRUE(
        has(rig.newLog(),
            "Look Other: kept for later, not in this configuration: \"Gone1\", \"Gone2\", \"Gone3\" and 1 more"));
    EXPECT_EQ(stored(rig, 0), 0);
    EXPECT_EQ(stored(rig, 1), 100);
    EXPECT_EQ(stored(rig, ValueIndex::HairColor), 22);
    // A morph the look names more often than the configuration is told by its occurrence.
    rig.writeFile("Looks/Twice.txt", "QAV look 1\r\nslider 5 \"MorphS2 \"\r\nslider 7 \"MorphS2 \"\r\nend\r\n");
    keyword("lookLoad Twice");
    EXPECT_TRUE(has(rig.newLog(), "Look Twice: kept for later, not in this configuration: the 2nd \"MorphS2 \""));
}

TEST_F(Looks, AfterSelectActorALookIsSentAndNoActorsFileWritten)
{
    rig.press("Select actor");
    keyword("lookSave Closest");
    EXPECT_NE(rig.readFile("Looks/Closest.txt").find("actor closest actor\r\n"), std::string::npos);
    const std::string save = rig.readFile("Save_QAV.txt");
    rig.slide("Slider 1", 10);
    keyword("lookLoad Mine");
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0.5"));
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), save);
}

TEST_F(Looks, AFolderThatCannotBeMadeSavesNothing)
{
    fs::remove_all(rig.folder.pluginFolder() / "Looks");
    rig.writeFile("Looks", "not a folder");
    keyword("lookSave Mine");
    const std::vector<std::string> log = rig.newLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].rfind("E023 Look not saved: Mine: ", 0), 0U) << log[0];
    EXPECT_EQ(rig.readFile("Looks"), "not a folder");
}

TEST_F(Looks, EachActorKeepsItsOwnLookToTakeBack)
{
    rig.press("Reset all morphs");
    rig.press("Sarah");
    rig.slide("Slider 1", 70);
    rig.press("Reset all morphs");
    rig.frame(SaveDelayFrames);
    EXPECT_TRUE(rig.fileExists("Undo_00005986_QAV.txt"));
    rig.press("Select player");
    keyword("lookUndo");
    EXPECT_EQ(stored(rig, 0), 55) << "the player's look from before its reset, not Sarah's";
    rig.press("Sarah");
    keyword("lookUndo");
    EXPECT_TRUE(has(rig.newConsole(), "ApplyChargenMorph MorphS1 0.7"));
}

TEST_F(Looks, AMorphTheConfigurationLacksIsKeptAndReturnsWithItsMorph)
{
    rig.writeFile("Looks/Other.txt",
                  "QAV look 1\r\nslider 20 \"MorphS1 \"\r\nslider 40 \"Gone \"\r\nslider 0 \"Zero\"\r\n"
                  "slider 60 \"Gone \"\r\nkept button 1 1 \"Lost\"\r\nend\r\n");
    keyword("lookLoad Other");
    EXPECT_EQ(rig.readFile(KeptNumbersName), "QAV kept numbers 1\r\nSave_QAV.txt slider 1 40 Gone \r\n"
                                             "Save_QAV.txt slider 2 60 Gone \r\nSave_QAV.txt button 1 1 Lost\r\n");
    // A look saved now carries them.
    keyword("lookSave Carried");
    EXPECT_NE(rig.readFile("Looks/Carried.txt").find("kept slider 1 40 \"Gone \"\r\nkept slider 2 60 \"Gone \"\r\n"),
              std::string::npos);
    // A configuration with the morph again gives the number back (MorphS3 moves to the
    // last slider, so that "Gone " is no rename of it).
    std::vector<std::string> config = validConfigLines();
    config[sliderMorph(3)] = "Gone ";
    config[sliderMorph(SliderCount)] = "MorphS3 ";
    restartWith(config);
    EXPECT_EQ(stored(rig, 2), 40);
    // Taken back, the look before the load keeps none: its slider 3 was MorphS3's 0.
    keyword("lookLoad Carried");
    EXPECT_EQ(stored(rig, 2), 40);
    keyword("lookUndo");
    keyword("lookUndo");
    EXPECT_EQ(stored(rig, 2), 40);
    EXPECT_EQ(stored(rig, 0), 20);
}

// A kept numbers' file that cannot be read stops a save and a load, whose look or undo
// would lack the actor's kept numbers, and neither changes a file.
TEST_F(Looks, AKeptNumbersFileThatDoesNotReadStopsASaveAndALoad)
{
    rig.writeFile("Kept_QAV.txt", "not a list of kept numbers\n");
    struct Case {
        const char* typed;
        const char* line;
    };
    for (const Case& c : {Case{"lookSave Mine", "E023 Look not saved: Mine: Kept_QAV.txt: "},
                          Case{"lookLoad Mine", "E024 Look not loaded: Mine: the look it would replace cannot be "
                                                "kept for lookUndo: Kept_QAV.txt: "}}) {
        const std::map<std::string, std::string> before = folderFiles(rig);
        rig.newConsole();
        keyword(c.typed);
        const std::vector<std::string> log = rig.newLog();
        ASSERT_EQ(log.size(), 1U) << c.typed;
        EXPECT_EQ(log[0].rfind(c.line, 0), 0U) << log[0];
        EXPECT_TRUE(rig.newConsole().empty()) << c.typed;
        EXPECT_EQ(folderFiles(rig), before) << c.typed;
    }
}

// A morph the configuration gives that a look file's reader refuses is named, and no look
// or undo is written with it.
TEST_F(Looks, AMorphThatIsNotPlainTextStopsASaveAndAnUndo)
{
    std::vector<std::string> config = validConfigLines();
    config[sliderMorph(3)] = "Bad\xFF ";
    restartWith(config);
    rig.frame(SaveDelayFrames);
    keyword("lookSave Odd");
    const std::vector<std::string> log = rig.newLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0], "E023 Look not saved: Odd: the morph \"Bad\\xFF \" is not UTF-8");
    EXPECT_FALSE(rig.fileExists("Looks/Odd.txt"));
    rig.press("Reset all morphs");
    const std::vector<std::string> resetLog = rig.newLog();
    EXPECT_TRUE(has(resetLog, "E025 Undo not kept: the morph \"Bad\\xFF \" is not UTF-8"));
}
