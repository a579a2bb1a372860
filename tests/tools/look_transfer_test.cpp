// qav-config export and import: a look travels between game folders by its morphs' names
// and each folder's own layout, an import writes one file whole with the old one in a
// backup, and a folder whose files may hold another layout is refused with nothing written.
#include "looks/look_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "config/config_layout.h"
#include "dropped_file.h"
#include "file_kinds.h"
#include "migrate/look_changes.h"
#include "plugin_rig.h"
#include "storage/file_paths.h"
#include "storage/kept_numbers.h"
#include "storage/look_file.h"
#include "storage/look_migration.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_config;
namespace fs = std::filesystem;

namespace {

// A slider's morph stands on the second line of its block, so the caption line before it keeps its
// place when configText swaps two morphs. Both constants are indexes into the lines of
// validConfigLines(), and adding one more SliderBlock reaches the third slider.
constexpr int FirstSliderMorphLine = ConfigLine::FirstSlider + 1;
constexpr int SecondSliderMorphLine = FirstSliderMorphLine + ConfigLine::SliderBlock;

// Binary mode keeps each CR and LF as stored, so comparisons are byte for byte.
std::string bytesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The rig's configuration, sliders 1 and 2 ("MorphS1 ", "MorphS2 ") swapped where asked,
// and a morph of its own renamed where given, so that the other folder lacks it.
std::string configText(bool swapped, const std::string& renamedSlider3 = {})
{
    // Only the morph lines change and the number of lines stays the same, so the configuration
    // remains complete. With the swap, slider 1 drives "MorphS2 " and slider 2 "MorphS1 ". A new
    // name for slider 3 needs its trailing blank, as in "Elsewhere ".
    std::vector<std::string> lines = validConfigLines();
    if (swapped)
        std::swap(lines[FirstSliderMorphLine], lines[SecondSliderMorphLine]);
    if (!renamedSlider3.empty())
        lines[SecondSliderMorphLine + ConfigLine::SliderBlock] = renamedSlider3;
    return joinLines(lines, "\r\n");
}

// Every value within its range, each its own, with six spare values of their own.
std::vector<int> everyValue(int seed)
{
    // With seed 5, slider index 0 holds 5 and index 5 holds 0, and the buttons alternate between 1
    // and 0. Seeds 3 and 8 differ at every slider, button and spare value, so a test can tell
    // which of two files a number came from; the colours are 1 under any seed.
    std::vector<int> values(ValueCount, 0);
    for (int at = 0; at < SliderCount; at++)
        values[static_cast<size_t>(at)] = (at + seed) % 10;
    for (int at = ValueIndex::FirstButton; at < ValueIndex::SkinTone; at++)
        values[static_cast<size_t>(at)] = (at + seed) % 2;
    for (int at = ValueIndex::SkinTone; at <= ValueIndex::EyeColor; at++)
        values[static_cast<size_t>(at)] = 1;
    // The spare values lie after the last colour and start above 1000, far from the slider and
    // button numbers, so one that lands in the wrong place shows.
    for (int at = ValueIndex::EyeColor + 1; at < ValueCount; at++)
        values[static_cast<size_t>(at)] = 1000 + seed + at;
    return values;
}

// A game folder at `root`, with a configuration and, where asked, the record of its layout.
struct LookFolder {
    fs::path root;
    // Initialised from root, so it must stay declared after it.
    fs::path plugin = root / PluginFolder;

    LookFolder(const fs::path& at, const std::string& config, bool recorded = true) : root(at)
    {
        fs::create_directories(plugin);
        write("Config_QAV.txt", config);
        if (recorded) {
            // The record is made from the configuration just written, so it agrees with it until a
            // test rewrites one of the two. The configuration's path is relative to the game
            // folder, which is why the current folder changes for the call. That folder belongs to
            // the whole process and is put back afterwards; EXPECT_TRUE rather than an assertion
            // that returns lets the code reach that line even when the conversion fails.
            LookLayout layout;
            std::ostringstream ignored;
            const fs::path previous = fs::current_path();
            fs::current_path(root);
            EXPECT_TRUE(convertedLayout(FilePath::Config, layout, ignored));
            fs::current_path(previous);
            write(LayoutRecordName, layoutRecordText(layout));
        }
    }
    void write(const std::string& name, const std::string& content) const
    {
        // Replaces a file that exists already. The temporary stream closes at the end of the
        // statement, so the content is on disk before the next call reads it.
        std::ofstream(plugin / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const { return bytesOf(plugin / name); }
    // Maps each file's path below the plugin folder to its bytes, backup folders included. Two
    // such maps are equal only when no file was added, removed or changed, which is how the tests
    // prove that nothing was written. An empty folder leaves no trace here; backups() finds that.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(plugin))
            if (entry.is_regular_file())
                found[entry.path().lexically_relative(plugin).string()] = bytesOf(entry.path());
        return found;
    }
    // Counts every folder directly below the plugin folder as a backup, so a test must not make
    // folders of its own there.
    std::vector<fs::path> backups() const
    {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(plugin))
            if (entry.is_directory())
                found.push_back(entry.path());
        return found;
    }
};

// What one run returned and printed: the output text first, then the error text, whatever order
// they were written in.
struct Outcome {
    int status;
    std::string said;
};

Outcome exported(const LookFolder& folder, const std::string& from, const fs::path& look)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = exportLook({look.string(), folder.root.string(), from, false, "1.2.3"}, out, err);
    return {status, out.str() + err.str()};
}

// With apply false the import only tells what it would do; with true it writes.
Outcome imported(const fs::path& look, const LookFolder& folder, const std::string& to, bool apply)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = importLook({look.string(), folder.root.string(), to, apply, {}}, out, err);
    return {status, out.str() + err.str()};
}

bool says(const Outcome& run, const std::string& text) { return run.said.find(text) != std::string::npos; }

// The members are built in this order: both folders need game.root, and game is destroyed last.
// The same morphs stand in both folders, but the first two sliders are swapped in `to`, so a
// number copied by position instead of by morph ends up wrong.
struct TwoFolders {
    GameFolder game;
    LookFolder from{game.root / "from", configText(false)};
    LookFolder to{game.root / "to", configText(true)};
    fs::path look = game.root / "Mine.txt";
};

}  // namespace

TEST(LookTransfer, ALookGoesToItsMorphsInAFolderOfAnotherLayout)
{
    TwoFolders folders;
    // MorphS1 holds 7 and MorphS2 holds 3 in the source. In the other folder these belong to
    // sliders 2 and 1, so values 7, 3 must arrive as 3, 7.
    folders.from.write("Save_QAV.txt", valueFileText(valuesWith({{0, 7}, {1, 3}})));
    const std::string oldSlot = valueFileText(everyValue(5));
    folders.to.write("uSave2_QAV.txt", oldSlot);
    const Outcome exportRun = exported(folders.from, "player", folders.look);
    ASSERT_EQ(exportRun.status, 0) << exportRun.said;
    // The first line is ten characters plus CR and LF, hence 12 bytes.
    EXPECT_EQ(bytesOf(folders.look).substr(0, 12), "QAV look 1\r\n");

    const auto before = folders.to.files();
    const Outcome dryRun = imported(folders.look, folders.to, "slot2", false);
    EXPECT_EQ(dryRun.status, 0) << dryRun.said;
    EXPECT_TRUE(says(dryRun, "slider 2 \"MorphS1 \": 7")) << dryRun.said;
    EXPECT_TRUE(says(dryRun, "Dry run: nothing written")) << dryRun.said;
    EXPECT_EQ(folders.to.files(), before);

    // The place is written in capitals here and in small letters in the dry run; both must name
    // uSave2_QAV.txt.
    const Outcome applied = imported(folders.look, folders.to, "SLOT2", true);
    ASSERT_EQ(applied.status, 0) << applied.said;
    ValueRecord slot;
    ASSERT_EQ(readValueFile((folders.to.plugin / "uSave2_QAV.txt").string().c_str(), slot), ValueFileOutcome::Done);
    EXPECT_EQ(slot.values[0], 3) << "MorphS2 is slider 1 there";
    EXPECT_EQ(slot.values[1], 7) << "MorphS1 is slider 2 there";
    // A look carries no spare values, so the one from the replaced slot, 1000 + 5 + its index,
    // must survive the import.
    EXPECT_EQ(slot.values[ValueIndex::EyeColor + 1], everyValue(5)[ValueIndex::EyeColor + 1]) << "a spare value kept";
    // The file it replaced is in one backup folder, and nothing else changed.
    const std::vector<fs::path> backups = folders.to.backups();
    // Stops the test on any other count, because backups[0] is read next.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(bytesOf(backups[0] / "uSave2_QAV.txt"), oldSlot);
    auto after = folders.to.files();
    after.erase("uSave2_QAV.txt");
    // The backup's copy is keyed by its folder's name and the file's name. With it and the slot
    // taken out, what remains must equal the files from before.
    after.erase((backups[0].filename() / "uSave2_QAV.txt").string());
    auto unchanged = before;
    unchanged.erase("uSave2_QAV.txt");
    EXPECT_EQ(after, unchanged);
}

TEST(LookTransfer, ExportThenImportIntoTheSamePlaceGivesBackEveryNumber)
{
    GameFolder game;
    const LookFolder folder(game.root / "folder", configText(false), false);  // no record: the configuration's layout
    const std::string stored = valueFileText(everyValue(3));
    // Three files serve the four places below: "sArAh" and "00005986" both lead to
    // 00005986_QAV.txt, once by name in any case and once by number.
    for (const char* place : {"Save_QAV.txt", "uSave1_QAV.txt", "00005986_QAV.txt"})
        folder.write(place, stored);
    for (const char* place : {"player", "slot1", "sArAh", "00005986"}) {
        SCOPED_TRACE(place);
        // The looks lie beside the game folder, not in it, so files() does not see them.
        // player.txt is used again after the loop.
        const fs::path look = game.root / (std::string(place) + ".txt");
        ASSERT_EQ(exported(folder, place, look).status, 0);
        const auto before = folder.files();
        // Applied for real, yet an import that would change no number must leave the files alone
        // and make no backup.
        const Outcome run = imported(look, folder, place, true);
        EXPECT_EQ(run.status, 0) << run.said;
        EXPECT_TRUE(says(run, "holds this look already. Nothing written.")) << run.said;
        EXPECT_EQ(folder.files(), before);
    }
    // Into another place, the look's numbers arrive and that place's six spare values stay.
    const std::vector<int> other = everyValue(8);
    folder.write("uSave3_QAV.txt", valueFileText(other));
    ASSERT_EQ(imported(game.root / "player.txt", folder, "slot3", true).status, 0);
    std::vector<int> expected = everyValue(3);
    // Everything up to the eye colour comes from the look (seed 3) and the rest from the slot's
    // old file (seed 8). Slider index 0 is thus 3, and a spare value at index i is 1008 + i.
    std::copy(other.begin() + ValueIndex::EyeColor + 1, other.end(), expected.begin() + ValueIndex::EyeColor + 1);
    EXPECT_EQ(folder.read("uSave3_QAV.txt"), valueFileText(expected));
}

TEST(LookTransfer, MorphsTheFolderLacksBecomeTheFilesKeptNumbers)
{
    TwoFolders folders;
    // Slider 3 has another morph here, so the 6 exported for "MorphS3 " finds no slider to go to.
    const LookFolder lacking(folders.game.root / "lacking", configText(false, "Elsewhere "));
    folders.from.write("Save_QAV.txt", valueFileText(valuesWith({{2, 6}})));
    ASSERT_EQ(exported(folders.from, "player", folders.look).status, 0);
    // Nothing is stored for Sam yet, so the folder's own "Elsewhere ", which the look does not
    // name, starts at 0.
    const Outcome run = imported(folders.look, lacking, "Sam", true);
    ASSERT_EQ(run.status, 0) << run.said;
    EXPECT_TRUE(says(run, "slider \"MorphS3 \": 6")) << run.said;
    EXPECT_TRUE(says(run, "slider 3 \"Elsewhere \": 0 (not in the look: starts at 0)")) << run.said;
    KeptNumbers kept;
    // The homeless number is kept under the name of the value file it belongs to, here Sam's, so
    // that it is not mixed up with another look's.
    ASSERT_TRUE(parseKeptNumbers(lacking.read(KeptNumbersName), kept));
    EXPECT_EQ(keptNumber(kept, "0029D488_QAV.txt", MorphKind::Slider, "MorphS3 ", 1), 6);
    // Exported again, the look carries the kept number, and it returns with its morph.
    const fs::path again = folders.game.root / "Again.txt";
    ASSERT_EQ(exported(lacking, "sam", again).status, 0);
    EXPECT_NE(bytesOf(again).find("kept slider 1 6 \"MorphS3 \""), std::string::npos) << bytesOf(again);
    ASSERT_EQ(imported(again, folders.to, "player", true).status, 0);
    ValueRecord player;
    ASSERT_EQ(readValueFile((folders.to.plugin / "Save_QAV.txt").string().c_str(), player), ValueFileOutcome::Done);
    // Only sliders 1 and 2 are swapped in this folder, so "MorphS3 " is slider 3, index 2, and
    // gets its 6 back as an ordinary value.
    EXPECT_EQ(player.values[2], 6);
}

TEST(LookTransfer, RefusesWithNothingWritten)
{
    // Each row spoils one thing in a setup that would otherwise import. Status 1 is a refusal
    // because of what the files hold, 2 a place that names no stored look.
    const struct {
        const char* name;
        void (*prepare)(const LookFolder& folder, const fs::path& look);
        const char* place;
        int status;
        // A std::string, because two rows build their text with a count.
        std::string told;
    } cases[] = {
        {"a move cut short",
         [](const LookFolder& f, const fs::path&) { f.write(MigrationJournalName, "Backup_x\r\n"); }, "slot2", 1,
         "A move cut short waits in the folder"},
        {"a record of another layout",
         [](const LookFolder& f, const fs::path&) { f.write("Config_QAV.txt", configText(false)); }, "slot2", 1,
         "says the stored looks follow another configuration than"},
        {"a record that does not read", [](const LookFolder& f, const fs::path&) { f.write(LayoutRecordName, "x"); },
         "slot2", 1, "it is not a record of " + std::to_string(LayoutPositions) + " positions"},
        {"a look cut short",
         [](const LookFolder&, const fs::path& look) { std::ofstream(look, std::ios::binary) << "QAV look 1\r\n"; },
         "slot2", 1, "it was cut short"},
        {"a look of another format",
         [](const LookFolder&, const fs::path& look) { std::ofstream(look, std::ios::binary) << "slider 1 \"A\"\r\n"; },
         "slot2", 1, "it is not a look file"},
        {"a slot the panel lacks", [](const LookFolder&, const fs::path&) {}, "slot4", 2, "names no stored look"},
        {"a slot's file that does not read",
         [](const LookFolder& f, const fs::path&) { f.write("uSave2_QAV.txt", "1\r\nx\r\n"); }, "slot2", 1,
         "it does not hold " + std::to_string(ValueCount) + " numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each row, so that one row's damage does not reach the next.
        TwoFolders folders;
        folders.from.write("Save_QAV.txt", valueFileText(valuesWith({{0, 7}})));
        ASSERT_EQ(exported(folders.from, "player", folders.look).status, 0);
        c.prepare(folders.to, folders.look);
        // Taken after prepare, so the spoiled file counts as the state to be kept.
        const auto before = folders.to.files();
        const Outcome run = imported(folders.look, folders.to, c.place, true);
        EXPECT_EQ(run.status, c.status) << run.said;
        EXPECT_TRUE(says(run, c.told)) << run.said;
        EXPECT_EQ(folders.to.files(), before);
        // files() would miss a backup folder made and left empty.
        EXPECT_TRUE(folders.to.backups().empty());
    }
}

TEST(LookTransfer, ExportNeedsAStoredLookAndAFolderInOneLayout)
{
    TwoFolders folders;
    EXPECT_TRUE(says(exported(folders.from, "player", folders.look), "there is no stored look of Player"));
    folders.from.write("Save_QAV.txt", valueFileText(valuesWith({{0, 7}})));
    // The record still describes the old order while the configuration now has the first two
    // sliders swapped, so the export cannot tell which morph a number belongs to.
    folders.from.write("Config_QAV.txt", configText(true));
    const Outcome run = exported(folders.from, "player", folders.look);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(says(run, "slider 1: the files hold \"MorphS1 \"")) << run.said;
    // Both failed exports were given this path, so neither may have left a file there.
    EXPECT_FALSE(fs::exists(folders.look));
}

TEST(DroppedLookFile, IsKnownByItsFolderOrItsFirstLineAndShowsWhatItHolds)
{
    // Folder and ending count in any case, and the ending must be the last one. A value file's own
    // name wins over the Looks folder it lies in.
    EXPECT_EQ(fileKindByName("game/Data/SFSE/Plugins/QAV/Looks/Mine.txt"), FileKind::Look);
    EXPECT_EQ(fileKindByName("LOOKS/Mâchoire.TXT"), FileKind::Look);
    EXPECT_EQ(fileKindByName("Downloads/Mine.txt"), FileKind::Other);
    EXPECT_EQ(fileKindByName("Looks/Mine.txt.bak"), FileKind::Other);
    EXPECT_EQ(fileKindByName("Looks/Save_QAV.txt"), FileKind::Values);

    GameFolder game;
    const fs::path look = game.root / "Shared look.txt";
    // The name and folder say nothing of a look here, so only the content can tell. The stream
    // closes at the end of the statement, before the file is read.
    std::ofstream(look, std::ios::binary)
        << lookFileText(layoutOf({"Cheeks ", "Gone "}), ValueRecord{}, {"Sarah", "Another config", "1.4.3"});
    FileStart start = readFileStart(look.string());
    EXPECT_TRUE(holdsLook(start));
    // Changing the first line alone is enough to make it no look.
    start.lines[0] = "QAV kept numbers 1";
    EXPECT_FALSE(holdsLook(start));
    std::ostringstream shown;
    EXPECT_EQ(showLookFile(look.string(), shown), 0);
    EXPECT_TRUE(shown.str().find("the look of Sarah under \"Another config\", QAV 1.4.3") != std::string::npos)
        << shown.str();
    std::ostringstream against;
    // The look names "Cheeks " and "Gone " and the layout only the first, so one morph is lacking;
    // that is told, not treated as an error.
    EXPECT_EQ(printLookAgainst(look.string(), layoutOf({"Cheeks "}), against), 0);
    EXPECT_TRUE(against.str().find("lacks 1 of the look's morphs") != std::string::npos) << against.str();
    EXPECT_TRUE(against.str().find("slider \"Gone \"") != std::string::npos) << against.str();
}

TEST(LookTransfer, ADryRunNamesTheNumbersHeldWithinARange)
{
    TwoFolders folders;
    // Written by hand to hold numbers beyond their ranges: the import brings them within range and
    // says so instead of refusing. Button 3 becomes 1, for example. The missing hair colour stays
    // as it is, 0 here because the folder has no stored look of the player.
    std::ofstream(folders.look, std::ios::binary)
        << "QAV look 1\r\nslider 5000 \"MorphS1 \"\r\nbutton 3 \"MorphB1 \"\r\n"
           "color skin 9999\r\nend\r\n";
    const Outcome run = imported(folders.look, folders.to, "player", false);
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_TRUE(says(run, "slider 2 \"MorphS1 \": ")) << run.said;
    EXPECT_TRUE(says(run, "(the look holds 5000, held within 0..")) << run.said;
    EXPECT_TRUE(says(run, "button 1 \"MorphB1 \": 1 (the look holds 3, held within 0..1)")) << run.said;
    EXPECT_TRUE(says(run, "color skin: ")) << run.said;
    EXPECT_TRUE(says(run, "(the look holds 9999, held within its row)")) << run.said;
    EXPECT_TRUE(says(run, "color hair: 0 (not in the look: stays)")) << run.said;
}
