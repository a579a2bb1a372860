// Value files on disk: the exact bytes written, every layout the reader takes, and
// the messages of every failure, with and without a companion's form id line.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include <unistd.h>

#include "log/message_log.h"
#include "plugin_rig.h"
#include "storage/companion_table.h"
#include "storage/file_paths.h"
#include "storage/value_files.h"
#include "value_helpers.h"

using namespace qav;

namespace fs = std::filesystem;

namespace {

// A negative companion stands for the main save file. The messages stay the same for a companion;
// the companion number passed on is what adds the form id line after a failure.
ValueFileOutcome writeSave(PluginRig& rig, int companion = NoCompanion)
{
    const char* path = companion < 0 ? FilePath::Save : CompanionTable[companion].valuePath;
    return transferValues(rig.plugin->log, ValueTransfer::Write, rig.plugin->values.currentValues,
                          ValueMessages{MessageCode::WritingSaveFails, LabelWritingToSaveSuccessfully}, path,
                          companion);
}

// The counterpart of writeSave: it reads into the same currentValues, so a test must overwrite
// them between the two calls to see that the read did anything.
ValueFileOutcome readSave(PluginRig& rig, int companion = NoCompanion)
{
    const char* path = companion < 0 ? FilePath::Save : CompanionTable[companion].valuePath;
    return transferValues(rig.plugin->log, ValueTransfer::Read, rig.plugin->values.currentValues,
                          ValueMessages{MessageCode::ReadingSaveFails, LabelReadingFromSaveSuccessfully}, path,
                          companion);
}

// The name the file has inside the plugin folder, for the rig's own file calls; writeSave and
// readSave take the path from FilePath or CompanionTable instead.
std::string fileName(int companion)
{
    return companion < 0 ? "Save_QAV.txt" : std::string(CompanionTable[companion].formId) + "_QAV.txt";
}

// Every value, with both signs and both ends of the 32-bit range.
std::vector<int> mixedValues()
{
    std::vector<int> values(ValueCount);
    // Multiples of three are negative and the rest positive: 4 gives 28 and 6 gives -6.
    for (int i = 0; i < ValueCount; i++)
        values[static_cast<size_t>(i)] = i % 3 == 0 ? -i : i * 7;
    values[1] = INT_MIN;
    values[2] = INT_MAX;
    // The short-file test finds this value by its text, "-3" between two line ends, and relies on
    // it being the fourth value.
    values[3] = -3;
    return values;
}

bool temporaryFileLeft(const PluginRig& rig)
{
    // The writer puts its bytes in a file ending in ".tmp" before it replaces the real one. This
    // looks in the plugin folder itself and not in the folders below it.
    for (const auto& entry : fs::directory_iterator(rig.folder.pluginFolder()))
        if (entry.path().extension() == ".tmp")
            return true;
    return false;
}

}  // namespace

TEST(ValueFiles, WritesEveryLineWithCrLfAndReadsItBack)
{
    PluginRig rig;
    const std::vector<int> values = mixedValues();
    setRecord(rig.plugin->values.currentValues, values);
    writeSave(rig);
    EXPECT_EQ(rig.newLog(), Lines{"Writing to Save successfully"});

    // The expected bytes are put together here rather than with valueFileText, so the format is
    // checked without that helper.
    std::string expected;
    for (int value : values)
        expected += std::to_string(value) + "\r\n";
    const std::string bytes = rig.readFile("Save_QAV.txt");
    EXPECT_EQ(bytes, expected);
    EXPECT_NE(bytes.find("\r\n-3\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n-2147483648\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line ends in CR LF too";

    // The fives make sure the values compared below come from the file and are not still the ones
    // that were written.
    setRecord(rig.plugin->values.currentValues, uniformValues(5));
    EXPECT_NE(readSave(rig), ValueFileOutcome::NotFound);
    EXPECT_EQ(rig.newLog(), Lines{"Reading from Save successfully"});
    EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values);
    EXPECT_FALSE(temporaryFileLeft(rig));
}

TEST(ValueFiles, ReadsEveryLayoutOfTheSameValues)
{
    const std::vector<int> values = mixedValues();
    std::string oneLine;
    for (int value : values)
        oneLine += std::to_string(value) + " ";
    std::string tabsAndBlanks;
    // Odd values end in a line feed and even ones in two CR LF pairs, which leaves an empty line
    // between numbers. A negative odd value gives the remainder -1, which also counts as true.
    for (int value : values)
        tabsAndBlanks += "  \t" + std::to_string(value) + (value % 2 ? "\n" : "\r\n\r\n");
    std::string lfOnly;
    for (int value : values)
        lfOnly += std::to_string(value) + "\n";
    std::string noFinalEnd = lfOnly.substr(0, lfOnly.size() - 1);
    // Each number ends at the sign of the next, which starts that one.
    std::string joinedBySigns;
    // The text begins +0-2147483648+2147483647-3+28. The plus is needed, since a positive number
    // without one would run on from the digits before it.
    for (int value : values)
        joinedBySigns += (value >= 0 ? "+" : "") + std::to_string(value);

    // A reader that stops after the 116th number accepts the two cases with more text behind it,
    // even where that text is not a number.
    const struct {
        const char* name;
        std::string content;
    } layouts[] = {
        {"CR LF", valueFileText(values)},
        {"LF only", lfOnly},
        {"one line", oneLine},
        {"blanks, tabs and empty lines", tabsAndBlanks},
        {"no end after the last value", noFinalEnd},
        {"117 values", valueFileText(values) + "42\r\n"},
        {"many values and text after the 116th", valueFileText(values) + "1\r\n2\r\nnot a number\r\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + valueFileText(values)},
        {"numbers joined by their signs", joinedBySigns},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        PluginRig rig;
        rig.writeFile("Save_QAV.txt", layout.content);
        EXPECT_NE(readSave(rig), ValueFileOutcome::NotFound);
        EXPECT_EQ(rig.newLog(), Lines{"Reading from Save successfully"});
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values);
        // A move takes the values from the bytes it read: the same values.
        ValueRecord fromBytes;
        // The same content is parsed without a file, so both ways of reading are held to one
        // result.
        EXPECT_EQ(parseValueText(layout.content, fromBytes), ValueFileOutcome::Done);
        EXPECT_EQ(recordValues(fromBytes), values);
    }
}

TEST(ValueFiles, ShortOrMalformedFileLogsTheFailureAndKeepsTheValuesBeforeIt)
{
    const std::vector<int> values = mixedValues();
    std::string malformed;
    // Index 50 is the 51st value, so fifty numbers are read before the text that stops the reader.
    for (int i = 0; i < ValueCount; i++)
        malformed += (i == 50 ? std::string("abc") : std::to_string(values[static_cast<size_t>(i)])) + "\r\n";
    std::string overflow = valueFileText(values);
    // The 2 steps over the line end in front of "-3", and the next 2 is the length of "-3". The
    // fourth value becomes too large for 32 bits, so three values are taken.
    overflow.replace(overflow.find("\r\n-3\r\n") + 2, 2, "99999999999");
    // Ten values are followed by "70.5". The reader takes 70 as the eleventh and fails at the
    // point, which is why eleven values are expected and not ten.
    std::string fraction =
        valueFileText(std::vector<int>(values.begin(), values.begin() + 10)) + std::to_string(values[10]) + ".5\r\n";

    const auto firstOf = [&](int count) { return std::vector<int>(values.begin(), values.begin() + count); };
    const struct {
        const char* name;
        std::string content;
        std::vector<int> taken;  // the values read before the failure
    } cases[] = {
        {"a value too few", valueFileText(firstOf(ValueCount - 1)), firstOf(ValueCount - 1)},
        {"two values", "1\r\n2\r\n", {1, 2}},
        {"empty file", "", {}},
        {"text at value 51", malformed, firstOf(50)},
        {"a value beyond 32 bits", overflow, firstOf(3)},
        {"a decimal fraction", fraction, firstOf(11)},
        {"a byte-order mark cut short", "\xEF\xBB" + valueFileText(values), {}},
        {"a byte-order mark after a blank", " \xEF\xBB\xBF" + valueFileText(values), {}},
    };
    // A companion's failure line is followed by its form id.
    const struct {
        int companion;
        const char* formId;
    } files[] = {{NoCompanion, nullptr}, {0, "00005788"}, {13, "000059A9"}};
    for (const auto& file : files) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + fileName(file.companion));
            PluginRig rig;
            rig.writeFile(fileName(file.companion), c.content);
            setRecord(rig.plugin->values.currentValues, uniformValues(9));
            // The outcome depends on whether anything was taken: NoValue when the failure comes
            // before the first number, Failed when at least one value has already been stored.
            EXPECT_EQ(readSave(rig, file.companion),
                      c.taken.empty() ? ValueFileOutcome::NoValue : ValueFileOutcome::Failed);
            // The log tells no difference between these two outcomes; the same E017 line stands
            // for both.
            Lines expected{"E017 Reading from Save fails!"};
            if (file.formId != nullptr)
                expected.push_back(file.formId);
            EXPECT_EQ(rig.newLog(), expected);
            // Values before the failure are taken; the failing one and all after it keep what they held.
            const std::vector<int> now = recordValues(rig.plugin->values.currentValues);
            // With "1", "2" and nothing more, values 0 and 1 become 1 and 2 and the other 114 stay
            // 9.
            for (size_t i = 0; i < now.size(); i++)
                EXPECT_EQ(now[i], i < c.taken.size() ? c.taken[i] : 9) << "value " << i;
            // Taken from the bytes, as a move takes them: the same outcome and values.
            ValueRecord fromBytes;
            setRecord(fromBytes, uniformValues(9));
            EXPECT_EQ(parseValueText(c.content, fromBytes),
                      c.taken.empty() ? ValueFileOutcome::NoValue : ValueFileOutcome::Failed);
            EXPECT_EQ(recordValues(fromBytes), now);
        }
    }
}

TEST(ValueFiles, MissingFileLogsNotFoundAndLeavesTheValuesExactly)
{
    for (int companion : {NoCompanion, 0, 26}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        const std::vector<int> values = mixedValues();
        setRecord(rig.plugin->values.currentValues, values);
        // NotFound has a message of its own, E001, and touches no value, unlike a short file,
        // which may already have changed some.
        EXPECT_EQ(readSave(rig, companion), ValueFileOutcome::NotFound);
        EXPECT_EQ(rig.newLog(), Lines{"E001 Storage not found!"}) << "no form id for a missing file";
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values);
    }
}

// Root reads every file whatever its permission bits; scripts/checks/12-unprivileged.sh
// runs this as an unprivileged user.
TEST(ValueFiles, NoPermissionToReadIsToldApartFromAMissingFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits";
    for (int companion : {NoCompanion, 0}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        rig.writeFile(fileName(companion), valueFileText(uniformValues(3)));
        // The file keeps its content and its place but can no longer be opened for reading, so
        // Unreadable must come from the refused permission and not from the content.
        fs::permissions(rig.folder.pluginFolder() / fileName(companion), fs::perms::owner_write);
        const std::vector<int> values = mixedValues();
        setRecord(rig.plugin->values.currentValues, values);
        EXPECT_EQ(readSave(rig, companion), ValueFileOutcome::Unreadable);
        Lines expected{"E017 Reading from Save fails!"};
        // The loop has a single companion, number 0, so its form id can be written out here.
        if (companion >= 0)
            expected.push_back("00005788");
        EXPECT_EQ(rig.newLog(), expected);
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values) << "nothing is taken from it";
    }
}

TEST(ValueFiles, MissingFolderLogsOnlyStorageNotCreated)
{
    for (int companion : {NoCompanion, 13}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        // The writer does not make the folder again, and the last check holds it to that. The
        // failure comes before any byte is written, hence E002 and not E016.
        fs::remove_all(rig.folder.pluginFolder());
        EXPECT_EQ(writeSave(rig, companion), ValueFileOutcome::NotCreated);
        EXPECT_EQ(rig.newLog(), Lines{"E002 Storage not created!"});
        EXPECT_FALSE(fs::exists(rig.folder.pluginFolder()));
    }
}

// A folder where the file belongs holds no values: a read finds nothing, as for no file.
TEST(ValueFiles, AFolderInTheFilesPlaceReadsAsNotFound)
{
    for (int companion : {NoCompanion, 0}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        // A folder can often be opened like a file and fails only when it is read, so the reader
        // has to tell the two apart to answer NotFound here.
        fs::create_directory(rig.folder.pluginFolder() / fileName(companion));
        const std::vector<int> values = mixedValues();
        setRecord(rig.plugin->values.currentValues, values);
        EXPECT_EQ(readSave(rig, companion), ValueFileOutcome::NotFound);
        EXPECT_EQ(rig.newLog(), Lines{"E001 Storage not found!"}) << "no form id for a file not found";
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), values);
    }
}

// A write that cannot start logs only that the file was not created, with no form id
// even for a companion, and leaves the player's file as it was and nothing beside it.
static void expectOnlyNotCreated(const std::string& path, ValueFileOutcome outcome)
{
    for (int companion : {NoCompanion, 13}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        const std::string old = valueFileText(uniformValues(7));
        rig.writeFile("Save_QAV.txt", old);
        // Just the read-only case changes the permission. Reading stays allowed, which the
        // comparison with the old content further down needs.
        if (outcome == ValueFileOutcome::ReadOnly)
            fs::permissions(rig.folder.pluginFolder() / "Save_QAV.txt", fs::perms::owner_read);
        // transferValues is called directly because the path comes from the caller; writeSave
        // would choose it from the companion.
        EXPECT_EQ(transferValues(rig.plugin->log, ValueTransfer::Write, rig.plugin->values.currentValues,
                                 ValueMessages{MessageCode::WritingSaveFails, LabelWritingToSaveSuccessfully},
                                 path.c_str(), companion),
                  outcome);
        EXPECT_EQ(rig.newLog(), Lines{"E002 Storage not created!"});
        EXPECT_EQ(rig.readFile("Save_QAV.txt"), old);
        // The refusal has to come before a temporary file is made, or at least leave none behind.
        EXPECT_FALSE(temporaryFileLeft(rig));
    }
}

TEST(ValueFiles, APathTooLongLogsOnlyStorageNotCreated)
{
    const std::string save = FilePath::Save;
    // The slash stays at the end, so a file name can be added directly.
    const std::string folder = save.substr(0, save.rfind('/') + 1);
    // The writer holds a path in 512 bytes: 510 fit, but not with the suffix ".tmp".
    for (size_t length : {size_t{510}, size_t{600}}) {
        SCOPED_TRACE(length);
        // The name is filled up with "a" until the whole path has the wanted length. At 510 the
        // path and its closing NUL take 511 bytes, but ".tmp" brings them to 515, above 512.
        expectOnlyNotCreated(folder + std::string(length - folder.size(), 'a'), ValueFileOutcome::PathTooLong);
    }
}

// Root writes every file whatever its bits; scripts/checks/12-unprivileged.sh runs this
// as an unprivileged user.
TEST(ValueFiles, NoPermissionToWriteAReadOnlyFileLogsOnlyStorageNotCreated)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits";
    // Replacing a file by a rename needs write permission on its folder, not on the file. A
    // read-only file is therefore refused only if the writer looks at the file's own permission.
    expectOnlyNotCreated(FilePath::Save, ValueFileOutcome::ReadOnly);
}

TEST(ValueFiles, WriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    for (int companion : {NoCompanion, 0}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        const std::string old = valueFileText(uniformValues(7));
        rig.writeFile(fileName(companion), old);
        // A line of "-1234567" and CR LF for every value needs ten bytes each; the limit stops the write after 100.
        setRecord(rig.plugin->values.currentValues, uniformValues(-1234567));
        {
            // The inner block bounds the lifetime of the limit: it has to be gone before the
            // second write, which is expected to succeed.
            FileSizeLimit limit(100);
            // If the limit could not be set, the write would succeed and the checks below would
            // fail for the wrong reason, so the test stops here.
            ASSERT_TRUE(limit.active);
            writeSave(rig, companion);
        }
        Lines expected{"E016 Writing to Save fails!"};
        if (companion >= 0)
            expected.push_back("00005788");
        EXPECT_EQ(rig.newLog(), expected);
        // The old file survives because the new bytes go to the temporary file first and replace
        // it only once they are complete.
        EXPECT_EQ(rig.readFile(fileName(companion)), old);
        EXPECT_FALSE(temporaryFileLeft(rig));

        // Without the limit the same write goes through.
        writeSave(rig, companion);
        EXPECT_EQ(rig.newLog(), Lines{"Writing to Save successfully"});
        EXPECT_EQ(rig.readFile(fileName(companion)), valueFileText(uniformValues(-1234567)));
    }
}

// Here the bytes can be written but not put in place, because a folder holds the name. That is a
// failed write, E016, with the form id for a companion, and the temporary file has to be removed
// again.
TEST(ValueFiles, TargetThatCannotBeReplacedKeepsItsPlace)
{
    for (int companion : {NoCompanion, 5}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        const fs::path target = rig.folder.pluginFolder() / fileName(companion);
        fs::create_directory(target);
        rig.writeFile(fileName(companion) + "/keep.txt", "kept");
        writeSave(rig, companion);
        Lines expected{"E016 Writing to Save fails!"};
        if (companion >= 0)
            expected.push_back("00015064");
        EXPECT_EQ(rig.newLog(), expected);
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(rig.readFile(fileName(companion) + "/keep.txt"), "kept");
        EXPECT_FALSE(temporaryFileLeft(rig));
    }
}

// A player's file linked from elsewhere (a mod manager's folder, another drive): a save
// writes the file behind the link, beside it, and the link stays a link. Chains and
// relative targets count from each link's folder; a link to a file not yet there makes it.
TEST(ValueFiles, ASaveThroughASymbolicLinkWritesItsTargetAndKeepsTheLink)
{
    const struct {
        const char* what;
        // A target starting with "@/" counts from the game folder, whose path is known only once
        // the rig exists. Other targets go into the link as written.
        std::vector<std::pair<std::string, std::string>> links;  // link, target, made in this order
        std::string target;                                      // the file, from the game folder
        bool targetExists;
    } cases[] = {
        {"absolute", {{"Save_QAV.txt", "@/elsewhere/Save.txt"}}, "elsewhere/Save.txt", true},
        {"relative", {{"Save_QAV.txt", "../../../../elsewhere/Save.txt"}}, "elsewhere/Save.txt", true},
        {"a chain of two",
         {{"Save_QAV.txt", "@/elsewhere/link.txt"}, {"../../../../elsewhere/link.txt", "Save.txt"}},
         "elsewhere/Save.txt",
         true},
        {"to a file not yet there", {{"Save_QAV.txt", "@/elsewhere/Save.txt"}}, "elsewhere/Save.txt", false},
    };
    for (const auto& [what, links, target, targetExists] : cases) {
        SCOPED_TRACE(what);
        PluginRig rig;
        const fs::path game = rig.folder.root;
        fs::create_directory(game / "elsewhere");
        // Four steps up from the plugin folder lead to the game folder, since the rig's paths
        // start at the plugin folder.
        if (targetExists)
            rig.writeFile("../../../../elsewhere/Save.txt", valueFileText(uniformValues(7)));
        // The two characters cut off are the "@/". In the chain, the second link lies in
        // "elsewhere" and points to plain "Save.txt", which must be looked up there and not beside
        // the first link.
        for (const auto& [link, to] : links)
            fs::create_symlink(to[0] == '@' ? (game / to.substr(2)).string() : to, rig.folder.pluginFolder() / link);
        setRecord(rig.plugin->values.currentValues, mixedValues());
        writeSave(rig);
        EXPECT_EQ(rig.newLog(), Lines{"Writing to Save successfully"});
        EXPECT_TRUE(fs::is_symlink(rig.folder.pluginFolder() / "Save_QAV.txt"));
        // symlink_status does not follow a link, so this shows that the target itself is a regular
        // file and has not become a link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(game / target)));
        setRecord(rig.plugin->values.currentValues, uniformValues(5));
        EXPECT_EQ(readSave(rig), ValueFileOutcome::Done);
        EXPECT_EQ(recordValues(rig.plugin->values.currentValues), mixedValues());
        EXPECT_FALSE(temporaryFileLeft(rig));
        // One link leaves Save.txt alone in the folder; the chain leaves link.txt and Save.txt. A
        // further entry would be a temporary file, which the check above cannot see because it
        // looks in the plugin folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(game / "elsewhere"), fs::directory_iterator()),
                  static_cast<long>(links.size()));
    }
}

TEST(ValueFiles, ComparisonReadHasItsOwnMessagesAndTouchesOnlyItsRecord)
{
    PluginRig rig;
    ValueStore& store = rig.plugin->values;
    setRecord(store.currentValues, uniformValues(4));

    readComparisonValues(rig.plugin->log, store.comparisonValues, NoCompanion, FilePath::USave1);
    EXPECT_EQ(rig.newLog(), Lines{"E021 Storage for comparison not found!"});

    rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(2)));
    // The companion number serves the messages alone: the path is passed separately, and a
    // successful read has nothing to say about either.
    readComparisonValues(rig.plugin->log, store.comparisonValues, 4, FilePath::USave1);
    EXPECT_TRUE(rig.newLog().empty()) << "a successful comparison read logs nothing";
    EXPECT_EQ(recordValues(store.comparisonValues), uniformValues(2));

    rig.writeFile("uSave2_QAV.txt", "1 2 3");
    readComparisonValues(rig.plugin->log, store.comparisonValues, 4, FilePath::USave2);
    // The parentheses around the list are for the preprocessor, which would otherwise split the
    // macro's arguments at the comma between the braces.
    EXPECT_EQ(rig.newLog(), (Lines{"E020 Reading error for preset comparison!", "0017A859"}));
    readComparisonValues(rig.plugin->log, store.comparisonValues, NoCompanion, FilePath::USave2);
    EXPECT_EQ(rig.newLog(), Lines{"E020 Reading error for preset comparison!"});

    // Of the four comparison reads, one found no file, one succeeded and two failed part way; the
    // current values must have come through them untouched.
    EXPECT_EQ(recordValues(store.currentValues), uniformValues(4));
}

TEST(ValueFiles, TemporaryFileThatCannotBeCreatedLogsOnlyStorageNotCreated)
{
    for (int companion : {NoCompanion, 13}) {
        SCOPED_TRACE(fileName(companion));
        PluginRig rig;
        const std::string old = valueFileText(uniformValues(8));
        rig.writeFile(fileName(companion), old);
        // A folder under the temporary file's name keeps the writer from creating that file. The
        // player's file has not been touched by then, so it keeps its old bytes.
        fs::create_directory(rig.folder.pluginFolder() / (fileName(companion) + ".tmp"));
        writeSave(rig, companion);
        EXPECT_EQ(rig.newLog(), Lines{"E002 Storage not created!"});
        EXPECT_EQ(rig.readFile(fileName(companion)), old);
    }
}

TEST(ValueFiles, MessagesUseTheCurrentTextsOfTheirLabels)
{
    PluginRig rig;
    // Replacing a label changes the text after the code, while the code itself and the form id
    // line stay the same.
    rig.plugin->labels.entries[LabelWritingToSaveFails] = "Speichern fehlgeschlagen!";
    rig.plugin->labels.entries[LabelStorageNotFound] = "Nicht gefunden!";
    // The folder in the place of companion 0's file makes the write fail at its last step.
    // Companion 1 has no file, so the read after it gives the other message.
    fs::create_directory(rig.folder.pluginFolder() / "00005788_QAV.txt");
    writeSave(rig, 0);
    readSave(rig, 1);
    EXPECT_EQ(rig.newLog(), (Lines{"E016 Speichern fehlgeschlagen!", "00005788", "E001 Nicht gefunden!"}));
}
