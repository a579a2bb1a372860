/*
 * Drives the panel's input box frame by frame and checks where typed text ends up. A whole, exact
 * keyword changes the panel's state; other text goes to the game's console and the log. While an
 * amount editor is open the box takes numbers instead, until "x" brings the normal box back. The
 * box is drawn after most sections, so a keyword typed in one frame shows above it in the next.
 * The tests mark the log and console, type, and then read what was added since.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "language/label_table.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;

// Finds the box in the last drawn frame, or gives nullptr when it is hidden. The pointer leads
// into the host's widget list, so ask again after each frame. Tests that use the result directly
// count on the box being shown.
static const Widget* inputBox(const PluginRig& rig)
{
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind == WidgetKind::InputText)
            return &widget;
    return nullptr;
}

TEST(InputLine, MinilogSectionLayout)
{
    PluginRig rig;
    rig.frame(2);
    const std::vector<Widget>& widgets = rig.host.frameWidgets;
    const auto title = std::find_if(widgets.begin(), widgets.end(), [](const Widget& widget) {
        return widget.kind == WidgetKind::Text && widget.label == "Minilog:";
    });
    // Guards the indexing below: the title and the four widgets after it must exist. If the title
    // is missing, the distance is 0 and the test stops here.
    ASSERT_GE(widgets.end() - title, 5);
    EXPECT_EQ((title - 1)->kind, WidgetKind::NextSplitA);
    EXPECT_EQ(title[1].kind, WidgetKind::BeginSplitB);
    EXPECT_FLOAT_EQ(title[1].fraction, 0.8f);
    EXPECT_FLOAT_EQ(title[1].minimumFraction, 0.3f);
    EXPECT_EQ(title[2].kind, WidgetKind::ShowLog);
    // The log shown must be the one the plugin writes to, not just some log.
    EXPECT_EQ(title[2].log, rig.plugin->log.handle);
    EXPECT_EQ(title[3].kind, WidgetKind::InputText);
    EXPECT_EQ(title[3].label, "Input");
    EXPECT_TRUE(title[3].flag);
    EXPECT_EQ(title[4].kind, WidgetKind::NextSplitB);
}

// Keywords are whole, exact and case-sensitive; anything else runs as typed.
TEST(InputLine, OtherTextRunsAsAConsoleCommandAndIsLoggedOnce)
{
    PluginRig rig;
    rig.frame();
    for (const char* text :
         {"Initial", " initial", "initial ", "INITIAL", "", "player.additem f 1", "closein", "configLength2"}) {
        rig.mark();
        rig.type(text);
        // Holds for the empty text too: it gives one empty console line and one empty log line.
        EXPECT_EQ(rig.newConsole(), std::vector<std::string>{text});
        EXPECT_EQ(rig.newLog(), std::vector<std::string>{text});
        EXPECT_TRUE(rig.plugin->panel.configConverted) << '"' << text << "\" is no keyword";
        // The keyword closeIn would have cleared this switch; closein must not.
        EXPECT_TRUE(rig.plugin->panel.switches.showInput);
    }
    rig.mark();
    // A frame with nothing typed must not run the last text again.
    rig.frame();
    EXPECT_TRUE(rig.newLog().empty());
}

TEST(InputLine, VisibilityKeywordsSetTheirSwitchQuietly)
{
    // A switch of the panel: the companion selection, or colour row `colorRow`.
    struct SwitchCase {
        const char* keyword;
        int colorRow;  // -1: the companion selection
        bool value;
    };
    const SwitchCase cases[] = {
        {"companionOff", -1, false}, {"companionOn", -1, true}, {"SkintoneOff", 0, false},  {"SkintoneOn", 0, true},
        {"HaircolorOff", 1, false},  {"HaircolorOn", 1, true},  {"BrowcolorOff", 2, false}, {"BrowcolorOn", 2, true},
        {"BeardcolorOff", 3, false}, {"BeardcolorOn", 3, true}, {"EyecolorOff", 4, false},  {"EyecolorOn", 4, true},
    };
    // One rig serves all cases. Each Off comes before its On, so an On case has a real change to
    // make, and the loop ends with the rows visible, as the checks at the end need.
    PluginRig rig;
    rig.frame();
    for (const SwitchCase& c : cases) {
        rig.mark();
        rig.type(c.keyword);
        const PanelSwitches& switches = rig.plugin->panel.switches;
        EXPECT_EQ(c.colorRow < 0 ? switches.showCompanions : switches.showColorRow[c.colorRow], c.value) << c.keyword;
        EXPECT_TRUE(rig.newLog().empty()) << c.keyword;
        EXPECT_TRUE(rig.newConsole().empty()) << c.keyword;
    }
    // Near misses are console commands: the keywords are compared whole and with case.
    for (const char* typed : {"skintoneOff", "SkintoneOff ", "Skintone", "SkintoneOnn", "EyecolorOF"}) {
        rig.mark();
        rig.type(typed);
        EXPECT_EQ(rig.newConsole(), std::vector<std::string>{typed}) << typed;
    }

    // Sections above the box follow from the next frame on.
    rig.type("SkintoneOff");
    // The row is still there because it was drawn before the box took the text in this same frame.
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "Skin tone"), nullptr);
    rig.frame();
    EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, "Skin tone"), nullptr);
    rig.type("companionOff");
    rig.frame();
    EXPECT_EQ(rig.findWidget(WidgetKind::Text, "Select a specific companion:"), nullptr);
}

TEST(InputLine, CloseInHidesTheBoxFromTheNextFrame)
{
    PluginRig rig;
    rig.type("closeIn");
    EXPECT_NE(inputBox(rig), nullptr);
    // The switch is already off although this frame still drew the box.
    EXPECT_FALSE(rig.plugin->panel.switches.showInput);
    rig.frame(3);
    EXPECT_EQ(inputBox(rig), nullptr);
    EXPECT_NE(rig.findWidget(WidgetKind::ShowLog, ""), nullptr) << "the minilog stays";
}

TEST(AmountEditors, ButtonAmountStoresRefusesAndReturns)
{
    PluginRig rig;
    // Opens the editor: from the next frame the box has the keyword as its label and reads
    // amounts.
    rig.type("buttonAmount");
    rig.frame();
    EXPECT_EQ(inputBox(rig)->label, "buttonAmount");

    rig.mark();
    rig.type("3");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 3);
    rig.frame();
    EXPECT_EQ(inputBox(rig)->label, "buttonAmount") << "the editor stays after a number";
    // The numbering goes on after the colour rows, which use 1 to 5, so three morph buttons are 6,
    // 7 and 8.
    const std::vector<std::string> threeButtons = {"-##6", "-##7", "-##8"};
    bool quickMorphRowOfThree = false;
    for (const Widget& widget : rig.host.frameWidgets)
        quickMorphRowOfThree = quickMorphRowOfThree || widget.labels == threeButtons;
    EXPECT_TRUE(quickMorphRowOfThree);

    // The limit is 5, so 6 is refused with a message and the 3 stays.
    rig.type("6");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 3);
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Number to high!"});

    // Text that is no number, a negative number or one outside 32 bits leaves the amount quietly.
    for (const char* text : {"abc", "-1", "99999999999", "", " "}) {
        rig.type(text);
        EXPECT_EQ(rig.plugin->controls.buttonAmount, 3) << '"' << text << '"';
    }
    rig.type("5");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 5);
    // Zero is a valid amount, unlike the texts above that are no number.
    rig.type("0");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 0);
    // Covers the quiet refusals and both accepted numbers, since newLog was last read after the 6.
    EXPECT_TRUE(rig.newLog().empty());
    EXPECT_TRUE(rig.newConsole().empty()) << "nothing typed into an editor is run";

    rig.type("x");
    EXPECT_EQ(rig.plugin->controls.buttonAmount, 0);
    rig.frame();
    EXPECT_EQ(inputBox(rig)->label, "Input");
    EXPECT_EQ(inputBox(rig)->text, "x") << "the box keeps the text";
}

TEST(AmountEditors, SliderAmountReadsTheLeadingNumber)
{
    PluginRig rig;
    // Only the caption is replaced; the keyword that opens the editor is not taken from it.
    rig.plugin->labels.entries[LabelSliderAmountEditor] = "Regler";
    rig.frame();
    rig.type("sliderAmount");
    rig.frame();
    EXPECT_EQ(inputBox(rig)->label, "Regler") << "a replaced caption, the keyword unchanged";
    rig.mark();
    // 100 is the highest amount accepted; 101 below leaves it in place.
    rig.type("100");
    EXPECT_EQ(rig.plugin->controls.sliderAmount, 100);
    rig.type("101");
    EXPECT_EQ(rig.plugin->controls.sliderAmount, 100);
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Number to high!"});
    rig.type("3 word");
    EXPECT_EQ(rig.plugin->controls.sliderAmount, 3);
    // A leading space and a plus sign are accepted before the number.
    rig.type(" +7");
    EXPECT_EQ(rig.plugin->controls.sliderAmount, 7);
    rig.frame();
    int sliders = 0;
    // rfind with position 0 tests for a prefix; each matching slider adds 1.
    for (const Widget& widget : rig.host.frameWidgets)
        sliders += widget.kind == WidgetKind::IntSlider && widget.label.rfind("-##", 0) == 0;
    EXPECT_EQ(sliders, 7);
}

// A keyword only asks: the start-up sequence runs again in the next frame.
TEST(InputLine, InitialRerunsTheStartupInTheNextFrame)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.writeFile("Save_QAV.txt", valueFileText(uniformValues(1)));
    rig.frame();
    // Leaves out the first two log lines, which a rerun does not write again.
    const std::vector<std::string> firstFrame(rig.log().begin() + 2, rig.log().end());
    // Selects another actor, so that the return to the player, 0, can be seen after the rerun.
    rig.press("Lin");
    rig.mark();
    rig.type("initial");
    EXPECT_TRUE(rig.newLog().empty());
    EXPECT_EQ(rig.plugin->values.selectedActor, 23);
    rig.frame();
    EXPECT_EQ(rig.newLog(), firstFrame) << "header, configuration, banner, pick and values again";
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickPlayer"});
    EXPECT_EQ(rig.plugin->values.selectedActor, 0);
    EXPECT_EQ(rig.plugin->values.currentValues.values[0], 1);
    // The request is used up by one rerun; the following frame is quiet.
    rig.frame();
    EXPECT_TRUE(rig.newLog().empty());
}
