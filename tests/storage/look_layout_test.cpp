// Where a stored number goes when a new configuration moves, adds, drops or renames morphs.
#include <gtest/gtest.h>

#include <vector>

#include "storage/look_layout.h"
#include "value_helpers.h"

using namespace qav;

namespace {

// One change of layout with the numbers before and after it. The lists name just the positions
// that matter; the test fills the others with 0.
struct MoveCase {
    const char* what;
    LookLayout before;
    LookLayout after;
    std::vector<std::pair<int, int>> stored;    // position, number before
    std::vector<std::pair<int, int>> expected;  // position, number after; every other position 0..104 is 0
    // A morph that changes between slider and button counts as one new and one dropped, not as
    // moved. A rename in place counts as neither new nor dropped.
    int moved, newMorphs, dropped, renamed, dividerChanges;
};
}  // namespace

// A rename needs an old morph that is gone and a new one at the same position. From A, B to B, Z,
// position 1 changes from B to Z, but B lives on at position 0 with its 20. So Z is new and starts
// at 0, and A is dropped.
TEST(LookMove, NumbersFollowTheirMorphs)
{
    // Buttons follow the sliders in the record, so a case writes the first button's number at B1.
    // Where slider P becomes a button, its 40 is lost and the new button starts at 0, while button
    // Q keeps its 1 at B1.
    const int B1 = SliderCount;  // the first button's position
    // clang-format off
    const MoveCase cases[] = {
        {"swap", layoutOf({"A", "B", "C"}), layoutOf({"B", "A", "C"}), {{0, 10}, {1, 20}, {2, 30}},
         {{0, 20}, {1, 10}, {2, 30}}, 2, 0, 0, 0, 0},
        {"two inserted at the top", layoutOf({"A", "B"}), layoutOf({"X", "Y", "A", "B"}), {{0, 10}, {1, 20}},
         {{2, 10}, {3, 20}}, 2, 2, 0, 0, 0},
        {"one removed", layoutOf({"A", "B", "C"}), layoutOf({"A", "C"}), {{0, 10}, {1, 20}, {2, 30}},
         {{0, 10}, {1, 30}}, 1, 0, 1, 0, 0},
        {"a button's morph becomes a slider's", layoutOf({"A"}, {"P"}), layoutOf({"A", "P"}), {{0, 10}, {B1, 1}},
         {{0, 10}}, 0, 1, 1, 0, 0},
        {"a slider's morph becomes a button's", layoutOf({"A", "P"}, {"Q"}), layoutOf({"A"}, {"Q", "P"}),
         {{0, 10}, {1, 40}, {B1, 1}}, {{0, 10}, {B1, 1}}, 0, 1, 1, 0, 0},
        {"a doubled divider keeps the position", layoutOf({"A"}, {}, {5}), layoutOf({"A"}, {}, {10}), {{0, 40}},
         {{0, 40}}, 0, 0, 0, 0, 1},
        {"a halved divider holds it at the new top", layoutOf({"A", "B"}, {}, {10, 10}),
         layoutOf({"B", "A"}, {}, {10, 5}), {{0, 80}, {1, 30}}, {{0, 30}, {1, 50}}, 2, 0, 0, 0, 1},
        {"a rename in place keeps the number", layoutOf({"A", "B"}, {"P"}), layoutOf({"A", "Bee"}, {"Pea"}),
         {{0, 10}, {1, 20}, {B1, 1}}, {{0, 10}, {1, 20}, {B1, 1}}, 0, 0, 0, 2, 0},
        {"no rename where the old morph moved", layoutOf({"A", "B"}), layoutOf({"B", "Z"}), {{0, 10}, {1, 20}},
         {{0, 20}}, 1, 1, 1, 0, 0},
        {"no rename from a morph of the other kind", layoutOf({"A", "B"}, {"P"}), layoutOf({"A", "P"}),
         {{0, 10}, {1, 20}, {B1, 1}}, {{0, 10}}, 0, 1, 2, 0, 0},
        {"repeated morphs pair up in order", layoutOf({"A", "B", "A"}), layoutOf({"A", "A", "B"}),
         {{0, 1}, {1, 2}, {2, 3}}, {{0, 1}, {1, 3}, {2, 2}}, 2, 0, 0, 0, 0},
        {"a placeholder keeps what it holds", layoutOf({"A", "", "C"}), layoutOf({"C", "", "A"}),
         {{0, 10}, {1, 7}, {2, 30}}, {{0, 30}, {1, 7}, {2, 10}}, 2, 0, 0, 0, 0},
        {"a placeholder where a morph stood starts at 0", layoutOf({"A", "B"}), layoutOf({"A", ""}),
         {{0, 10}, {1, 20}}, {{0, 10}}, 0, 0, 1, 0, 0},
    };
    // clang-format on
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        ValueRecord record;
        // Each of these gets its own index as its number, so a shift by even one position would
        // show.
        for (int i = LayoutPositions; i < ValueCount; i++)
            record.values[i] = i;  // colours and spares, which never move
        for (const auto& [at, value] : c.stored)
            record.values[at] = value;
        // The plan comes from the two layouts alone. moveLook then applies it to the numbers and
        // holds them to the new dividers: 80 under divider 10 becomes 50 under divider 5, while 40
        // stays 40 when a divider grows from 5 to 10.
        const LookPlan plan = planLookMove(c.before, c.after);
        const ValueRecord moved = moveLook(plan, c.before, c.after, record);
        ValueRecord expected;
        for (int i = LayoutPositions; i < ValueCount; i++)
            expected.values[i] = i;
        for (const auto& [at, value] : c.expected)
            expected.values[at] = value;
        // The whole record is compared, so a number left behind at its old position fails the case
        // too.
        EXPECT_EQ(moved.values, expected.values);
        EXPECT_EQ(plan.moved, c.moved);
        EXPECT_EQ(plan.newMorphs, c.newMorphs);
        EXPECT_EQ(plan.droppedMorphs, c.dropped);
        EXPECT_EQ(plan.renamed, c.renamed);
        EXPECT_EQ(plan.dividerChanges, c.dividerChanges);
    }
}

TEST(LookMove, TheSameLayoutChangesNothing)
{
    // The layout has a repeated morph, a placeholder and uneven dividers, the places where
    // matching a layout with itself could go wrong.
    const LookLayout layout = layoutOf({"A", "B", "A", ""}, {"P"}, {3, 10, 7});
    const LookPlan plan = planLookMove(layout, layout);
    EXPECT_TRUE(plan.changesNothing());
    ValueRecord record;
    // The numbers run from -50 to 295, far outside what sliders and buttons hold. With nothing to
    // change, moveLook must pass them on as they are and not pull them into range.
    for (int i = 0; i < ValueCount; i++)
        record.values[i] = i * 3 - 50;
    EXPECT_EQ(moveLook(plan, layout, layout, record).values, record.values);
}

TEST(LayoutRecord, ReadsBackWhatItWrites)
{
    // "-x" begins with the sign that marks a placeholder, yet must read back as a morph. The other
    // names have a trailing blank, an inner blank or no text.
    const LookLayout layout = layoutOf({"CheekBones ", "", "Brow Height", "-x"}, {"Nose ", "", "Jaw"}, {10, 3, 1});
    const std::string text = layoutRecordText(layout);
    // A slider line holds its position from 1, its divider and its morph, with "-" for a
    // placeholder. The first 62 bytes are the 17 of the header, lines of 25 and 14, and the 6 of
    // the next "slider".
    EXPECT_EQ(text.substr(0, 62), "QAV positions 1\r\nslider 1 10 CheekBones \r\nslider 2 3 -\r\nslider");
    EXPECT_NE(text.find("\r\nbutton 1 Nose \r\nbutton 2 -\r\nbutton 3 Jaw\r\n"), std::string::npos);
    LookLayout read;
    ASSERT_TRUE(parseLayoutRecord(text, read));
    EXPECT_TRUE(sameLayout(read, layout));
}

// A record opened and saved again in an editor reads as written: the same layout, the
// trailing blank of the last morph included.
TEST(LayoutRecord, ReadsARecordAnEditorSavedAgain)
{
    // "Jaw " is the fifth button and so the last line of the record. Without the final line end
    // its blank is the last byte of the text, where trimming would lose it.
    const LookLayout layout = layoutOf({"CheekBones "}, {"", "", "", "", "Jaw "});
    const std::string whole = layoutRecordText(layout);
    std::string withLf = whole;
    // Erasing one byte at the match removes the CR and leaves the LF, so the search can go on from
    // the same place.
    for (size_t at = withLf.find("\r\n"); at != std::string::npos; at = withLf.find("\r\n", at))
        withLf.erase(at, 1);
    const struct {
        const char* what;
        std::string text;
    } saved[] = {
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + whole},
        {"no line end after the last line", whole.substr(0, whole.size() - 2)},
        {"LF line ends", withLf},
        {"LF line ends, the last one missing", withLf.substr(0, withLf.size() - 1)},
        {"a blank line at the end", whole + "\r\n"},
        {"blank lines at the end, one with blanks", whole + "\r\n \t\r\n\n"},
        {"all of them", "\xEF\xBB\xBF" + withLf + "\n\n"},
    };
    for (const auto& [what, text] : saved) {
        LookLayout read;
        EXPECT_TRUE(parseLayoutRecord(text, read) && sameLayout(read, layout)) << what;
    }
}

// The record is strict where a look file is lenient: another version or an unknown line is
// refused, and the last button's line is required even though it is a placeholder.
TEST(LayoutRecord, RefusesATextThatIsNotARecord)
{
    // With one morph in the layout, slider 2 is a placeholder with divider 10. That gives the text
    // "slider 2 10 -", which two of the cases search for and replace.
    const std::string whole = layoutRecordText(layoutOf({"A"}));
    // clang-format off
    const std::string broken[] = {
        "",
        whole.substr(0, whole.rfind("button 5") + 7),            // the last line cut short
        whole.substr(0, whole.rfind("button 5")),                // a position missing
        "QAV positions 2" + whole.substr(15),                    // another format
        whole + "extra\r\n",                                     // a line too many
        std::string(whole).replace(whole.find("slider 2 10"), 11, "slider 3 10"),  // out of order
        std::string(whole).replace(whole.find("slider 2 10 -"), 13, "slider 2 10 "),  // no morph
    };
    // clang-format on
    for (const std::string& text : broken) {
        LookLayout read;
        // The message prints the first 80 bytes, since a whole record has a line for each of its
        // 105 positions.
        EXPECT_FALSE(parseLayoutRecord(text, read)) << text.substr(0, 80);
    }
}
