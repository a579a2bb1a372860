// Look files: what they hold, what a reader refuses, and where a look's numbers land in
// another layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

#include "storage/look_file.h"
#include "value_helpers.h"

using namespace qav;

namespace {

// The highest number of each colour; placeLook holds a look's colours between 0 and these. The
// index matches colorGiven and colorHeld: 0 is skin, 1 hair, 4 eye. So hair 40 becomes 22, while
// eye 11 still fits.
const LookColorTops ColorTops = {8, 22, 22, 22, 11};
const LookOrigin Origin{"Sarah", "Example face presets ", "1.4.3"};

// A failed parse is reported with EXPECT, since gtest's ASSERT macros need a function that returns
// void. The test goes on with whatever the look then holds, so this message, not a later mismatch,
// tells the cause.
Look parsed(const std::string& text)
{
    Look look;
    LookFault fault;
    EXPECT_TRUE(parseLook(text, look, fault)) << fault.line << ": " << (fault.why ? fault.why : "");
    return look;
}

std::string lookOf(const std::string& body) { return "QAV look 1\r\n" + body + "end\r\n"; }
}  // namespace

// Numbers go out through lookFileText, back through parsed and into a target full of -5.
// "CheekBones " stands at positions 0 and 3, and its numbers, 100 and 3, must return in that
// order.
TEST(LookFile, SaveThenLoadGivesBackEveryNumberWithinItsRange)
{
    // A slider reaches ten times its divider: 10 gives 100, 5 gives 50. The trailing blanks and
    // the quotes inside a name belong to the morph.
    const LookLayout layout = layoutOf({"CheekBones ", "", "BrowHeight ", "CheekBones ", "Nose \"tip\" "},
                                       {"JawWide ", "", "Brow"}, {10, 10, 5, 10, 1});
    ValueRecord record;
    // The remainder stays within 0 to 6, which these sliders and the colours can hold. A button
    // holds 0 or 1, and 102 % 7 is 4, so the two named buttons are set by hand below.
    for (int i = 0; i < ValueCount; i++)
        record.values[i] = i % 7;
    record.values[0] = 100;
    record.values[2] = 50;
    record.values[SliderCount] = 1;
    record.values[SliderCount + 2] = 0;
    record.values[ValueIndex::SkinTone] = 8;
    record.values[ValueIndex::EyeColor] = 11;
    const std::string text = lookFileText(layout, record, Origin);
    const Look look = parsed(text);
    EXPECT_EQ(look.origin.actor, "Sarah");
    EXPECT_EQ(look.origin.configuration, "Example face presets ");
    EXPECT_EQ(look.origin.version, "1.4.3");

    ValueRecord target;
    target.values.fill(-5);  // the spares and placeholders of the target keep what it holds
    ValueRecord expected = record;
    for (int i : {1, 101})  // placeholders: no morph, so the target's number stays
        expected.values[i] = -5;
    // Positions 5 to 99 have no slider in the layout, so their numbers in record never reach the
    // file and cannot come back. The next two loops say the same of the last two buttons and the
    // spare values.
    for (int i = 5; i < SliderCount; i++)
        expected.values[i] = -5;
    for (int i = SliderCount + 3; i < LayoutPositions; i++)
        expected.values[i] = -5;
    for (int i = ValueIndex::EyeColor + 1; i < ValueCount; i++)
        expected.values[i] = -5;
    const LookPlacement placement = placeLook(look, layout, ColorTops, target);
    EXPECT_EQ(placement.values.values, expected.values);
    EXPECT_EQ(placement.plan.droppedMorphs, 0);
}

TEST(LookFile, ItsTextSurvivesAnEditorThatTrimsBlanksOrWritesLineFeeds)
{
    const LookLayout layout = layoutOf({"CheekBones "}, {"JawWide "});
    ValueRecord record;
    record.values[0] = 55;
    record.values[SliderCount] = 1;
    const std::string text = lookFileText(layout, record, Origin);
    EXPECT_EQ(text.substr(0, 12), "QAV look 1\r\n");
    // Sliders come first, then buttons, then colours. The button line follows the one slider
    // directly: a position without a morph gets no line.
    EXPECT_NE(text.find("\r\nslider 55 \"CheekBones \"\r\nbutton 1 \"JawWide \"\r\ncolor skin 0\r\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "end\r\n");
    // The quotes keep a morph's trailing blank away from the end of the line, so trimming cannot
    // reach it. The three copies have one blank trimmed before each line end, bare line feeds, and
    // a byte-order mark with blanks and a tab added to the lines.
    const std::string edited[] = {
        std::regex_replace(text, std::regex(" \r\n"), "\r\n"),
        std::regex_replace(text, std::regex("\r\n"), "\n"),
        "\xEF\xBB\xBF" + std::regex_replace(text, std::regex("\r\n"), "  \t\r\n"),
    };
    for (const std::string& copy : edited) {
        const Look look = parsed(copy);
        EXPECT_EQ(look.layout.morphs[0], "CheekBones ");
        EXPECT_EQ(look.layout.morphs[SliderCount], "JawWide ");
        EXPECT_EQ(look.values.values[0], 55);
    }
}

TEST(LookFile, ALaterVersionsLinesAreSkipped)
{
    // A version above 1 is accepted, and the kind of line and the colour name this reader does not
    // know are passed over. Reading stops at "end", so the text behind it needs no valid form.
    const Look look = parsed("QAV look 3\nactor Player\n\nshape 7 \"Wide\"\ncolor tattoo 4\nslider -3 \"A\"\n"
                             "color eye 2\nend\nthis and what follows are not read\n");
    EXPECT_EQ(look.layout.morphs[0], "A");
    // Parsing keeps a number outside the slider's range as written; holding it within the range is
    // left to placeLook.
    EXPECT_EQ(look.values.values[0], -3);
    EXPECT_TRUE(look.layout.morphs[1].empty());
    EXPECT_EQ(look.values.values[ValueIndex::EyeColor], 2);
    EXPECT_TRUE(look.colorGiven[4]);
    EXPECT_FALSE(look.colorGiven[0]);
}

TEST(LookFile, ADamagedLookIsRefusedWithItsReason)
{
    std::string manyLines = "QAV look 1\r\n";
    for (int i = 0; i < LookFileMaxLines; i++)
        manyLines += "note\r\n";
    std::string manySliders;
    for (int i = 0; i <= SliderCount; i++)
        manySliders += "slider 1 \"A\"\r\n";
    const struct {
        // A std::string can carry the NUL byte of one case. That case passes its length, 26,
        // because construction from a plain literal would stop at the NUL.
        std::string text;
        // 0 stands for a fault of the whole text, such as no text, no "end" line or too many
        // bytes; otherwise it is the line, counted from 1, where reading failed.
        int line;
        const char* reason;
    } cases[] = {
        {"", 0, "it is empty"},
        {"QAV positions 1\r\nend\r\n", 1, "it is not a look file"},
        {"QAV look 0\r\nend\r\n", 1, "it is not a look file"},
        {"QAV look 1\r\nslider 55 \"A\"\r\n", 0, "cut short"},
        {"QAV look 1\r\nslider 55 \"A", 2, "morph is not a text in quotes"},
        {lookOf("slider 55 A\r\n"), 2, "morph is not a text in quotes"},
        {lookOf("slider 55 \"\"\r\n"), 2, "morph is not a text in quotes"},
        {lookOf("slider fifty \"A\"\r\n"), 2, "number does not read"},
        {lookOf("button 99999999999 \"A\"\r\n"), 2, "number does not read"},
        {lookOf("slider 5x \"A\"\r\n"), 2, "number does not read"},
        {lookOf("color hair\r\n"), 2, "number does not read"},
        {lookOf("kept slider 0 40 \"A\"\r\n"), 2, "occurrence is not a whole number from 1 on"},
        {lookOf("kept slider one 40 \"A\"\r\n"), 2, "occurrence is not a whole number from 1 on"},
        {lookOf("kept button 1 x \"A\"\r\n"), 2, "number does not read"},
        {lookOf("kept slider 1 40 A\r\n"), 2, "morph is not a text in quotes"},
        // A morph goes into the plugin's files and log: none may carry a NUL byte, another
        // control character or bytes that are not UTF-8 there.
        {lookOf(std::string("slider 55 \"Cheek\0Bones \"\r\n", 26)), 2, "morph holds a control character"},
        {lookOf("button 1 \"Jaw\tWide\"\r\n"), 2, "morph holds a control character"},
        {lookOf("slider 1 \"Jaw\rWide\"\r\n"), 2, "morph holds a control character"},
        {lookOf("slider 1 \"Jaw\x7F\"\r\n"), 2, "morph holds a control character"},
        {lookOf("slider 1 \"M\xE2\x63hoire\"\r\n"), 2, "morph is not UTF-8"},
        {lookOf("slider 1 \"\xC0\xA2\"\r\n"), 2, "morph is not UTF-8"},
        {lookOf("kept button 1 1 \"Lost\x01\"\r\n"), 2, "morph holds a control character"},
        {lookOf("kept slider 1 40 \"\xFF\"\r\n"), 2, "morph is not UTF-8"},
        {lookOf(manySliders), SliderCount + 2, "more than 100 sliders"},
        {lookOf("button 1 \"A\"\r\nbutton 1 \"A\"\r\nbutton 1 \"A\"\r\nbutton 1 \"A\"\r\nbutton 1 \"A\"\r\n"
                "button 1 \"A\"\r\n"),
         7, "more than 5 buttons"},
        {lookOf("slider 1 \"" + std::string(LookLineMaxBytes, 'x') + "\"\r\n"), 2, "longer than 1024 bytes"},
        {manyLines + "end\r\n", LookFileMaxLines + 1, "more than 1000 lines"},
        {lookOf(std::string(LookFileMaxBytes, '\n')), 0, "larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        Look look;
        LookFault fault;
        EXPECT_FALSE(parseLook(c.text, look, fault)) << c.reason;
        // This has to be an ASSERT: the next line builds a std::string from the reason, which must
        // not be done with a null pointer.
        ASSERT_NE(fault.why, nullptr) << c.reason;
        EXPECT_NE(std::string(fault.why).find(c.reason), std::string::npos) << fault.why;
        EXPECT_EQ(fault.line, c.line) << c.reason;
    }
}

// Morphs are matched by kind, name and occurrence, not by position. "CheekBones " goes from slider
// 0 to slider 1 with its 55, and "Small " asks for 999 but gets 50, the top for divider 5. A
// target morph the look lacks gets 0.
TEST(LookFile, ALookFindsItsMorphsInAnotherLayout)
{
    const Look look = parsed(lookOf("slider 55 \"CheekBones \"\r\nslider 30 \"BrowHeight \"\r\n"
                                    "slider 10 \"Twin\"\r\nslider 20 \"Twin\"\r\nslider 80 \"Gone\"\r\n"
                                    "slider 999 \"Small \"\r\nslider -4 \"Low\"\r\nbutton 7 \"JawWide \"\r\n"
                                    "button 1 \"Lost\"\r\ncolor hair 40\r\ncolor eye -1\r\n"));
    // Swapped, one twin gone, one slider's top at 50, a morph of its own, a placeholder.
    const LookLayout target = layoutOf({"BrowHeight ", "CheekBones ", "Twin", "Small ", "Low", "New", ""},
                                       {"JawWide ", "Gone"}, {10, 10, 10, 5, 10, 10, 10});
    ValueRecord current;
    // With 3 everywhere, a position left alone shows 3, which differs from the 0 of a new morph
    // and from the numbers the look places.
    current.values.fill(3);
    const LookPlacement placed = placeLook(look, target, ColorTops, current);
    const std::vector<std::pair<int, int32_t>> expected = {
        {0, 30}, {1, 55}, {2, 10}, {3, 50}, {4, 0}, {5, 0}, {6, 3}, {7, 3}, {SliderCount, 1}, {SliderCount + 1, 0}};
    for (const auto& [at, number] : expected)
        EXPECT_EQ(placed.values.values[at], number) << "position " << at;
    EXPECT_EQ(placed.values.values[ValueIndex::SkinTone], 3);  // not given: kept
    EXPECT_EQ(placed.values.values[ValueIndex::HairColor], 22);
    EXPECT_EQ(placed.values.values[ValueIndex::EyeColor], 0);
    EXPECT_EQ(placed.values.values[ValueIndex::EyeColor + 1], 3);  // a spare value
    // held is indexed by the target's positions and marks numbers changed to fit: 999 to 50, -4 to
    // 0 and the button's 7 to 1.
    EXPECT_TRUE(placed.held[3] && placed.held[4] && placed.held[SliderCount]);
    EXPECT_FALSE(placed.held[0] || placed.held[5]);
    EXPECT_TRUE(placed.colorHeld[1] && placed.colorHeld[4] && !placed.colorHeld[0]);
    // The second twin, "Gone" (a slider in the look, a button here) and "Lost" go nowhere.
    EXPECT_EQ(placed.plan.droppedMorphs, 3);
    // dropped, unlike held, is indexed by the look's own positions: the second "Twin" was its
    // slider 3, "Gone" its slider 4 and "Lost" its second button.
    EXPECT_TRUE(placed.plan.dropped[3] && placed.plan.dropped[4] && placed.plan.dropped[SliderCount + 1]);

    // A morph the look lacks, where the look's morph stood that this layout lacks, is no rename.
    const LookPlacement renamed =
        placeLook(parsed(lookOf("slider 70 \"Old\"\r\n")), layoutOf({"Fresh"}), ColorTops, current);
    // planLookMove would take such a pair at one position for a rename and keep the number.
    // Placing a look must not, so "Fresh" gets 0, neither the look's 70 nor the current 3.
    EXPECT_EQ(renamed.values.values[0], 0);
    EXPECT_EQ(renamed.plan.droppedMorphs, 1);
}

TEST(LookFile, AFileIsReadOnlyUpToItsBound)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "look_file_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Mine.txt").string();
    const std::string big = (folder / "Big.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::string text = lookOf("slider 55 \"CheekBones \"\r\n");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    file = std::fopen(big.c_str(), "wb");
    const std::string padding(LookFileMaxBytes, '\n');
    // Leaving off the last 5 bytes removes the "end" line, and the padding alone is as large as
    // the bound. The file is thus both unfinished and too large, and the size is the reason
    // expected.
    std::fwrite(text.data(), 1, text.size() - 5, file);
    std::fwrite(padding.data(), 1, padding.size(), file);
    std::fclose(file);

    Look look;
    LookFault fault;
    EXPECT_EQ(readLookFile(path.c_str(), look, fault), LookReadOutcome::Read);
    EXPECT_EQ(look.values.values[0], 55);
    EXPECT_EQ(readLookFile(big.c_str(), look, fault), LookReadOutcome::Damaged);
    EXPECT_STREQ(fault.why, "it is larger than 64 KiB");
    EXPECT_EQ(readLookFile((folder / "None.txt").string().c_str(), look, fault), LookReadOutcome::Missing);
    EXPECT_STREQ(fault.why, "it does not exist");
    std::filesystem::remove_all(folder);
}

TEST(LookFile, KeptNumbersTravelAndReturnWhereTheirMorphIs)
{
    // The fields are slider or button, morph, occurrence counted from 1, and number. A number of 0
    // is not worth a line, so four entries give three "kept" lines, in the order of this list.
    const std::vector<LookKept> kept = {
        {true, "Gone ", 2, 60}, {true, "Gone ", 1, 40}, {false, "Lost", 1, 1}, {true, "Zero", 1, 0}};
    const std::string text = lookFileText(layoutOf({"Gone "}), ValueRecord{}, LookOrigin{}, kept);
    EXPECT_NE(text.find("color eye 0\r\nkept slider 2 60 \"Gone \"\r\nkept slider 1 40 \"Gone \"\r\n"
                        "kept button 1 1 \"Lost\"\r\nend\r\n"),
              std::string::npos)
        << text;
    const Look look = parsed(text);
    ASSERT_EQ(look.kept.size(), 3U);

    // The look's own "Gone " line takes the first place; its second occurrence returns to
    // the second place, and the first kept occurrence, whose place the line took, goes.
    ValueRecord current;
    current.values.fill(3);
    // The "Gone " line fills position 0 with 10. The kept second occurrence fills position 2,
    // where 600 is held at 100.
    const LookPlacement placed = placeLook(parsed(lookOf("slider 10 \"Gone \"\r\nkept slider 2 600 \"Gone \"\r\n"
                                                         "kept slider 1 40 \"Gone \"\r\nkept button 1 1 \"Lost\"\r\n")),
                                           layoutOf({"Gone ", "Other", "Gone "}, {"Kept"}), ColorTops, current);
    EXPECT_EQ(placed.values.values[0], 10);
    EXPECT_EQ(placed.values.values[1], 0);
    EXPECT_EQ(placed.values.values[2], 100) << "held within the slider's range";
    EXPECT_TRUE(placed.held[2]);
    // An ASSERT, since the next line reads the first element. The kept 40 for "Gone " is not
    // listed as lacking: the layout has that occurrence, and the look's own line filled it.
    ASSERT_EQ(placed.lacking.size(), 1U);
    EXPECT_EQ(placed.lacking[0].morph, "Lost");
}

TEST(LookFile, ALooksOwnLineWinsOverItsKeptLineForTheSameOccurrence)
{
    // The first two cases differ in the order of the lines alone, and both must keep 50: the
    // look's own line wins wherever it stands.
    const struct {
        const char* body;
        LookLayout target;
        int32_t placedA;  // the number at the target's first slider
        int32_t keptA;    // the number kept of "A" slider 1, 0 for none
    } cases[] = {
        // The target lacks A: the line's 50 is kept, not the stale 30.
        {"slider 50 \"A\"\r\nkept slider 1 30 \"A\"\r\n", layoutOf({"B"}), 0, 50},
        {"kept slider 1 30 \"A\"\r\nslider 50 \"A\"\r\n", layoutOf({"B"}), 0, 50},
        // The line's 0 wins too: nothing is kept.
        {"slider 0 \"A\"\r\nkept slider 1 30 \"A\"\r\n", layoutOf({"B"}), 0, 0},
        // The target holds A and the line takes its place: nothing is kept of A.
        {"slider 50 \"A\"\r\nkept slider 1 30 \"A\"\r\n", layoutOf({"A"}), 50, 0},
        // No line of A: the kept number returns, or stays kept.
        {"kept slider 1 30 \"A\"\r\n", layoutOf({"A"}), 30, 0},
        {"kept slider 1 30 \"A\"\r\n", layoutOf({"B"}), 0, 30},
    };
    for (const auto& c : cases) {
        const Look look = parsed(lookOf(c.body));
        const LookPlacement placed = placeLook(look, c.target, ColorTops, ValueRecord{});
        // Placing and keeping work as a pair: placeLook finds what has no place in the target, and
        // lackingNumbers turns that into entries under the look's name, which keptNumber then
        // searches.
        const KeptNumbers kept = lackingNumbers(look, placed, "Look");
        EXPECT_EQ(placed.values.values[0], c.placedA) << c.body;
        EXPECT_EQ(keptNumber(kept, "Look", MorphKind::Slider, "A", 1), c.keptA) << c.body;
        // The count shows that the stale 30 is not stored beside the 50, which the search for one
        // number would not reveal.
        EXPECT_EQ(kept.entries.size(), c.keptA != 0 ? 1U : 0U) << c.body;
    }
}
