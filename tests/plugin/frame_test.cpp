#include <gtest/gtest.h>

#include <algorithm>
#include <new>

#include "language/label_table.h"
#include "plugin/version.h"
#include "plugin_rig.h"
#include "sections/color_rows.h"
#include "sections/controls.h"
#include "sections/minilog_input.h"
#include "sections/presets.h"
#include "sections/quick_morphs.h"
#include "sections/slider_morphs.h"

using namespace qav;
using namespace qav_sim;

// The whole log of a start without files, compared line by line, so an added, missing or moved
// line fails. The language is tried before the configuration, and the player's values come last,
// after the PickPlayer command. The version comes from the plugin's own constant, so a new version
// needs no edit here.
static const std::vector<std::string> FirstFrameWithoutFiles = {
    "E019 Reading from language fails!",
    "E002 Storage not created!",
    "<================================>",
    VersionLine,
    "E018 Reading from Config fails!",
    "E002 Storage not created!",
    "C000 Config conversion aborted: ",
    "error in line 0",
    "C100 Config conversion faulty",
    " ",
    "---------------------------",
    "no name given",
    "---------------------------",
    " ",
    "Command executed:",
    "PickPlayer",
    "E001 Storage not found!",
};

TEST(Frame, FirstFrameWithoutAnyFileLogsTheStartupInOrder)
{
    PluginRig rig;
    rig.frame();
    EXPECT_EQ(rig.log(), FirstFrameWithoutFiles);
    EXPECT_EQ(rig.host.consoleLines, std::vector<std::string>{"PickPlayer"});
    // The log accumulates over frames, so an unchanged size shows that three more frames appended
    // nothing.
    rig.frame(3);
    EXPECT_EQ(rig.log().size(), FirstFrameWithoutFiles.size()) << "start-up work runs once";
}

TEST(Frame, DrawsTheSectionsInLayoutOrder)
{
    PluginRig rig;
    rig.frame(2);
    std::vector<WidgetKind> layout;
    // The range check relies on the six split kinds standing together in WidgetKind, from
    // BeginSplitA to EndSplitB; a kind declared between them would be collected too.
    for (const Widget& widget : rig.host.frameWidgets)
        if (widget.kind >= WidgetKind::BeginSplitA && widget.kind <= WidgetKind::EndSplitB)
            layout.push_back(widget.kind);
    // Split B opens after NextSplitA and closes before EndSplitA, so it lies wholly inside the
    // second part of split A.
    const std::vector<WidgetKind> expected = {WidgetKind::BeginSplitA, WidgetKind::NextSplitA, WidgetKind::BeginSplitB,
                                              WidgetKind::NextSplitB,  WidgetKind::EndSplitB,  WidgetKind::EndSplitA};
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(rig.host.frameWidgets.back().kind, WidgetKind::EndSplitA);

    const std::vector<std::string> texts = rig.frameTexts();
    // Without a language file the built-in texts appear. They are matched exactly, spelling and
    // trailing spaces included.
    const std::vector<std::string> headings = {"Controlls:",
                                               "Select a specific companion:",
                                               "Color commands:",
                                               "Quick morph commands:",
                                               "Slider morph commands:",
                                               "Minilog:",
                                               "Presets:",
                                               "Selected:      ",
                                               "Loaded Preset: "};
    // Each search starts where the last heading was found, which enforces the order while allowing
    // other texts in between. After a missing heading the position stays at the end, so the later
    // ones are reported as well.
    auto position = texts.begin();
    for (const std::string& heading : headings) {
        position = std::find(position, texts.end(), heading);
        EXPECT_NE(position, texts.end()) << heading << " missing or out of order";
    }

    const Widget& splitA = *std::find_if(rig.host.frameWidgets.begin(), rig.host.frameWidgets.end(),
                                         [](const Widget& w) { return w.kind == WidgetKind::BeginSplitA; });
    EXPECT_FLOAT_EQ(splitA.fraction, 0.6f);
    EXPECT_FLOAT_EQ(splitA.minimumFraction, 0.3f);
}

// A section returns the widget the user acted on, counted from 0 over its widgets that
// take input, in drawing order. Hidden rows are not counted, and a hidden section or
// widget returns NothingPressed.
TEST(Sections, ReturnTheWidgetTheUserActedOn)
{
    using SectionDrawer = int32_t (*)(const SectionView&);
    const auto action = [](UserAction::Kind kind, const char* label, int32_t value = 0, const char* text = "") {
        UserAction made;
        made.kind = kind;
        made.label = label;
        made.value = value;
        made.text = text;
        return made;
    };
    const UserAction none;
    const auto press = [&](const char* label) { return action(UserAction::Press, label); };
    const auto slide = [&](const char* label, int32_t value) { return action(UserAction::Slide, label, value); };
    const UserAction typed = action(UserAction::Type, "Input", 0, "x");
    const struct {
        SectionDrawer section;
        const char* keyword;  // typed in the frame before, or nothing
        UserAction action;
        int32_t pressed;
    } cases[] = {
        {drawControlsRow, nullptr, press("Reset all morphs"), 3},
        {drawControlsRow, "companionOff", press("Reset all morphs"), 2},
        {drawControlsRow, nullptr, none, NothingPressed},
        {drawCompanionRows, nullptr, press("Simeon"), 12},
        {drawCompanionRows, nullptr, press("Andreja"), 13},
        {drawCompanionRows, nullptr, press("Sophia"), 26},
        {drawCompanionRows, "companionOff", press("Barrett"), NothingPressed},
        {drawColorSection, nullptr, press("+##1"), 1},
        {drawColorSection, nullptr, press("-##2"), 3},
        {drawColorSection, nullptr, slide("Eye color", 5), 14},
        {drawColorSection, "SkintoneOff", press("-##2"), 0},
        {drawQuickMorphSection, nullptr, press("-##8"), 2},
        {drawSliderSection, nullptr, slide("-##3##slider 3", 40), 2},
        {drawSliderSection, nullptr, slide("-##43", 90), 42},
        {drawMinilogSection, nullptr, typed, 0},
        {drawMinilogSection, "closeIn", typed, NothingPressed},
        {drawPresetsSection, nullptr, press("Safe 2"), 1},
        {drawPresetsSection, nullptr, press("Load 3"), 5},
        {drawPresetsSection, nullptr, none, NothingPressed},
    };
    for (const auto& c : cases) {
        PluginRig rig;
        rig.frame();
        if (c.keyword != nullptr)
            rig.type(c.keyword);
        const std::string what = c.action.label + (c.keyword != nullptr ? std::string(" after ") + c.keyword : "");
        EXPECT_EQ(rig.drawSection(c.section, c.action), c.pressed) << what;
        EXPECT_EQ(rig.host.actionLanded, c.pressed != NothingPressed) << what;
    }
}

// The host's text slot formats like printf: a '%' in a heading or a name from the
// files must reach the screen as written, not read an argument that is not there.
TEST(Frame, TextsWithPercentSignsShowAsWritten)
{
    PluginRig rig;
    std::vector<std::string> language(DefaultLabelTexts.begin(), DefaultLabelTexts.end());
    language[LabelControls] = "Controls %s%s%s%s";
    language[LabelPresets] = "Presets (100%)";
    language[LabelPlayer] = "%n%p%x";
    rig.writeFile("language.txt", joinLines(language, "\n"));
    rig.frame();
    const std::vector<std::string> texts = rig.frameTexts();
    for (const char* shown : {"Controls %s%s%s%s", "Presets (100%)", "%n%p%x"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
}

// The flag scrolls the host's view to its end: only for lines appended since it last
// scrolled, so that a player who scrolled back can read on.
TEST(Frame, MinilogScrollsToTheEndOnlyForLinesNotShownYet)
{
    PluginRig rig;
    // Reads the flag from the latest frame's log widget, so each check speaks for the last frame
    // drawn, including the one that press() draws.
    const auto scrolls = [&rig] { return rig.findWidget(WidgetKind::ShowLog, "")->flag; };
    rig.frame();
    EXPECT_FALSE(scrolls()) << "never in the first frame";
    rig.frame();
    EXPECT_TRUE(scrolls()) << "the second frame scrolls to the start-up's last lines";
    rig.frame(3);
    EXPECT_FALSE(scrolls());
    rig.hotkey(5);  // "this combo is not provided!" between two frames
    rig.frame();
    EXPECT_TRUE(scrolls());
    rig.frame();
    EXPECT_FALSE(scrolls());
    rig.press("Pause game");  // logs above the minilog, in the frame itself
    EXPECT_TRUE(scrolls());
    rig.press("Safe 1");  // logs below the minilog: shown from the next frame on
    EXPECT_FALSE(scrolls());
    rig.frame();
    EXPECT_TRUE(scrolls());
    rig.frame();
    EXPECT_FALSE(scrolls());
}

TEST(Frame, AQuietFrameSendsAndLogsNothing)
{
    PluginRig rig;
    rig.frame();
    // Start-up has already logged and sent its command; the mark leaves those lines out of
    // newLog() and newConsole().
    rig.mark();
    // Long enough to outlast the 160 frames of a deferred save, which logs a line when it runs, so
    // a save left pending by start-up would show up here.
    rig.frame(500);
    EXPECT_TRUE(rig.newLog().empty());
    EXPECT_TRUE(rig.newConsole().empty());
}

// Work asked for the next frame that throws runs once: the request goes before the work
// runs, so the frames after it draw the panel.
TEST(Frame, RequestedWorkThatThrowsRunsOnce)
{
    PluginRig rig;
    rig.frame();
    static int runs = 0;
    runs = 0;
    rig.plugin->requestedWork = [](Plugin&) {
        runs++;
        throw std::bad_alloc();
    };
    rig.frame(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rig.plugin->requestedWork, nullptr);
}
