// The simulator's front end around the plugin itself: what the host gives the
// plugin's input box, what a typed keyword does and when, and the note about a
// change that no value file holds yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "config/config_layout.h"
#include "language/label_table.h"
#include "panel_text.h"
#include "plugin_rig.h"
#include "script.h"

using namespace qav_sim;

namespace {

struct SessionRig {
    PluginRig rig;
    std::ostringstream out;
    ScriptSession session{rig.host, rig.game, out};

    SessionRig() { rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n")); }
    std::string run(const std::string& line)
    {
        out.str("");
        runScriptLine(session, line);
        return out.str();
    }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The host writes only the bytes typed, without a NUL when they fill the box: the
// plugin ends the text itself, inside its 32 bytes.
TEST(PluginSession, ALongTypedLineReachesThePluginCutTo31Characters)
{
    PluginRig rig;
    rig.frame();
    rig.mark();
    const std::string typed = "SetHairColor ab0123456789cdefghijklmnopq";  // 40 characters
    rig.type(typed);
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{typed.substr(0, 31)});
    rig.type("tgm");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"tgm"}) << "a shorter text ends at its own NUL";
}

TEST(PluginSession, AKeywordSaysItsWorkComesInTheNextFrame)
{
    SessionRig s;
    s.run("frame");
    const std::string typed = s.run("type showConvert");
    EXPECT_TRUE(contains(typed,
                         "nothing new: if \"showConvert\" is one of the plugin's keywords, its work comes in the "
                         "next frame ('frame' draws it)"))
        << typed;
    const std::string next = s.run("frame");
    EXPECT_TRUE(contains(next, "  log     | ")) << next;
    EXPECT_FALSE(contains(next, "nothing new")) << next;
}

// The box turns into an amount editor under a new caption; 'type' follows it there,
// and the notes say what the editor did rather than promise a keyword's work.
TEST(PluginSession, TypeFollowsTheBoxIntoTheAmountEditorAndBack)
{
    SessionRig s;
    s.run("frame");
    // clang-format off
    const struct {
        const char* line;
        std::vector<std::string> said;
        const char* notSaid;
    } steps[] = {
        {"type buttonAmount", {"the box becomes the amount editor \"buttonAmount\" from the next frame"}, "error"},
        {"type 7",
         {"note: typed into the box \"buttonAmount\", which took the place of \"Input\" in this frame",
          "log     | Number to high!"},
         "error"},
        {"type 2", {"the amount editor \"buttonAmount\" took \"2\""}, "nothing new"},
        {"frame", {}, "error"},
        {"panel", {"[Button 2]"}, "[Button 3]"},
        {"type x", {"\"x\" closes the amount editor"}, "error"},
        {"type sliderAmount", {"the amount editor \"sliderAmount\" from the next frame"}, "error"},
        {"type 3 sliders", {"the amount editor \"sliderAmount\" took \"3 sliders\""}, "nothing new"},
        {"type x", {"\"x\" closes the amount editor"}, "error"},
        {"type abc", {"note: typed into the box \"Input\", which took the place of \"sliderAmount\"", "console > abc"},
         "error"},
    };
    // clang-format on
    for (const auto& step : steps) {
        const std::string said = s.run(step.line);
        for (const std::string& part : step.said)
            EXPECT_TRUE(contains(said, part)) << step.line << " printed: " << said;
        EXPECT_FALSE(contains(said, step.notSaid)) << step.line << " printed: " << said;
    }
    EXPECT_EQ(s.session.errors, 0);
}

// Without the plugin's folder every file fault has one cause, said before them.
TEST(PluginSession, AGameFolderWithoutThePluginFolderIsNamedFirst)
{
    SessionRig s;
    notePluginFolder(s.session, "Game");
    EXPECT_EQ(s.out.str(), "") << "the folder is there";
    std::filesystem::remove_all("Data");
    notePluginFolder(s.session, "Game");
    s.session.echo = true;
    runScriptLine(s.session, "frame");
    const std::string said = s.out.str();
    EXPECT_EQ(said.find("note: the game folder Game has no Data/SFSE/Plugins/QAV/, where the plugin reads"), 0u)
        << said;
    EXPECT_LT(said.find("note: "), said.find("E018 Reading from Config fails!")) << said;
}

TEST(PluginSession, QuitTellsOfASlideThePanelHasNotSavedYet)
{
    const std::string wait = "frame " + std::to_string(qav::SaveDelayFrames);
    const struct {
        std::vector<std::string> lines;
        bool lost;
        bool held;  // a record the start cannot read: the plugin holds every save (E022)
    } cases[] = {
        {{"slide Slider 1 40"}, true, false},
        {{"slide Slider 1 40", wait}, false, false},  // the panel's deferred save wrote the player's file
        {{"slide Slider 1 40", "close"}, false, false},
        {{"press Button 1"}, false, false},  // a quick morph saves at once
        {{"slide Slider 1 40"}, true, true},
        {{"slide Slider 1 40", wait}, true, true},
        {{"slide Slider 1 40", "close"}, true, true},
        {{"press Button 1"}, true, true},
    };
    for (const auto& c : cases) {
        SessionRig s;
        if (c.held)
            s.rig.writeFile("Positions_QAV.txt", "not a record\r\n");
        s.run("frame");
        for (const std::string& line : c.lines)
            s.run(line);
        const std::string said = s.run("quit");
        EXPECT_EQ(contains(said, "note: \"" + c.lines.front() + "\" changed a look"), c.lost)
            << c.lines.back() << ": " << said;
        // Only a panel that saves can keep the change by a wait or a close.
        EXPECT_EQ(contains(said, "may keep it, as may 'close'"), c.lost && !c.held) << said;
        EXPECT_EQ(contains(said, "the plugin holds every save until a start can move the stored files"), c.held)
            << said;
        EXPECT_EQ(s.session.errors, 0) << c.lines.back();
    }
}

// The host's font draws U+0020 to U+00FF: the panel shows '?' for any other character, as
// the game does, names each one once, and still presses a button by the text it really has.
TEST(PluginSession, ThePanelShowsWhatTheGamesFontLacksAsQuestionMarks)
{
    PluginRig rig;
    std::vector<std::string> lines(qav::DefaultLabelTexts.begin(), qav::DefaultLabelTexts.end());
    lines[qav::LabelPauseGame] = "Pauza gry (\xC4\x99)";         // ę
    lines[qav::LabelControls] = "Sterowanie \xC4\x99\xC3\xA4:";  // ę, then ä, which the font has
    rig.writeFile("language.txt", joinLines(lines, "\n"));
    rig.frame();
    const std::string panel = renderPanel(rig.host);
    for (const char* expected : {"Sterowanie ?\xC3\xA4:\n", "[Pauza gry (?)](Pauza gry (\xC4\x99)) [Select player]",
                                 "\nfont: the game shows '?' for \xC4\x99 (U+0119), as the panel above shows it\n"})
        EXPECT_NE(panel.find(expected), std::string::npos) << expected << "\nin:\n" << panel;
    EXPECT_EQ(panel.find("font:"), panel.rfind("font:")) << "each character once";
    rig.mark();
    rig.press("Pauza gry (\xC4\x99)");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ToggleGamePause"});
}

// An author's new version between two starts swaps the first two sliders' blocks. The
// stored look follows its morphs, so the preset gives the game the same face after the
// move as before it.
TEST(PluginSession, ANewConfigurationBetweenTwoStartsKeepsTheFace)
{
    SessionRig s;
    std::vector<std::string> swapped = validConfigLines();
    for (int line = qav::ConfigLine::FirstSlider;
         line < qav::ConfigLine::FirstSlider + qav::ConfigLine::SliderBlock - 1; line++)
        std::swap(swapped[line], swapped[line + qav::ConfigLine::SliderBlock]);
    s.rig.writeFile("Config_new.txt", joinLines(swapped, "\n"));
    for (const char* line :
         {"frame", "slide Slider 1 55", "slide Slider 2 20", "frame 160", "press Safe 1", "press Load 1"})
        s.run(line);
    const std::string face = s.run("game");
    EXPECT_TRUE(contains(s.run("config Data/SFSE/Plugins/QAV/Config_new.txt"),
                         "Data/SFSE/Plugins/QAV/Config_QAV.txt now holds Data/SFSE/Plugins/QAV/Config_new.txt"));
    s.run("type initial");
    EXPECT_TRUE(contains(s.run("frame"), "log     | Looks moved to the new configuration: 2 files changed"));
    s.run("press Load 1");
    EXPECT_EQ(s.run("game"), face);
    EXPECT_TRUE(contains(s.run("config missing.txt"), "error: config needs a file that can be read"));
}
