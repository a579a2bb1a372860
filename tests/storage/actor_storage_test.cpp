// Per-actor storage through the panel: the player's file at start-up, the deferred
// save, companion files, selection changes that lose nothing, presets and their
// comparison with the current values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "plugin_rig.h"
#include "sections/panel_state.h"
#include "storage/actor_storage.h"
#include "storage/companion_table.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_sim;

namespace fs = std::filesystem;

namespace {

// Drives the plugin through a simulated host and panel, then checks the files it writes, its log
// lines and the texts it draws. A typical test puts an actor's file in place, draws a frame so
// that start-up reads it, and then presses, slides or types. Actor writes are recognised by this
// log line, which is the same for the player and for companions, so tests that care whose file was
// written read the file as well. newLog hands each log line out once, so the order of mark and
// newLog calls decides which lines a check sees.
const std::string WroteActor = "Writing to Save successfully";

// The file must exist before the first frame, because that frame runs the start-up read. The mark
// afterwards drops the start-up lines, so the next newLog holds only what the test itself causes.
void startWithSave(PluginRig& rig, const std::vector<int>& values)
{
    rig.writeFile("Save_QAV.txt", valueFileText(values));
    rig.frame();
    rig.mark();
}

long countOf(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

// The position lets tests compare the order of two lines. A missing line gives -1, which would
// also pass as "earlier", so callers check for presence too.
long indexOf(const Lines& lines, const std::string& line)
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : found - lines.begin();
}

// Draws quiet frames until the actor's file is written; returns how many were drawn (0 if none within `limit`).
int framesUntilActorWrite(PluginRig& rig, int limit = 400)
{
    // Each round takes the new log lines out, so they are gone for later checks. It also means a
    // second call does not count the write that ended the first one.
    for (int frame = 1; frame <= limit; frame++) {
        rig.frame();
        if (countOf(rig.newLog(), WroteActor) > 0)
            return frame;
    }
    return 0;
}

std::string shownPreset(const PluginRig& rig)
{
    const Lines texts = rig.frameTexts();
    const long label = indexOf(texts, "Loaded Preset: ");
    return label < 0 || label + 1 >= static_cast<long>(texts.size()) ? "<none>" : texts[static_cast<size_t>(label + 1)];
}

std::string shownSelection(const PluginRig& rig)
{
    const Lines texts = rig.frameTexts();
    const long label = indexOf(texts, "Selected:      ");
    return label < 0 ? "<none>" : texts[static_cast<size_t>(label + 1)];
}

}  // namespace

// The first frame runs the start-up: it picks the player and then reads the player's file. A short
// file still delivers the values it has: "40, 3" fills the first two, the rest stay 0, and the
// message reports the failure.
TEST(ActorStorage, StartupReadsThePlayersFileAfterThePickLine)
{
    const std::vector<int> stored =
        valuesWith({{0, 40}, {ValueIndex::FirstButton, 1}, {ValueIndex::HairColor, 11}, {ValueCount - 1, -6}});
    const struct {
        const char* name;
        bool present;
        std::string content;
        std::string message;
        std::vector<int> values;
    } cases[] = {
        {"complete file", true, valueFileText(stored), "Reading from Save successfully", stored},
        {"saved as UTF-8 with BOM", true, "\xEF\xBB\xBF" + valueFileText(stored), "Reading from Save successfully",
         stored},
        {"short file", true, "40\r\n3\r\n", "E017 Reading from Save fails!", valuesWith({{0, 40}, {1, 3}})},
        {"no file", false, "", "E001 Storage not found!", uniformValues(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        if (c.present)
            rig.writeFile("Save_QAV.txt", c.content);
        rig.frame();
        const Lines log = rig.log();
        ASSERT_GE(log.size(), 3u);
        // Only the last three lines are compared, so lines logged earlier in the start-up do not
        // matter. The size check before it keeps end() - 3 inside the list.
        EXPECT_EQ(Lines(log.end() - 3, log.end()), (Lines{"Command executed:", "PickPlayer", c.message}));
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), c.values);
        EXPECT_EQ(rig.plugin->values.selectedActor, 0);
        EXPECT_EQ(shownPreset(rig), "") << "start-up runs no comparison";
    }
}

// The save waits until the values have been quiet long enough, and each further change starts the
// wait again. In the ten-move case only the last position, 10, reaches the file, in one write.
TEST(ActorStorage, ChangeIsWrittenIn160thFrameCountedFromTheLastChange)
{
    // clang-format off
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> edits;  // slider label and position; position -1 presses the label
        std::vector<int> saved;
    } cases[] = {
        {"one slider move", {{"-##1##slider 1", 55}}, valuesWith({{0, 55}})},
        {"ten slider moves in a row",
         {{"-##2##slider 2", 1}, {"-##2##slider 2", 2}, {"-##2##slider 2", 3}, {"-##2##slider 2", 4}, {"-##2##slider 2", 5}, {"-##2##slider 2", 6}, {"-##2##slider 2", 7}, {"-##2##slider 2", 8},
          {"-##2##slider 2", 9}, {"-##2##slider 2", 10}},
         valuesWith({{1, 10}})},
        {"three colour presses", {{"+##3", -1}, {"+##3", -1}, {"+##3", -1}}, valuesWith({{107, 3}})},
        {"colour slider", {{"Eye color", 6}}, valuesWith({{109, 6}})},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        startWithSave(rig, uniformValues(0));
        for (const auto& [label, position] : c.edits) {
            if (position < 0)
                rig.press(label);
            else
                rig.slide(label, position);
        }
        // No write may have happened during the edits themselves. The call also uses up the lines
        // of the edits, so the count below starts at the frame after the last change.
        EXPECT_EQ(countOf(rig.newLog(), WroteActor), 0);
        // The frame of the last change counts as the first: the write comes 159 frames later.
        EXPECT_EQ(framesUntilActorWrite(rig), 159);
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(c.saved));
        EXPECT_EQ(framesUntilActorWrite(rig, 500), 0) << "a burst of changes is written once";
    }
}

// The host stops drawing while the console is closed, and tells the plugin so: a
// change still waiting is written then, once, and nothing is left pending.
TEST(ActorStorage, ClosingTheConsoleWritesAWaitingChangeAtOnce)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    rig.slide("-##1##slider 1", 30);
    rig.frame(20);
    for (uint32_t ignored : {HostSettingsRead, HostSettingsEdit})
        rig.host.extra(ignored);
    // This also takes out the lines of the slider move, which is why the next check can expect the
    // write line alone.
    EXPECT_EQ(countOf(rig.newLog(), WroteActor), 0) << "reading and editing settings write nothing";
    rig.host.extra(HostSettingsWrite);
    EXPECT_EQ(rig.newLog(), Lines{WroteActor});
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{0, 30}})));
    // A second close finds nothing waiting. The 200 frames below run past the point where the
    // original delay would have ended, so a countdown left running would show up as a second
    // write.
    rig.host.extra(HostSettingsWrite);
    EXPECT_EQ(framesUntilActorWrite(rig, 200), 0) << "the change was written once";
}

// With the frame of the first change as number 1, its save would be due in frame 160. The second
// change falls in frame 101, so without a restart the write would come 59 frames later instead of
// 159.
TEST(ActorStorage, SecondChangePostponesTheWrite)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    rig.slide("-##1##slider 1", 30);
    rig.frame(99);
    rig.slide("-##1##slider 1", 60);  // the 101st frame after the first change
    EXPECT_EQ(framesUntilActorWrite(rig), 159);
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{0, 60}})));
}

// Sam has no file yet, so the read fails and the values on the panel stay as they were, all 0. The
// first save then creates the file under Sam's form id, and the player's file must keep its
// content.
TEST(ActorStorage, CompanionChangeWritesTheFileNamedByItsFormId)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    const std::string save = rig.readFile("Save_QAV.txt");
    rig.press("Sam");
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "PickRefByID 0029D488", "Sam", "E001 Storage not found!"}));
    // The number is the companion's place in CompanionTable plus one, since 0 stands for the
    // player.
    EXPECT_EQ(rig.plugin->values.selectedActor, 2);
    rig.press("+##2");
    EXPECT_EQ(framesUntilActorWrite(rig), 159);
    EXPECT_EQ(rig.readFile("0029D488_QAV.txt"), valueFileText(valuesWith({{106, 1}})));
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), save);
    EXPECT_EQ(shownSelection(rig), "Sam");
}

// Every way of changing the selection has to write the waiting change first. Picking another actor
// can replace the values on the panel, so a later write would lose the edits or put them in the
// wrong file.
TEST(ActorStorage, QuickEditsThenASelectionChangeLoseNothing)
{
    const struct {
        const char* name;
        bool typed;
        std::string action;
        std::string pickLine;
    } selections[] = {
        {"player button", false, "Select player", "PickPlayer"},
        {"first companion row", false, "Barrett", "PickRefByID 00005788"},
        {"second companion row", false, "Sophia", "PickRefByID 00147954"},
        {"closest actor", false, "Select actor", "PickClosestActor"},
        {"new start-up sequence", true, "initial", "PickPlayer"},
        {"start-up with conversion details", true, "showConvert", "PickPlayer"},
    };
    // The file starts with value 0 at 20 and value 5 at 9. The three edits change values 0, 106
    // and 2, and the untouched 9 must come through the write unchanged.
    const std::vector<int> edited = valuesWith({{0, 30}, {2, 70}, {106, 1}, {5, 9}});
    for (const auto& s : selections) {
        SCOPED_TRACE(s.name);
        PluginRig rig;
        startWithSave(rig, valuesWith({{0, 20}, {5, 9}}));
        rig.slide("-##1##slider 1", 30);
        rig.press("+##2");
        rig.slide("-##3##slider 3", 70);
        // Drops the lines of the edits, so the positions found below belong to the selection
        // alone.
        rig.mark();
        if (s.typed) {
            // Typed text takes effect in the next frame, so one is drawn here.
            rig.type(s.action);
            rig.frame();
        } else {
            rig.press(s.action);
        }
        const Lines log = rig.newLog();
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(edited));
        const long written = indexOf(log, WroteActor);
        const long picked = indexOf(log, s.pickLine);
        EXPECT_GE(written, 0);
        EXPECT_GT(picked, written) << "the pending save is written before the pick line";
        EXPECT_EQ(countOf(log, WroteActor), 1);
        EXPECT_EQ(rig.plugin->values.valuesChanged, false);
        // The 400 frames exceed the save delay. A countdown that survived the selection would
        // write here, into the file of whichever actor is selected now.
        EXPECT_EQ(framesUntilActorWrite(rig, 400), 0) << "nothing is left pending for the new selection";
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(edited));
    }
}

// The reverse direction of the test above: the waiting change belongs to Sarah. Her 22 becomes 33
// and must go to her file, while the player's 11 is neither overwritten on disk nor mixed with
// hers when it is read back.
TEST(ActorStorage, CompanionEditsGoToTheCompanionWhenThePlayerIsSelectedNext)
{
    PluginRig rig;
    const std::vector<int> player = valuesWith({{0, 11}});
    startWithSave(rig, player);
    rig.writeFile("00005986_QAV.txt", valueFileText(valuesWith({{0, 22}})));
    rig.press("Sarah");
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), valuesWith({{0, 22}}));
    rig.slide("-##1##slider 1", 33);
    rig.press("Select player");
    EXPECT_EQ(rig.readFile("00005986_QAV.txt"), valueFileText(valuesWith({{0, 33}})));
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(player));
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), player);
}

// matchPreset returns the number of the first slot, counted from 1, whose file is complete and
// equal in every value, or 0 if there is none. Spare values, button states and colours count as
// much as sliders do.
TEST(ActorStorage, MatchPresetReportsOnlyACompleteEqualSlot)
{
    const std::vector<int> current = valuesWith({{0, 50},
                                                 {65, 3},
                                                 {ValueIndex::FirstButton + ButtonCount - 1, 1},
                                                 {ValueIndex::EyeColor, 4},
                                                 {ValueCount - 1, 2}});
    // Raises a single value by one, so a case fails to match only because of that position.
    auto differentAt = [&](int index) {
        std::vector<int> values = current;
        values[static_cast<size_t>(index)] += 1;
        return valueFileText(values);
    };
    const std::string equal = valueFileText(current);
    const std::string missing = "<missing>";
    // One value fewer than a full file, with all the others equal. It must count as incomplete and
    // not as a match up to where it ends.
    const std::string shortFile = valueFileText(std::vector<int>(current.begin(), current.end() - 1));
    const struct {
        const char* name;
        std::string slots[3];
        int expected;
    } cases[] = {
        {"no preset files", {missing, missing, missing}, 0},
        {"two equal slots: the lower wins", {missing, equal, equal}, 2},
        {"all equal", {equal, equal, equal}, 1},
        {"spare value differs", {differentAt(ValueCount - 1), equal, missing}, 2},
        {"button state differs", {differentAt(ValueIndex::FirstButton + ButtonCount - 1), missing, equal}, 3},
        {"colour differs", {differentAt(ValueIndex::EyeColor), missing, missing}, 0},
        {"slider 67 differs", {differentAt(66), missing, missing}, 0},
        {"short file equal so far", {shortFile, missing, missing}, 0},
        {"a value more, the others equal", {equal + "9\r\n", missing, missing}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        for (int slot = 0; slot < 3; slot++)
            if (c.slots[slot] != missing)
                rig.writeFile("uSave" + std::to_string(slot + 1) + "_QAV.txt", c.slots[slot]);
        setRecord(rig.plugin->values.currentValues, current);
        // With the comparison record already equal to the current values, a slot whose file is
        // missing or short would appear to match if the old content were used. The "no preset
        // files" case would then give 1 instead of 0.
        setRecord(rig.plugin->values.comparisonValues, current);  // as if left by an earlier comparison
        EXPECT_EQ(matchPreset(rig.plugin->values, rig.plugin->log), c.expected);
    }
}

// Goes through the panel what the case table above checks directly: the record used for comparison
// outlives a selection, so a slot may only match on values read from its own file this time.
TEST(ActorStorage, MatchPresetNeverReusesAnEarlierSlotsValues)
{
    PluginRig rig;
    rig.frame();
    rig.mark();
    // All values zero and no preset files: nothing matches.
    rig.press("Select player");
    // One line for each of the three slots. It shows that the search went through all of them, and
    // that values of 0 do not match slots without a file.
    EXPECT_EQ(countOf(rig.newLog(), "E021 Storage for comparison not found!"), 3);
    EXPECT_EQ(shownPreset(rig), "");

    rig.slide("-##4##slider 4", 12);
    rig.press("Safe 2");
    // The slider move is still waiting, so this writes it to the player's file, reads it back and
    // only then compares. Slot 1 has no file, and slot 2 is equal.
    rig.press("Select player");
    EXPECT_EQ(shownPreset(rig), "2");

    // uSave2 gone, uSave1 short: the comparison record still holds uSave2's values, which must not count.
    rig.removeFile("uSave2_QAV.txt");
    // These four values equal the start of the current ones, including the 12 on slider 4. Only
    // the missing rest keeps slot 1 from matching.
    rig.writeFile("uSave1_QAV.txt", "0\r\n0\r\n0\r\n12\r\n");
    rig.mark();
    rig.press("Select player");
    const Lines log = rig.newLog();
    EXPECT_EQ(countOf(log, "E020 Reading error for preset comparison!"), 1);
    EXPECT_EQ(countOf(log, "E021 Storage for comparison not found!"), 2);
    EXPECT_EQ(shownPreset(rig), "");
    EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0);
}

// A found file leads to a comparison, a missing one does not. Heller's file equals slot 1, so its
// number appears; Lin has no file, so the number disappears although the panel still holds the
// values that match slot 1.
TEST(ActorStorage, CompanionSelectionComparesOnlyWhenItsFileWasFound)
{
    PluginRig rig;
    rig.frame();
    // This change is not yet saved when Heller is pressed, and Safe 1 writes only the slot. That
    // is why the player's write comes first in the log below.
    rig.slide("-##1##slider 1", 10);
    rig.press("Safe 1");
    rig.writeFile("0000563C_QAV.txt", valueFileText(valuesWith({{0, 10}})));
    rig.mark();
    rig.press("Heller");
    EXPECT_EQ(shownPreset(rig), "1");
    EXPECT_EQ(rig.newLog(), (Lines{"Writing to Save successfully", "Command executed:", "PickRefByID 0000563C",
                                   "Heller", "Reading from Save successfully"}))
        << "the pending change goes to the player first; slot 1 matches before slots 2 and 3 are read";

    rig.press("Lin");  // no file: the values stay, and no comparison runs
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "PickRefByID 00005639", "Lin", "E001 Storage not found!"}));
    EXPECT_EQ(shownPreset(rig), "");
    EXPECT_EQ(shownSelection(rig), "Lin");
}

// A selection whose file gave no value leaves the actor selected before on the panel.
// Those values may match a preset, which then says nothing about the new selection.
TEST(ActorStorage, ASelectionWhoseFileGaveNoValueShowsNoPreset)
{
    const struct {
        const char* name;
        const char* content;  // null: no file
        const char* read;     // the read's log line
    } cases[] = {
        {"missing", nullptr, "E001 Storage not found!"},
        {"no value in it", "\xEF\xBB", "E017 Reading from Save fails!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        rig.writeFile("00005986_QAV.txt", valueFileText(uniformValues(0)));
        rig.frame();
        rig.press("Sarah");
        rig.slide("-##1##slider 1", 55);
        // Slot 1 now equals the panel, with slider 1 at 55. Because the player's file gives no
        // value, the 55 stays on the panel after the selection and a comparison would find slot 1,
        // so an empty text here comes from the rule and not from a lack of matches.
        rig.press("Safe 1");
        if (c.content != nullptr)
            rig.writeFile("Save_QAV.txt", c.content);
        rig.mark();
        rig.press("Select player");
        EXPECT_EQ(countOf(rig.newLog(), c.read), 1);
        EXPECT_EQ(shownSelection(rig), "Player");
        EXPECT_EQ(shownPreset(rig), "");
    }

    // A companion's file with no value in it: compared, as a found file is, but not shown.
    PluginRig rig;
    rig.frame();
    // Stores the all-zero panel in slot 2. Sarah's file leaves those zeros in place, so the
    // comparison finds no file for slot 1, which gives the single E021 line, and stops at the
    // match in slot 2. The number must still not be shown.
    rig.press("Safe 2");
    rig.writeFile("00005986_QAV.txt", "x");
    rig.mark();
    rig.press("Sarah");
    EXPECT_EQ(rig.newLog(),
              (Lines{"Command executed:", "PickRefByID 00005986", "Sarah", "E017 Reading from Save fails!", "00005986",
                     "E021 Storage for comparison not found!"}));
    EXPECT_EQ(shownPreset(rig), "");
}

// Each slot goes through five stages in one rig: written, loaded, loaded from a short file, loaded
// without a file, and written where writing fails. Later stages build on the state the earlier
// ones leave, so their order matters.
TEST(ActorStorage, PresetSlotsWriteAndReadWithTheirCodesAndTexts)
{
    const std::vector<int> current = valuesWith({{0, 50},
                                                 {ValueIndex::FirstButton + 1, 1},
                                                 {ValueIndex::SkinTone, 3},
                                                 {ValueIndex::BeardColor, 14},
                                                 {ValueIndex::EyeColor + 3, -2}});
    const std::vector<int> preset = valuesWith({{1, 100}, {100, 1}, {106, 11}, {109, 6}});
    for (int slot = 1; slot <= 3; slot++) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string n = std::to_string(slot);
        const std::string file = "uSave" + n + "_QAV.txt";
        PluginRig rig;
        startWithSave(rig, current);

        rig.press("Safe " + n);
        EXPECT_EQ(rig.newLog(), Lines{"Writing to uSave" + n + " successfully"});
        EXPECT_EQ(rig.readFile(file), valueFileText(current));
        EXPECT_EQ(shownPreset(rig), n);
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(current)) << "Safe writes only its slot";

        rig.writeFile(file, valueFileText(preset));
        rig.press("Load " + n);
        Lines log = rig.newLog();
        // One line for the read, two for each of the 52 commands and one for the save of the
        // actor's file, 106 in all. Loading a preset saves at once, without the delay that slider
        // moves have.
        ASSERT_EQ(log.size(), 1u + 2 * (4 + 43 + 5) + 1);
        EXPECT_EQ(log.front(), "Reading from uSave" + n + " successfully");
        EXPECT_EQ(log.back(), WroteActor);
        EXPECT_EQ(rig.newConsole().size(), 4u + 43 + 5) << "every button, slider and colour is sent";
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(preset));
        EXPECT_EQ(shownPreset(rig), n);

        // Three values are too few, so the read reports a failure. The values are nevertheless
        // sent and the actor's file is written, unlike the case of a missing file below.
        rig.writeFile(file, "1 2 3");
        rig.press("Load " + n);
        log = rig.newLog();
        // The code follows the slot: E011, E012 and E013 for reading, and below E006, E007 and
        // E008 for writing.
        EXPECT_EQ(log.front(), "E01" + std::to_string(slot) + " Reading from uSave" + n + " fails!");
        EXPECT_EQ(log[1], "Command executed:") << "no form id line for a preset";
        EXPECT_EQ(log.back(), WroteActor);

        rig.removeFile(file);
        const std::string saved = rig.readFile("Save_QAV.txt");
        rig.mark();
        rig.press("Load " + n);
        EXPECT_EQ(rig.newLog(), Lines{"E001 Storage not found!"}) << "an empty slot loads nothing";
        EXPECT_TRUE(rig.newConsole().empty());
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), saved);
        EXPECT_EQ(shownPreset(rig), n);

        // A folder with the name of the slot's file makes opening that file for writing fail.
        fs::create_directory(rig.folder.pluginFolder() / file);
        // The move clears the slot number shown until now. The empty text at the end therefore
        // shows that the failed write did not put the number back.
        rig.slide("-##3##slider 3", 10);
        rig.mark();
        rig.press("Safe " + n);
        EXPECT_EQ(rig.newLog(), Lines{"E00" + std::to_string(slot + 5) + " Writing to uSave" + n + " fails!"});
        EXPECT_EQ(shownPreset(rig), "") << "a slot whose file could not be written is not shown";
    }
}

// Loading a preset writes the file of the selected actor. Sarah has no file before, so the load
// creates hers, and the player's zeros must stay.
TEST(ActorStorage, LoadWithACompanionWritesTheCompanionsFile)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    const std::vector<int> preset = valuesWith({{3, 80}});
    rig.writeFile("uSave1_QAV.txt", valueFileText(preset));
    rig.press("Sarah");
    rig.mark();
    rig.press("Load 1");
    const Lines log = rig.newLog();
    EXPECT_EQ(log.front(), "Reading from uSave1 successfully");
    EXPECT_EQ(log.back(), WroteActor);
    EXPECT_EQ(rig.readFile("00005986_QAV.txt"), valueFileText(preset));
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(uniformValues(0)));
}

// The quick morph changes a value too, yet the slot number stays; a slider move removes it.
TEST(ActorStorage, ChangeClearsTheShownPresetAndAQuickMorphKeepsIt)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    rig.press("Safe 2");
    EXPECT_EQ(shownPreset(rig), "2");
    rig.press("-##6");
    EXPECT_EQ(shownPreset(rig), "2");
    rig.slide("-##1##slider 1", 40);
    EXPECT_EQ(shownPreset(rig), "");
}

// After "Select actor" no file belongs to the values on the panel. Slider, colour, quick morph and
// preset load would each save for a known actor, at once or after the delay, but here none may
// write, or the player's file would receive another actor's values.
TEST(ActorStorage, ClosestActorChangesAreNotStoredForTheActorSelectedBefore)
{
    PluginRig rig;
    const std::vector<int> player = valuesWith({{0, 25}, {106, 2}});
    startWithSave(rig, player);
    const std::string save = rig.readFile("Save_QAV.txt");
    rig.press("Select actor");
    rig.slide("-##1##slider 1", 90);
    rig.press("+##2");
    rig.press("-##6");
    rig.writeFile("uSave3_QAV.txt", valueFileText(uniformValues(1)));
    rig.press("Load 3");
    // Longer than the save delay, so a change left waiting would have been written by now. The
    // check below covers everything since the start, including the load.
    rig.frame(400);
    EXPECT_EQ(countOf(rig.newLog(), WroteActor), 0);
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), save);
    EXPECT_EQ(shownSelection(rig), "Player") << "the presets section still names the actor selected before";

    rig.press("Select player");
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), player);
    rig.slide("-##1##slider 1", 91);
    EXPECT_EQ(framesUntilActorWrite(rig), 159) << "selecting the player again stores its changes";
}

// The three values in the file replace the first three, and the others keep the 3 they had from
// the player. The form id after the failure line tells whose file it was.
TEST(ActorStorage, SelectingACompanionWithAShortFileLogsTheFailureThenItsFormId)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(3));
    rig.writeFile("00005788_QAV.txt", "1\r\n2\r\n3\r\n");
    rig.press("Barrett");
    const Lines log = rig.newLog();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(Lines(log.begin(), log.begin() + 5), (Lines{"Command executed:", "PickRefByID 00005788", "Barrett",
                                                          "E017 Reading from Save fails!", "00005788"}));
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), valuesWith({{0, 1}, {1, 2}, {2, 3}}, 3));
    EXPECT_EQ(shownPreset(rig), "");
}

// A save that fails leaves the change waiting but does not try again in each frame. It is tried
// again when the console closes, when the selection changes or when the next change is saved, and
// the cases take one of these each.
TEST(ActorStorage, FailedSavesKeepTheOldFileShowOnceAndAreRetriedAtTheNextChance)
{
    // clang-format off
    const struct {
        const char* name;
        void (*retry)(PluginRig& rig);
    } chances[] = {
        {"the console's close", [](PluginRig& rig) { closeConsole(rig.host); }},
        {"a change of actor", [](PluginRig& rig) { rig.press("Select player"); }},
        {"the next change's save", [](PluginRig& rig) { rig.slide("-##2##slider 2", 20); rig.frame(SaveDelayFrames - 1); }},
    };
    // clang-format on
    for (const auto& chance : chances) {
        SCOPED_TRACE(chance.name);
        PluginRig rig;
        startWithSave(rig, uniformValues(0));
        const std::string old = valueFileText(valuesWith({{0, 5}}));
        rig.writeFile("00005788_QAV.txt", old);
        rig.press("Barrett");
        rig.slide("-##1##slider 1", 95);
        // Stops one frame short of the deferred save, so the save falls inside the block where
        // writing is limited.
        rig.frame(158);
        rig.mark();
        {
            // The limit lasts until the end of this block, so the retry afterwards can write. A
            // file of more than a hundred values does not fit in 64.
            FileSizeLimit limit(64);
            ASSERT_TRUE(limit.active);
            rig.frame();        // the 159th frame after the change: the deferred save
            rig.press("-##6");  // a quick morph saves at once
            rig.frame(400);
        }
        EXPECT_EQ(rig.newLog(), (Lines{"E016 Writing to Save fails!", "00005788", "Command executed:",
                                       "ApplyChargenMorph -1", "E016 Writing to Save fails!", "00005788"}))
            << "each failed save shows once, never in every frame";
        // The failed attempts must not have shortened or emptied the file: the 5 from before is
        // still there.
        EXPECT_EQ(rig.readFile("00005788_QAV.txt"), old);
        EXPECT_TRUE(rig.plugin->values.valuesChanged) << "the change still waits";

        chance.retry(rig);
        EXPECT_EQ(countOf(rig.newLog(), WroteActor), 1);
        // Value 100 comes from the quick morph, whose own save failed as well. One successful
        // write later carries both changes.
        std::vector<int> saved = valuesWith({{0, 95}, {100, 1}});
        if (std::string(chance.name) == "the next change's save")
            saved[1] = 20;
        EXPECT_EQ(rig.readFile("00005788_QAV.txt"), valueFileText(saved));
    }
}

TEST(ActorStorage, SaveBlockedByAFolderSucceedsAtTheNextCloseOnceTheFolderIsGone)
{
    PluginRig rig;
    startWithSave(rig, uniformValues(0));
    // The file has to go first, because a folder cannot be created under a name that a file
    // already has.
    rig.removeFile("Save_QAV.txt");
    fs::create_directory(rig.folder.pluginFolder() / "Save_QAV.txt");
    rig.slide("-##1##slider 1", 40);
    // The deferred save fails within these frames and the 20 extra ones show no further attempt.
    // The second failure line in the log comes from the close.
    rig.frame(SaveDelayFrames + 20);
    closeConsole(rig.host);
    EXPECT_EQ(rig.newLog(), (Lines{"Command executed:", "ApplyChargenMorph -0.4", "E016 Writing to Save fails!",
                                   "E016 Writing to Save fails!"}));
    openConsole(rig.host);
    fs::remove(rig.folder.pluginFolder() / "Save_QAV.txt");
    closeConsole(rig.host);
    EXPECT_EQ(rig.newLog(), Lines{WroteActor});
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(valuesWith({{0, 40}})));
}

// The companions' form ids and names are held against the game's own list in
// game_console_test; here each one selects, reads and writes its own file.
TEST(ActorStorage, EveryCompanionHasItsFormIdFileAndName)
{
    const Companion* companions = CompanionTable;
    PluginRig rig;
    rig.frame();
    // Each companion's file holds its own number in slider 1 and the last spare value.
    for (int k = 0; k < CompanionCount; k++)
        rig.writeFile(std::string(companions[k].formId) + "_QAV.txt",
                      valueFileText(valuesWith({{0, k + 1}, {ValueCount - 1, k + 1}})));
    for (int k = 0; k < CompanionCount; k++) {
        SCOPED_TRACE(companions[k].name);
        rig.mark();
        rig.press(companions[k].name);
        Lines log = rig.newLog();
        // The colour press at the end of each round is still waiting when the next companion is
        // pressed, so from the second round on the log begins with that write.
        if (k > 0) {  // first the change to the companion selected before
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.front(), WroteActor);
            log.erase(log.begin());
        }
        ASSERT_GE(log.size(), 4u);
        EXPECT_EQ(Lines(log.begin(), log.begin() + 4),
                  (Lines{"Command executed:", std::string("PickRefByID ") + companions[k].formId, companions[k].name,
                         "Reading from Save successfully"}));
        EXPECT_EQ(rig.plugin->values.selectedActor, k + 1);
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), valuesWith({{0, k + 1}, {ValueCount - 1, k + 1}}));
        EXPECT_EQ(shownSelection(rig), companions[k].name);

        rig.press("+##4");  // a change on this companion, written when the next one is selected
    }
    // Writes the waiting change of the last companion, which no further round would do. Only then
    // can all the files be compared.
    rig.press("Select player");
    for (int k = 0; k < CompanionCount; k++)
        EXPECT_EQ(rig.readFile(std::string(companions[k].formId) + "_QAV.txt"),
                  valueFileText(valuesWith({{0, k + 1}, {ValueCount - 1, k + 1}, {ValueIndex::BeardColor, 1}})))
            << companions[k].name;
}
