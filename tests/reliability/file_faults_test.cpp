// Faults around every file the plugin reads or writes. Each shows its own
// message, the plugin keeps answering, and no stored value is lost: a failed save
// leaves the old file byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "config_lines.h"
#include "plugin_rig.h"
#include "storage/actor_storage.h"
#include "value_helpers.h"

using namespace qav;
using namespace qav_sim;

namespace fs = std::filesystem;

namespace {

// Every value is 7, so a changed number or a shortened file differs from this text. The FileFaults
// table below keeps OldValues.c_str() pointers, so this string must be defined above that table
// (objects in one file are built in order) and must never change.
const std::string OldValues = valueFileText(uniformValues(7));
constexpr size_t HugeLineSize = size_t{10} * 1024 * 1024;
// clang-format off
const std::vector<std::string> StartupFilesMissing = {
    "E019 Reading from language fails!", "E002 Storage not created!", "E018 Reading from Config fails!",
    "E002 Storage not created!", "E001 Storage not found!"};

// A valid configuration and a player's file, and the first frame drawn.
void start(PluginRig& rig)
{
    // Both files have to be in place before the frame, because the first frame is when the plugin
    // reads them. A case that needs a broken file at start-up therefore writes its own files
    // instead of calling this first.
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile("Save_QAV.txt", OldValues);
    rig.frame();
}

// One slider move and the frames until the deferred save writes it.
void editUntilSaved(PluginRig& rig)
{
    // The slider move sets value 0 to 30 and counts as one frame of the delay, which is why one
    // frame fewer than SaveDelayFrames follows. On return the save has been tried, whether it
    // succeeded or failed.
    rig.slide("Slider 1", 30);
    rig.frame(SaveDelayFrames - 1);
}

// Puts a directory where a file is expected. Opening it for writing fails for root as well, so
// cases built on this need no skip, unlike the permission tests at the end.
void makeDirectory(PluginRig& rig, const char* name) { fs::create_directory(rig.folder.pluginFolder() / name); }

std::vector<std::string> languageLines(int count, const std::string& stem)
{
    // The number is the line's place counted from 1, so the text at index 24 with the stem "T" is
    // "T25". An expected log line such as "T68" thus tells both which text was shown and which
    // version of the language file it came from.
    std::vector<std::string> lines;
    for (int line = 1; line <= count; line++)
        lines.push_back(stem + std::to_string(line));
    return lines;
}

// `expected` appears within `lines` in this order, other lines between allowed.
::testing::AssertionResult containsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected)
{
    // One pass, with `at` as the index of the next expected line. Each log line satisfies at most
    // one expected line, so a message listed twice must also be logged twice. Whole lines are
    // compared, which is why some expected texts end in a space.
    size_t at = 0;
    for (const std::string& line : lines)
        if (at < expected.size() && line == expected[at])
            at++;
    if (at == expected.size())
        return ::testing::AssertionSuccess();
    // `at` stopped at the first expected line not found in its turn. That line may still be in the
    // log, only too early, so the whole log is printed, each line cut to 80 characters to keep
    // long ones readable.
    auto failure = ::testing::AssertionFailure() << "missing \"" << expected[at] << "\" in order; the log was:";
    for (const std::string& line : lines)
        failure << "\n  " << line.substr(0, 80);
    return failure;
}

// After a fault the panel still draws and a typed command still reaches the game.
void expectStillAnswering(PluginRig& rig)
{
    // The frame lets the panel draw after the fault, and the first newConsole call throws away the
    // lines sent so far. Without that, lines left from the case would be compared together with
    // the typed command.
    rig.frame();
    rig.newConsole();
    rig.type("ToggleGamePause");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ToggleGamePause"});
}

// One row of the table. The loop in the test runs arrange, marks the log, then runs act, so
// expectedLog covers only what act causes. Start-up messages belong in it only when act draws the
// first frame.
struct FileFaultCase {
    const char* name;
    std::function<void(PluginRig&)> arrange;  // before the first frame unless it draws one itself
    std::function<void(PluginRig&)> act;
    std::vector<std::string> expectedLog;
    const char* untouchedSave;  // the player's file as it must stand afterwards, or nullptr
};
// clang-format on

// clang-format off
const FileFaultCase FileFaults[] = {
    {"folder missing at start",
     [](PluginRig& rig) { fs::remove_all(rig.folder.pluginFolder()); },
     [](PluginRig& rig) { rig.frame(); },
     StartupFilesMissing, nullptr},
    {"folder removed after start: saves, presets and selections",
     [](PluginRig& rig) { start(rig); fs::remove_all(rig.folder.pluginFolder()); },
     [](PluginRig& rig) {
         // Four actions meet the missing folder in turn: the deferred save, a preset save, a
         // preset load and a selection. Selecting Sam is expected to log one more failed write
         // before the line "Sam", and a missing file after it.
         editUntilSaved(rig);
         rig.press("Safe 1");
         rig.press("Load 1");
         rig.press("Sam");
         EXPECT_FALSE(fs::exists(rig.folder.pluginFolder())) << "the plugin creates no folder";
     },
     {"E002 Storage not created!", "E002 Storage not created!", "E001 Storage not found!",
      "E002 Storage not created!", "Sam", "E001 Storage not found!"},
     nullptr},
    {"every file is a directory",
     [](PluginRig& rig) {
         // The directories are made before any frame is drawn, so start-up meets them as well as
         // the later save, preset save and selection.
         for (const char* name : {"Config_QAV.txt", "language.txt", "Save_QAV.txt", "uSave1_QAV.txt"})
             makeDirectory(rig, name);
     },
     [](PluginRig& rig) {
         rig.frame();
         rig.slide("-##1##slider 1", 30);  // without a configuration the sliders keep their default names
         rig.frame(SaveDelayFrames - 1);
         rig.press("Safe 1");
         rig.press("Select player");
         // The failed save must neither replace the directory nor leave its temporary file behind.
         // The message expected is E016, while the next case, where the temporary file itself
         // cannot be created, expects E002.
         EXPECT_TRUE(fs::is_directory(rig.folder.pluginFolder() / "Save_QAV.txt"));
         EXPECT_FALSE(rig.fileExists("Save_QAV.txt.tmp"));
     },
     {"E019 Reading from language fails!", "E002 Storage not created!", "E018 Reading from Config fails!",
      "E002 Storage not created!", "E001 Storage not found!", "E016 Writing to Save fails!",
      "E006 Writing to uSave1 fails!", "E001 Storage not found!", "E021 Storage for comparison not found!"},
     nullptr},
    {"the temporary file cannot be created",
     [](PluginRig& rig) { start(rig); makeDirectory(rig, "Save_QAV.txt.tmp"); },
     editUntilSaved, {"E002 Storage not created!"}, OldValues.c_str()},
    {"player's file deleted between frames",
     [](PluginRig& rig) { start(rig); rig.removeFile("Save_QAV.txt"); },
     [](PluginRig& rig) {
         // The save writes the whole record from memory and not just the changed value, so the
         // deleted file comes back complete: 30 at position 0 and 7 everywhere else.
         editUntilSaved(rig);
         std::vector<int> values = uniformValues(7);
         values[0] = 30;
         EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(values));
     },
     {"Writing to Save successfully"}, nullptr},
    {"preset replaced between frames",
     [](PluginRig& rig) { start(rig); rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(3))); },
     [](PluginRig& rig) {
         // The file holds threes while this frame is drawn and fives when the button is pressed.
         // Finding fives in the player's file shows that the preset is read at the press, and that
         // the load is saved without waiting for the deferred save.
         rig.frame();
         rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(5)));
         rig.press("Load 1");
         EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(uniformValues(5)));
     },
     {"Reading from uSave1 successfully", "Writing to Save successfully"}, nullptr},
    {"companion's file replaced by a broken one",
     [](PluginRig& rig) { start(rig); rig.writeFile("0029D488_QAV.txt", "1\r\n2\r\nthree\r\n"); },
     [](PluginRig& rig) {
         // Sam's file gives 1 and 2 and then fails at "three", so the record is 1, 2 and then the
         // player's sevens. Saving it to slot 2 makes the values in memory visible as a file.
         rig.press("Sam");
         std::vector<int> values = uniformValues(7);
         values[0] = 1;
         values[1] = 2;
         rig.press("Safe 2");
         EXPECT_EQ(rig.readFile("uSave2_QAV.txt"), valueFileText(values)) << "values before the bad one are taken";
     },
     {"Sam", "E017 Reading from Save fails!", "0029D488"}, OldValues.c_str()},
    {"configuration deleted before a new start-up",
     [](PluginRig& rig) { start(rig); rig.removeFile("Config_QAV.txt"); },
     [](PluginRig& rig) { rig.type("initial"); rig.frame(); },
     {"E018 Reading from Config fails!", "E002 Storage not created!", "C000 Config conversion aborted: ",
      "error in line 0", "C100 Config conversion faulty", "Reading from Save successfully"},
     OldValues.c_str()},
    {"language deleted before a reload keeps its texts",
     [](PluginRig& rig) { rig.writeFile("language.txt", joinLines(languageLines(LabelCount, "T"), "\n")); start(rig); },
     [](PluginRig& rig) {
         // With the file gone, the reload's own error lines still use texts 67 and 36 of the
         // language loaded before, and the input box keeps its caption, text 25.
         rig.removeFile("language.txt");
         rig.type("loadLanguage");
         rig.frame();
         EXPECT_NE(rig.findWidget(WidgetKind::InputText, "T25"), nullptr);
     },
     {"E019 T67", "E002 T36"}, OldValues.c_str()},
    {"huge configuration name",
     [](PluginRig& rig) {
         std::vector<std::string> lines = validConfigLines();
         lines[0] = std::string(HugeLineSize, 'h');
         rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
         rig.writeFile("Save_QAV.txt", OldValues);
     },
     [](PluginRig& rig) {
         // The banner's name is looked up as the sixth line from the end of the log, so another
         // line logged after it at start-up would shift this index. The count of h's leaves room
         // for the cut mark within HostLogLineLimit.
         rig.frame();
         // Compared as a flag: a failure must not print ten megabytes.
         EXPECT_TRUE(rig.log().end()[-6] == std::string(HostLogLineLimit - LogCutMark.size(), 'h') + " [...]")
             << "the name banner shows the name as far as the host's log view takes it";
     },
     {"Config conversion successfully"}, OldValues.c_str()},
    {"huge language line",
     [](PluginRig& rig) {
         std::vector<std::string> lines = languageLines(LabelCount, "T");
         lines[0] = std::string(HugeLineSize, 'h');
         rig.writeFile("language.txt", joinLines(lines, "\n"));
         start(rig);
     },
     [](PluginRig& rig) { rig.press(std::string(HugeLineSize, 'h')); },
     {"T65"}, OldValues.c_str()},
    {"huge number in the player's file",
     [](PluginRig& rig) { rig.writeFile("Save_QAV.txt", std::string(HugeLineSize, '9')); },
     [](PluginRig& rig) { rig.frame(); },
     {"E017 Reading from Save fails!"}, nullptr},
    {"binary configuration",
     [](PluginRig& rig) {
         // 37 is odd, so i * 37 runs through all 256 byte values before it repeats, and 4096 bytes
         // hold each value 16 times, NUL and line ends among them. For example, i = 7 gives 259,
         // which is stored as byte 3. The content is the same on every run.
         std::string bytes;
         for (int i = 0; i < 4096; i++)
             bytes.push_back(static_cast<char>(i * 37));
         rig.writeFile("Config_QAV.txt", bytes);
     },
     [](PluginRig& rig) { rig.frame(); },
     {"Reading from Config successfully", "C100 Config conversion faulty"}, nullptr},
    {"binary player's file",
     [](PluginRig& rig) { rig.writeFile("Save_QAV.txt", std::string("12\0\xff\r\n", 6)); },
     [](PluginRig& rig) { rig.frame(); },
     {"E017 Reading from Save fails!"}, nullptr},
    {"no final line end anywhere",
     [](PluginRig& rig) {
         // Each file loses just its last line end: two characters where lines end in CR LF, one
         // where they are joined with "\n". The last line must still count, so configLength is
         // expected to report the full ExpectedConfigLength.
         std::string config = joinLines(validConfigLines());
         config.resize(config.size() - 2);
         rig.writeFile("Config_QAV.txt", config);
         std::vector<std::string> language = languageLines(LabelCount, "T");
         rig.writeFile("language.txt", joinLines(language, "\n").substr(0, joinLines(language, "\n").size() - 1));
         rig.writeFile("Save_QAV.txt", OldValues.substr(0, OldValues.size() - 2));
     },
     [](PluginRig& rig) {
         rig.frame();
         rig.type("configLength");
         rig.frame();
         rig.hotkey(5);
     },
     {"Reading from language successfully", "T64", "T103", "T62", "A001 ", "T105", std::to_string(ExpectedConfigLength), "T106",
      std::to_string(ExpectedConfigLength), "T113"}, nullptr},
    {"language shrinks and grows between reloads",
     [](PluginRig& rig) { rig.writeFile("language.txt", joinLines(languageLines(LabelCount, "T"), "\n")); start(rig); },
     [](PluginRig& rig) {
         rig.writeFile("language.txt", joinLines(languageLines(24, "S"), "\n"));
         rig.type("loadLanguage");
         rig.frame();
         EXPECT_EQ(rig.frameTexts()[0], "S16");
         EXPECT_NE(rig.findWidget(WidgetKind::InputText, "##Input"), nullptr)
             << "entries past the shorter file are empty; the box's empty caption gets a tag for its ID";
         rig.writeFile("language.txt", joinLines(languageLines(LabelCount, "G"), "\n"));
         rig.type("loadLanguage");
         rig.frame();
         EXPECT_NE(rig.findWidget(WidgetKind::InputText, "G25"), nullptr);
     },
     {"T68"}, OldValues.c_str()},
    {"configuration shrinks and grows between start-ups",
     [](PluginRig& rig) { start(rig); },
     [](PluginRig& rig) {
         // resize keeps the lines before index sliderName(2), so the "#" pushed next lands exactly
         // in that slider's name and is the last line. The second start-up reads a full
         // configuration and must convert it, with nothing left over from the aborted one.
         std::vector<std::string> lines = validConfigLines();
         lines.resize(sliderName(2));  // slider 2 named "#": its divider is never read
         lines.push_back("#");
         rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
         rig.type("initial");
         rig.frame();
         rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
         rig.type("initial");
         rig.frame();
     },
     {"C014 Config conversion aborted: ", "error in slider section", "C100 Config conversion faulty",
      "Config conversion successfully"},
     OldValues.c_str()},
};
// clang-format on

}  // namespace

TEST(FileFaults, EachShowsItsMessageKeepsRunningAndKeepsStoredValues)
{
    for (const FileFaultCase& fault : FileFaults) {
        SCOPED_TRACE(fault.name);
        PluginRig rig;
        fault.arrange(rig);
        // Drops what arrange logged. The checks below keep their order for the same reason: the
        // new log is read before expectStillAnswering, which draws a frame and types a command of
        // its own.
        rig.mark();
        fault.act(rig);
        EXPECT_TRUE(containsInOrder(rig.newLog(), fault.expectedLog));
        expectStillAnswering(rig);
        if (fault.untouchedSave != nullptr) {
            EXPECT_EQ(rig.readFile("Save_QAV.txt"), fault.untouchedSave);
        }
    }
}

TEST(FileFaults, WriteFailingPartWayLeavesTheOldFile)
{
    // Here the write starts and then breaks off, unlike the faults above, where the file is
    // missing, unreadable or cannot be replaced. `file` is the one that `write` tries to replace,
    // and it must hold OldValues both before and after.
    struct PartWayWrite {
        const char* name;
        const char* file;
        std::function<void(PluginRig&)> write;
        std::vector<std::string> expectedLog;
    };
    // clang-format off
    const PartWayWrite cases[] = {
        {"deferred save of the player", "Save_QAV.txt", editUntilSaved, {"E016 Writing to Save fails!"}},
        {"preset slot 2", "uSave2_QAV.txt", [](PluginRig& rig) { rig.press("Safe 2"); },
         {"E007 Writing to uSave2 fails!"}},
        {"quick morph of a companion", "0029D488_QAV.txt", [](PluginRig& rig) { rig.press("Button 1"); },
         {"E016 Writing to Save fails!", "0029D488"}},
    };
    // clang-format on
    for (const PartWayWrite& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        start(rig);
        // Written before Sam is pressed, so that the selection finds the companion's file. Only
        // the quick morph case stays on Sam, as its button must write 0029D488_QAV.txt; the others
        // go back to the player.
        rig.writeFile(c.file, OldValues);
        rig.press("Sam");
        if (std::string(c.file) != "0029D488_QAV.txt")
            rig.press("Select player");
        rig.mark();
        {
            // A value file of sevens takes three bytes a line, so 100 bytes end just after the
            // digit of the 34th value. The inner block confines the limit to the one write, and
            // the assertion stops the test if the limit did not take hold.
            const FileSizeLimit limit(100);
            ASSERT_TRUE(limit.active);
            c.write(rig);
        }
        EXPECT_TRUE(containsInOrder(rig.newLog(), c.expectedLog));
        EXPECT_EQ(rig.readFile(c.file), OldValues);
        EXPECT_FALSE(rig.fileExists(std::string(c.file) + ".tmp"));
        expectStillAnswering(rig);
    }
}

// Root ignores permission bits: the test command runs these as an unprivileged user
// (scripts/checks/12-unprivileged.sh), where they must not skip.
#define SKIP_AS_ROOT() \
    if (::geteuid() == 0) \
    GTEST_SKIP() << "root ignores permission bits; scripts/checks/12-unprivileged.sh runs this as " \
                    "an unprivileged user"

TEST(FileFaults, NoPermissionToWriteTheFolderOrReadAPreset)
{
    SKIP_AS_ROOT();
    PluginRig rig;
    start(rig);
    // The preset has to be created while the folder can still be written. Afterwards the folder
    // allows listing and opening but no new entry, so the save fails at its temporary file, while
    // the preset fails on its own permissions.
    rig.writeFile("uSave1_QAV.txt", OldValues);
    fs::permissions(rig.folder.pluginFolder() / "uSave1_QAV.txt", fs::perms::none);
    fs::permissions(rig.folder.pluginFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    rig.mark();
    editUntilSaved(rig);
    rig.press("Load 1");
    // The whole log is compared, not just an order of lines, so any further message fails the
    // test. The slider's 30 goes to the game as 0.3, and nothing is sent for the preset.
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "ApplyChargenMorph MorphS1 0.3",
                                                      "E002 Storage not created!", "E011 Reading from uSave1 fails!"}))
        << "a preset that cannot be read loads nothing";
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ApplyChargenMorph MorphS1 0.3"}) << "only the slider's line";
    fs::permissions(rig.folder.pluginFolder(), fs::perms::owner_all);
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), OldValues);
    expectStillAnswering(rig);
}

TEST(FileFaults, NoPermissionToReadThePlayersFileNeverReplacesIt)
{
    SKIP_AS_ROOT();
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile("Save_QAV.txt", OldValues);
    const fs::path save = rig.folder.pluginFolder() / "Save_QAV.txt";
    // The file can be written but not read. A save would therefore be possible, and it would put
    // values that were never loaded over the stored sevens.
    fs::permissions(save, fs::perms::owner_write);
    rig.frame();
    EXPECT_TRUE(containsInOrder(rig.newLog(), {"PickPlayer", "E017 Reading from Save fails!"}))
        << "a file that exists is not reported as missing";
    const std::vector<int> shown = recordValues(rig.plugin->values.currentValues);
    EXPECT_EQ(shown, uniformValues(0)) << "the values shown stay as they were";

    // Goes through the ways a change could reach the file: the deferred save with frames to spare,
    // a quick morph, a preset load, and closing the console. All of them together may log the
    // failure only once and must leave the file as it was.
    rig.slide("Slider 1", 30);
    rig.frame(SaveDelayFrames + 20);
    rig.press("Button 1");
    rig.press("Load 2");
    closeConsole(rig.host);
    openConsole(rig.host);
    const std::vector<std::string> log = rig.newLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "E016 Writing to Save fails!"), 1) << "the player is told once";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Writing to Save successfully"), 0);
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), OldValues);

    // Readable again: a new selection reads it, and the next change is saved.
    rig.press("Select player");
    // The successful read replaces the record, the earlier slider move included, with the stored
    // sevens. Saving is possible again from here, so the next move writes 30 at position 0 and 7
    // for the rest.
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), uniformValues(7));
    rig.slide("Slider 1", 30);
    rig.frame(SaveDelayFrames);
    std::vector<int> values = uniformValues(7);
    values[0] = 30;
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(values));
    expectStillAnswering(rig);
}

// A file the player protected (chmod a-w, or attrib +r on Windows) is never replaced: the
// save's move over it would succeed regardless of its bits, so the save asks first.
TEST(FileFaults, NoPermissionToWriteAReadOnlyValueFileKeepsIt)
{
    SKIP_AS_ROOT();
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct {
        const char* name;
        const char* file;
        std::function<void(PluginRig&)> save;
    } cases[] = {
        {"a preset slot", "uSave1_QAV.txt", [](PluginRig& rig) { rig.press("Safe 1"); }},
        {"the player's file by a hotkey", "Save_QAV.txt", [](PluginRig& rig) { rig.hotkey(1); }},
        {"the player's file by the deferred save", "Save_QAV.txt", editUntilSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        start(rig);
        // start has already written the player's file, but the preset slot needs a file of its own
        // here. It must exist before the permissions are taken away, since it is this file's
        // protection that the save has to respect.
        rig.writeFile(c.file, OldValues);
        const fs::path file = rig.folder.pluginFolder() / c.file;
        fs::permissions(file, readOnly);
        rig.mark();
        c.save(rig);
        // The extra frames give a failed save time to be tried and reported again. The count of
        // exactly one E002 below shows that the player is not told over and over.
        rig.frame(SaveDelayFrames + 20);
        const std::vector<std::string> log = rig.newLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "E002 Storage not created!"), 1);
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("successfully") != std::string::npos;
        }));
        EXPECT_EQ(rig.readFile(c.file), OldValues);
        EXPECT_EQ(fs::status(file).permissions(), readOnly) << "the file keeps its protection";
        EXPECT_FALSE(rig.fileExists(std::string(c.file) + ".tmp"));
        EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0) << "no preset was saved";

        // Writable again: a change still waiting is saved when the console closes.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // Closing the console is a last chance for a pending change. The two cases on the player's
        // file expect one successful save here, and the preset case expects none because it
        // changed nothing of the player's.
        closeConsole(rig.host);
        const std::vector<std::string> closing = rig.newLog();
        EXPECT_EQ(std::count(closing.begin(), closing.end(), "Writing to Save successfully"),
                  std::string(c.file) == "Save_QAV.txt" ? 1 : 0)
            << "the player's change stayed pending; a preset save is not retried";
        openConsole(rig.host);
        expectStillAnswering(rig);
    }
}
