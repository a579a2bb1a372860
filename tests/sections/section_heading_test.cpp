// The three sections that head their rows by count: the colour rows, the quick-morph
// buttons and the slider morphs. No heading at 0, the singular at 1, the plural above,
// counted as the section draws its rows (an amount above the tables draws them all).
#include <gtest/gtest.h>

#include <algorithm>

#include "config/color_row_table.h"
#include "plugin_rig.h"

using namespace qav;

namespace {

struct HeadedSection {
    const char* name;
    const char* singular;
    const char* plural;
    void (*show)(Plugin& plugin, int count);
    std::vector<int> counts;  // what the section is given
    int most;                 // how many rows it can draw
};

// The colour rows are counted from the last: a count of 1 shows the eye row alone.
void showLastColorRows(Plugin& plugin, int count)
{
    for (int i = 0; i < ColorRowCount; i++)
        plugin.panel.switches.showColorRow[i] = i >= ColorRowCount - count;
}

// clang-format off
const HeadedSection Sections[] = {
    {"colour rows", "Color command:", "Color commands:", showLastColorRows, {0, 1, 2, ColorRowCount}, ColorRowCount},
    {"quick morphs", "Quick morph command:", "Quick morph commands:",
     [](Plugin& plugin, int count) { plugin.controls.buttonAmount = count; }, {-1, 0, 1, 2, 5, 7}, 5},
    {"slider morphs", "Slider morph command:", "Slider morph commands:",
     [](Plugin& plugin, int count) { plugin.controls.sliderAmount = count; }, {-1, 0, 1, 2, 100, 150}, 100},
};
// clang-format on

}  // namespace

TEST(SectionHeading, SingularOrPluralByCountAndAbsentAtZero)
{
    for (const HeadedSection& section : Sections) {
        for (int count : section.counts) {
            SCOPED_TRACE(std::string(section.name) + " " + std::to_string(count));
            PluginRig rig;
            rig.frame();
            section.show(*rig.plugin, count);
            rig.frame();
            const int drawn = std::clamp(count, 0, section.most);
            const std::vector<std::string> texts = rig.frameTexts();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), section.singular), drawn == 1 ? 1 : 0);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), section.plural), drawn > 1 ? 1 : 0);
        }
    }
}
