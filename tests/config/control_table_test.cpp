// The control table: its defaults, captions that always refer to the current names,
// and the control check after every conversion.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/control_table.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;

namespace {

// Starts from validConfigLines() and returns the edited lines joined with "\n". Each change pairs
// a zero-based line number with its new text. The number indexes the vector unchecked, so it must
// lie within the valid file.
std::string configWith(std::initializer_list<std::pair<size_t, std::string>> changes,
                       const std::string& namePrefix = "")
{
    std::vector<std::string> lines = validConfigLines();
    if (!namePrefix.empty()) {
        // Renames every block the file can hold, not just those within the configured amounts, so
        // a test may raise the amounts and still find prefixed captions.
        for (int k = 0; k < ButtonCount; k++)
            lines[ConfigLine::FirstButton + ConfigLine::ButtonBlock * k] =
                namePrefix + " button caption " + std::to_string(k + 1);
        for (int k = 0; k < SliderCount; k++)
            lines[ConfigLine::FirstSlider + ConfigLine::SliderBlock * k] =
                namePrefix + " slider caption " + std::to_string(k + 1);
    }
    // Applied after the prefix, so an explicit change to a caption line wins over the generated
    // caption.
    for (const auto& [index, text] : changes)
        lines[index] = text;
    return joinLines(lines, "\n");
}

// A slider's caption is its name, with a "##" tag after it where the name alone would
// share an ID with another widget of its window.
void expectCaptionsReferToNames(const ControlTable& table)
{
    // Given two char pointers, EXPECT_EQ compares addresses and not text, so a caption left
    // pointing at an earlier name's storage fails here even if the letters agree.
    for (int i = 0; i < ButtonCount; i++)
        EXPECT_EQ(table.buttonCaptions[static_cast<size_t>(i)], table.buttons[static_cast<size_t>(i)].name.c_str());
    for (int i = 0; i < SliderCount; i++) {
        const std::string& name = table.sliders[static_cast<size_t>(i)].name;
        const std::string caption = table.sliderCaptions[static_cast<size_t>(i)];
        EXPECT_EQ(caption.substr(0, name.size()), name);
        // For the name "Jaw", the captions "Jaw" and "Jaw##2" pass, while "Jaws" fails: it is
        // longer than 3 characters and has no "##" at position 3.
        EXPECT_TRUE(caption.size() == name.size() || caption.compare(name.size(), 2, "##") == 0) << caption;
    }
}

}  // namespace

TEST(ControlTable, DefaultsHoldWithoutAConfigurationFile)
{
    PluginRig rig;
    rig.frame();
    const ControlTable& table = rig.plugin->controls;
    EXPECT_EQ(table.buttonAmount, 4);
    EXPECT_EQ(table.sliderAmount, 43);
    for (int i = 0; i < ButtonCount; i++) {
        // Button tags start at 6, so index 0 holds "-##6" and index 4 "-##10"; slider tags start
        // at 1.
        EXPECT_EQ(table.buttons[static_cast<size_t>(i)].name, "-##" + std::to_string(i + 6));
        EXPECT_EQ(table.buttons[static_cast<size_t>(i)].morph, "-");
    }
    for (int i = 0; i < SliderCount; i++) {
        EXPECT_EQ(table.sliders[static_cast<size_t>(i)].name, "-##" + std::to_string(i + 1));
        EXPECT_EQ(table.sliders[static_cast<size_t>(i)].morph, "-");
        EXPECT_EQ(table.sliders[static_cast<size_t>(i)].divider, 10);
    }
    expectCaptionsReferToNames(table);
    const Lines log = rig.log();
    // rfind with position 0 matches only at the start of a line, so a code quoted further inside a
    // line does not count.
    for (const char* code : {"A002 ", "A003 ", "A004 "})
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(code, 0) == 0; }));
}

TEST(ControlTable, CaptionsFollowTheNamesAcrossConversions)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", configWith({}, "First"));
    rig.frame();
    expectCaptionsReferToNames(rig.plugin->controls);
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "First slider caption 43"), nullptr);

    // The second names are longer, so storing them can move a string's buffer, and captions must
    // then be taken anew. The raised amounts bring slider 100 and button 5 onto the panel.
    rig.writeFile("Config_QAV.txt", configWith({{ConfigLine::ButtonAmount, std::to_string(ButtonCount)},
                                                {ConfigLine::SliderAmount, std::to_string(SliderCount)}},
                                               "A much longer second"));
    // The keyword only asks for the start-up work; the next frame reads the new file, so the
    // checks must follow that frame.
    rig.type("initial");
    rig.frame();
    expectCaptionsReferToNames(rig.plugin->controls);
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "A much longer second slider caption 100"), nullptr);
    EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, "First slider caption 1"), nullptr);
    rig.mark();
    rig.press("A much longer second button caption 5");
    // The prefix changes captions only, so the renamed fifth button still sends the morph from its
    // unchanged morph line.
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph MorphB5 1"});
}

TEST(ControlTable, CheckReportsNoControlsAndAmountsAboveTheirRange)
{
    // clang-format off
    const struct {
        const char* name;
        std::vector<std::pair<size_t, std::string>> lines;
        Lines reports;
    } cases[] = {
        {"valid file", {}, {}},
        {"all switches off, no controls", {{2, "0"}, {3, "100000"}, {6, "0"}, {24, "0"}},
         {"A002 no controls are defined!"}},
        {"all switches off, one slider", {{2, "0"}, {3, "100000"}, {6, "0"}, {24, "1"}}, {}},
        {"all switches off, one button", {{2, "0"}, {3, "100000"}, {6, "1"}, {24, "0"}}, {}},
        {"only the companions", {{3, "100000"}, {6, "0"}, {24, "0"}}, {}},
        {"six buttons", {{6, "6"}}, {"A003 number of buttons too high!"}},
        {"101 sliders", {{24, "101"}}, {"A004 number of slider too high!"}},
        {"100 sliders", {{24, "100"}}, {}},
        {"both too high", {{6, "9"}, {24, "300"}}, {"A003 number of buttons too high!", "A004 number of slider too high!"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig rig;
        std::vector<std::string> lines = validConfigLines();
        for (const auto& [index, text] : c.lines)
            lines[index] = text;
        rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
        rig.frame();
        const Lines log = rig.log();
        // The reports stand between the name banner and the pick line.
        const auto pick = std::find(log.begin(), log.end(), "PickPlayer") - 1;
        // Skips five entries, counted from the first line that is a lone space. As pick stands one
        // entry before "PickPlayer", an empty range means that nothing was reported.
        const auto banner = std::find(log.begin(), log.end(), " ") + 5;
        // Building a vector from iterators in the wrong order is undefined, so the test stops here
        // first.
        ASSERT_LE(banner, pick);
        EXPECT_EQ(Lines(banner, pick), c.reports);
        // These reports do not abort a conversion: 101 sliders give A004 and the success line too.
        EXPECT_TRUE(std::find(log.begin(), log.end(), "Config conversion successfully") != log.end());
        EXPECT_TRUE(rig.plugin->panel.switches.showInput) << "the input line does not count as a control";
    }
}
