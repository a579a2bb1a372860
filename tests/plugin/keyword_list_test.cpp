// The keywords' list that the guides are printed from: every entry is a keyword the input
// line acts on, once, with what it does.
#include <gtest/gtest.h>

#include <set>

#include "config/color_row_table.h"
#include "plugin/keyword_list.h"
#include "plugin_rig.h"

using namespace qav;

TEST(KeywordList, EveryListedKeywordActsAndIsDescribedOnce)
{
    const std::vector<KeywordEntry> list = listKeywords();
    std::set<std::string> seen;
    for (const KeywordEntry& entry : list) {
        EXPECT_TRUE(seen.insert(entry.keyword).second) << entry.keyword << " is listed twice";
        EXPECT_FALSE(entry.whatItDoes.empty()) << entry.keyword;
        PluginRig rig;
        rig.frame();
        rig.mark();
        rig.type(entry.keyword);
        EXPECT_TRUE(rig.newConsole().empty()) << entry.keyword << " went to the console: it is no keyword";
    }
    // The colour rows' keywords follow the table's own, each row's hiding one first.
    const size_t colorRowKeywords = 2 * static_cast<size_t>(ColorRowCount);
    ASSERT_GE(list.size(), colorRowKeywords);
    const KeywordEntry& firstRowHides = list[list.size() - colorRowKeywords];
    EXPECT_EQ(firstRowHides.keyword, "SkintoneOff");
    EXPECT_EQ(firstRowHides.whatItDoes, "hides the colour row \"Skin tone\"");
}
