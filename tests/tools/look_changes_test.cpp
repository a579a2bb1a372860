// What `check --against` tells an author about players' stored looks.
#include <gtest/gtest.h>

#include <sstream>

#include "migrate/look_changes.h"

using namespace qav;
using namespace qav_config;

namespace {
// Names the first sliders in the order given; only the last named one gets lastDivider. The list
// must hold at least one name, since size() - 1 would wrap around on an empty one.
LookLayout sliders(const std::vector<std::string>& morphs, int lastDivider = 10)
{
    LookLayout layout;
    // Sliders without a name get the same divider in both layouts of a comparison, so they add no
    // divider change to the report.
    layout.dividers.fill(10);
    for (size_t i = 0; i < morphs.size(); i++)
        layout.morphs[i] = morphs[i];
    layout.dividers[morphs.size() - 1] = lastDivider;
    return layout;
}

std::string changes(const LookLayout& before, const LookLayout& after, bool* warned = nullptr)
{
    std::ostringstream out;
    const bool warning = printLookChanges(before, after, out);
    if (warned != nullptr)
        *warned = warning;
    return out.str();
}
}  // namespace

TEST(LookChanges, ASwapListsBothMovesWithoutAWarning)
{
    // Starts as the opposite of the expected result, so the check fails if the flag is not
    // written.
    bool warned = true;
    EXPECT_EQ(changes(sliders({"CheekBones ", "BrowHeight "}), sliders({"BrowHeight ", "CheekBones "}), &warned),
              "Stored looks: 2 moved, 0 new, 0 dropped, 0 renamed in place, 0 divider changes\n"
              "  moves: \"BrowHeight \" from slider 2 to slider 1\n"
              "  moves: \"CheekBones \" from slider 1 to slider 2\n");
    EXPECT_FALSE(warned);
    EXPECT_EQ(changes(sliders({"A"}), sliders({"A"}), &warned),
              "Stored looks: nothing moves; every number stays where it is.\n");
}

// A raised divider holds the position within the old top, as the move does: the old slider
// never sent more.
TEST(LookChanges, ARaisedDividerTellsTheOldTop)
{
    const LookLayout before = sliders({"A"}, 3);
    const LookLayout after = sliders({"A"}, 8);
    EXPECT_EQ(changes(before, after),
              "Stored looks: 0 moved, 0 new, 0 dropped, 0 renamed in place, 1 divider changes\n"
              "  divider: \"A\" at slider 1 from 3 to 8, its position held within 0 to 30, the lower of both tops\n");
    ValueRecord stored;
    stored.values[0] = 75;  // beyond the old top, from a hand-edited file
    // 75 would fit under the new top of 80 (divider 8), so a result of 30 shows that the old top
    // (divider 3) limits it.
    EXPECT_EQ(moveLook(planLookMove(before, after), before, after, stored).values[0], 30);
}

// "A" is found again by name at slider 2. That leaves "B" no slider and "X" no predecessor, while
// "C" and "Cee", both unmatched at slider 3, pair up by position.
TEST(LookChanges, ADroppedMorphAndARenameByPositionWarn)
{
    bool warned = false;
    const std::string told = changes(sliders({"A", "B", "C"}), sliders({"X", "A", "Cee"}, 5), &warned);
    EXPECT_TRUE(warned);
    // Each text is searched for on its own, so neither the order of the lines nor the line of
    // counts is checked here.
    for (const char* line : {
             "  moves: \"A\" from slider 1 to slider 2\n",
             "  new: \"X\" at slider 1, starts at 0\n",
             "  renamed, keeps its numbers: slider 3 \"C\" is now \"Cee\"\n",
             "  divider: \"Cee\" at slider 3 from 10 to 5, its position held within 0 to 50, the lower of both tops\n",
             "  dropped: \"B\" from slider 2\n",
             "warning: slider 3 pairs \"Cee\" with \"C\" by its position",
         })
        EXPECT_NE(told.find(line), std::string::npos) << line << "\nin:\n" << told;
    const std::string dropped = "warning: \"B\" (slider 2) is dropped: its numbers leave every stored look; "
                                "Kept_QAV.txt keeps them, and they return when a later configuration holds the "
                                "morph again\n";
    EXPECT_NE(told.find(dropped), std::string::npos) << told;
}
