// The numbers of dropped morphs: kept by file, kind, text and occurrence, and given back
// where the morph returns.
#include <gtest/gtest.h>

#include <vector>

#include "storage/kept_numbers.h"
#include "value_helpers.h"

using namespace qav;

namespace {
// A number the player sets under one of the layouts, after the move into it.
struct Change {
    // Index into the list of layouts. The number is set after the move into that layout, so 0 has
    // no effect: no move leads into the first one.
    size_t layout;
    int position;
    int32_t number;
};

// Moves one file through the layouts in turn, with one store of kept numbers. Counts the
// numbers that returned, and the kept ones forgotten without returning.
ValueRecord throughLayouts(const std::vector<LookLayout>& layouts, const std::vector<Change>& changes,
                           ValueRecord record, KeptNumbers& kept, int& returned, int& givenUp)
{
    returned = 0;
    givenUp = 0;
    // Starts at 1 because each step is a move from the layout before to this one.
    for (size_t i = 1; i < layouts.size(); i++) {
        const LookPlan plan = planLookMove(layouts[i - 1], layouts[i]);
        ValueRecord moved;
        const int back = moveWithKeptNumbers(plan, layouts[i - 1], layouts[i], "Save_QAV.txt", record, moved, kept);
        returned += back;
        // forgetHeldMorphs counts the kept numbers it drops because the new layout holds their
        // morph. Those that returned are among them, so the difference is what was given up: 1
        // dropped and 0 returned gives 1.
        givenUp += forgetHeldMorphs(kept, layouts[i]) - back;
        record = moved;
        // Applied after the move, so the next move meets these numbers as ones set under this
        // layout.
        for (const Change& change : changes)
            if (change.layout == i)
                record.values[static_cast<size_t>(change.position)] = change.number;
    }
    return record;
}

// One row of the table below. The last two members have defaults, so rows without player changes
// or given-up numbers can leave them out.
struct RoundTrip {
    const char* what;
    std::vector<LookLayout> layouts;
    std::vector<std::pair<int, int>> stored;  // position, number in the first layout
    std::vector<std::pair<int, int>> expected;
    int returned;
    size_t keptAfter;
    std::vector<Change> changes = {};
    int givenUp = 0;
};
}  // namespace

// A number other than 0 is kept when its morph drops out and comes back when a later layout has
// the morph again. If the position then carries a newer number, that one stands: in the row with
// the change, C is set to 30, is renamed to A and keeps 30, while the 10 kept for A is given up.
TEST(KeptNumbers, ADroppedMorphsNumberReturnsWithTheMorph)
{
    // Buttons follow the sliders in the record, so this is the position of the first button.
    const int B1 = SliderCount;
    // clang-format off
    const RoundTrip cases[] = {
        {"dropped and put back", {layoutOf({"A", "B"}), layoutOf({"A", ""}), layoutOf({"A", "B"})},
         {{0, 10}, {1, 20}}, {{0, 10}, {1, 20}}, 1, 0},
        {"put back elsewhere", {layoutOf({"A", "B"}), layoutOf({"A"}), layoutOf({"B", "C", "A"})},
         {{0, 10}, {1, 20}}, {{0, 20}, {2, 10}}, 1, 0},
        {"the second occurrence", {layoutOf({"A", "A"}), layoutOf({"", "A"}), layoutOf({"A", "A"})},
         {{0, 10}, {1, 20}}, {{0, 10}, {1, 20}}, 1, 0},
        {"a zero is not kept", {layoutOf({"A", "B"}), layoutOf({"A"}), layoutOf({"A", "B"})},
         {{0, 10}}, {{0, 10}}, 0, 0},
        {"still lacking after A, B, C", {layoutOf({"A", "B"}), layoutOf({"A"}), layoutOf({"A", "", "C"})},
         {{1, 20}}, {}, 0, 1},
        {"kept across a change of kind", {layoutOf({"A"}, {"P"}), layoutOf({"A", "P"}), layoutOf({"A"}, {"P"})},
         {{0, 10}, {B1, 1}}, {{0, 10}, {B1, 1}}, 1, 0},
        {"held within the new top", {layoutOf({"A", "B"}), layoutOf({"A"}), layoutOf({"A", "B"}, {}, {10, 5})},
         {{0, 10}, {1, 80}}, {{0, 10}, {1, 50}}, 1, 0},
        {"a rename that carries a 0 over: the kept number returns",
         {layoutOf({"A", "B"}), layoutOf({"B", "C"}), layoutOf({"B", "A"})},
         {{0, 10}, {1, 20}}, {{0, 20}, {1, 10}}, 1, 0},
        {"a placeholder, then a rename at 0 in its place", {layoutOf({"A", "B"}), layoutOf({"A", ""}),
         layoutOf({"A", "C"}), layoutOf({"A", "B"}, {}, {10, 5})},
         {{0, 10}, {1, 80}}, {{0, 10}, {1, 50}}, 1, 0},
        {"a rename that carries a newer number: it stands, the kept one is given up",
         {layoutOf({"A", "B"}), layoutOf({"B", "C"}), layoutOf({"B", "A"})},
         {{0, 10}, {1, 20}}, {{0, 20}, {1, 30}}, 0, 0, {{1, 1, 30}}, 1},
        {"a button renamed at 0", {layoutOf({}, {"P", "Q"}), layoutOf({}, {"Q", "R"}), layoutOf({}, {"Q", "P"})},
         {{B1, 1}, {B1 + 1, 1}}, {{B1, 1}, {B1 + 1, 1}}, 1, 0},
    };
    // clang-format on
    for (const RoundTrip& trip : cases) {
        SCOPED_TRACE(trip.what);
        ValueRecord record;
        for (const auto& [at, number] : trip.stored)
            record.values[static_cast<size_t>(at)] = number;
        // A new store for each row, so numbers kept in one case cannot return in another.
        KeptNumbers kept;
        int returned = 0;
        int givenUp = 0;
        const ValueRecord moved = throughLayouts(trip.layouts, trip.changes, record, kept, returned, givenUp);
        ValueRecord expected;
        for (const auto& [at, number] : trip.expected)
            expected.values[static_cast<size_t>(at)] = number;
        EXPECT_EQ(moved.values, expected.values);
        EXPECT_EQ(returned, trip.returned);
        EXPECT_EQ(kept.entries.size(), trip.keptAfter);
        EXPECT_EQ(givenUp, trip.givenUp);
    }
}

// Each line holds file, kind, occurrence, number and text in that order. The text comes last and
// runs to the end of the line, so the blank at the end of "JawDepth " belongs to it and must
// survive writing and reading.
TEST(KeptNumbers, TheFileReadsAsTheRecordDoesAndRefusesWhatIsNotAList)
{
    KeptNumbers kept;
    keepNumber(kept, "Save_QAV.txt", MorphKind::Slider, "JawDepth ", 1, 80);
    keepNumber(kept, "uSave2_QAV.txt", MorphKind::Button, "Wide ", 2, -1);
    const std::string text = keptNumbersText(kept);
    EXPECT_EQ(text, "QAV kept numbers 1\r\nSave_QAV.txt slider 1 80 JawDepth \r\nuSave2_QAV.txt button 2 -1 Wide \r\n");
    // The same list with plain LF line ends, made by removing each CR.
    std::string lf = text;
    for (size_t at = lf.find('\r'); at != std::string::npos; at = lf.find('\r'))
        lf.erase(at, 1);
    // A byte order mark, LF line ends, empty lines at the end and a missing last line end are all
    // accepted. Writing the list again gives the same text each time.
    for (const std::string& same :
         {text, "\xEF\xBB\xBF" + text, lf, text + "\r\n\r\n", text.substr(0, text.size() - 2)}) {
        KeptNumbers read;
        ASSERT_TRUE(parseKeptNumbers(same, read)) << same;
        EXPECT_EQ(keptNumbersText(read), text);
    }
    // Refused are an empty text, another number in the heading, an unknown kind, occurrence 0,
    // number 0, an entry without text, and an empty line with an entry after it. Empty lines are
    // thus accepted only at the end.
    for (const char* bad :
         {"", "QAV kept numbers 2\r\n", "QAV kept numbers 1\r\nSave_QAV.txt knob 1 80 Jaw\r\n",
          "QAV kept numbers 1\r\nSave_QAV.txt slider 0 80 Jaw\r\n",
          "QAV kept numbers 1\r\nSave_QAV.txt slider 1 0 Jaw\r\n", "QAV kept numbers 1\r\nSave_QAV.txt slider 1 80\r\n",
          "QAV kept numbers 1\r\n\r\nSave_QAV.txt slider 1 8 J\r\n"}) {
        KeptNumbers read;
        EXPECT_FALSE(parseKeptNumbers(bad, read)) << bad;
    }
    // Keeping 0 clears the entry's number, and 0 is also what reading it back gives. The entry of
    // the other file stays as it was.
    keepNumber(kept, "Save_QAV.txt", MorphKind::Slider, "JawDepth ", 1, 0);
    EXPECT_EQ(keptNumber(kept, "Save_QAV.txt", MorphKind::Slider, "JawDepth ", 1), 0);
    EXPECT_EQ(keptNumber(kept, "uSave2_QAV.txt", MorphKind::Button, "Wide ", 2), -1);
}
