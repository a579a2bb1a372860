// The simulator's own logic: the script commands against a small stand-in panel,
// the panel printout, and the game console stand-in.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "config/config_buffer.h"
#include "game_console.h"
#include "language/label_table.h"
#include "panel_text.h"
#include "plugin_rig.h"
#include "script.h"
#include "sim_host.h"
#include "storage/companion_table.h"

using namespace qav;
using namespace qav_sim;

namespace {

// What the stand-in panel saw in its last frame.
struct PanelSeen {
    // Emptied at the start of each drawn frame, so after a command it names the button pressed in
    // the last frame drawn, or is empty when none was.
    std::string pressed;
    // Starts inside the slider's range of 0 to 10. The tests count on the 3: "slide Shade 3" on a
    // new rig must be no change.
    int32_t shade = 3;
    bool shadeChanged = false;
    int32_t tones[2] = {0, 0};
    // Eight bytes hold seven bytes of text and the NUL, which is where the tests' cuts come from.
    char input[8] = "";
    bool confirmed = false;
    // The hotkey and settings lists grow until the next rig resets them, so the tests compare
    // whole histories, order included.
    std::vector<uintptr_t> hotkeys;
    std::vector<uint32_t> settings;
    size_t sendLength = 8;  // the length of the line that "Send" sends
};

// The draw callback does not use its void* argument, so it reaches the host through this pointer.
// It points into the rig built last and is valid only while that rig lives.
RecordingHost* panelHost = nullptr;
PanelSeen seen;

// Two buttons show "-", one "+", a row shows two more and another row two with the
// same label; sliders, two of them showing "-" in the left part of a split; in its right
// part an input box and buttons that send a line of any length, pause the game and save
// a file.
void drawStandInPanel(void*)
{
    const HostDrawApi& draw = panelHost->drawApi;
    // Without this a press would still show after later frames, and a test could not tell an old
    // press from a new one.
    seen.pressed.clear();
    draw.text("Heading:");
    if (draw.button("-##1"))
        seen.pressed = "-##1";
    draw.sameLine();
    if (draw.button("+##1"))
        seen.pressed = "+##1";
    draw.sameLine();
    seen.shadeChanged = draw.intSlider("Shade", &seen.shade, 0, 10);
    // Sent only when the slider reports a change, and with a fixed value of 1 whatever the shade
    // is. This is the line that the tests at a session's end count as a changed look.
    if (seen.shadeChanged)
        panelHost->consoleApi.runCommand("ApplyChargenMorph Shade 1");
    if (draw.button("-##2"))
        seen.pressed = "-##2";
    const char* const row[] = {"Wide jaw", "Narrow chin"};
    // The row returns the index of the pressed button. Anything outside 0 and 1 counts as no
    // press, so the check must come before the index is used on the array.
    const int32_t choice = draw.buttonRow(row, 2);
    if (choice >= 0 && choice < 2)
        seen.pressed = row[choice];
    const char* const twins[] = {"Jaw", "Jaw"};
    // The two labels are identical, so only the index tells the buttons apart. It goes into the
    // recorded text: the second one gives "Jaw at 1".
    const int32_t twin = draw.buttonRow(twins, 2);
    if (twin >= 0 && twin < 2)
        seen.pressed = "Jaw at " + std::to_string(twin);
    draw.beginSplitA(0.5f, 0.3f);  // a window of their own: the same labels as the buttons, other IDs
    // The returned change flags are dropped: moving these two sliders changes `tones` but sends no
    // console line.
    for (int i = 0; i < 2; i++)
        draw.intSlider(i == 0 ? "-##1" : "-##2", &seen.tones[i], 0, 20);
    draw.nextSplitA();
    // Assigned in every drawn frame, so a confirmation is true for one frame. The host writes no
    // NUL when the typed bytes fill the box, which is why the last byte is set right after.
    seen.confirmed = draw.inputText("Input", seen.input, sizeof seen.input, true);
    seen.input[sizeof seen.input - 1] = '\0';  // as the plugin does: the text ends inside the buffer
    if (draw.button("Send"))
        panelHost->consoleApi.runCommand(std::string(seen.sendLength, 'x').c_str());
    if (draw.button("Pause"))
        panelHost->consoleApi.runCommand("ToggleGamePause");
    // The stream is a temporary, so the file is flushed and closed before the frame goes on. The
    // path is relative to the current directory, and the stream creates no folders: if they are
    // absent, nothing is written.
    if (draw.button("Save"))
        std::ofstream("Data/SFSE/Plugins/QAV/Save_QAV.txt") << seen.shade << "\n";
    if (draw.button("Preset"))
        std::ofstream("Data/SFSE/Plugins/QAV/uSave1_QAV.txt") << seen.shade << "\n";
    draw.endSplitA();
}

void onHotkey(uintptr_t id) { seen.hotkeys.push_back(id); }
void onSettings(uint32_t action) { seen.settings.push_back(action); }

// The session is built from the host, the game and the output stream, so those three must stay
// declared before it: members are built in the order of their declaration and destroyed in
// reverse.
struct ScriptRig {
    RecordingHost host;
    GameConsole game;
    std::ostringstream out;
    ScriptSession session{host, game, out};

    ScriptRig()
    {
        // `seen` is global and outlives each rig, so it must be reset here. This also puts
        // `sendLength` back to 8; a test that wants another length sets it after building its rig.
        seen = PanelSeen{};
        panelHost = &host;
        bindSimHost(host, game);
        host.draw = drawStandInPanel;
        host.hotkey = onHotkey;
        host.extra = onSettings;
        // The IDs equal the places in the list, and function key n stands for the entry at place n
        // - 1: F3 delivers ID 2, "Button morph 2".
        host.hotkeys = {{"Toggle Game Pause", 0}, {"Button morph 1", 1}, {"Button morph 2", 2},
                        {"Button morph 3", 3},    {"Button morph 4", 4}, {"Button morph 5", 5}};
    }
    std::string run(const std::string& line)
    {
        // Emptied first, so the returned text holds only what this line printed. The session's
        // error count and quit flag carry over from line to line.
        out.str("");
        runScriptLine(session, line);
        return out.str();
    }
    // Runs the lines and returns what the last one printed.
    std::string runAll(const std::vector<std::string>& lines)
    {
        std::string last;
        for (const std::string& line : lines)
            last = run(line);
        return last;
    }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// A label can be given as the text shown before the "##", as the whole label, or as a place among
// the buttons showing that text. "-" alone fails because two buttons show it, while "2:-" takes
// the second in drawing order, "-##2". The twins have the same whole label, so only a place can
// name them.
TEST(Script, PressFindsButtonsByShownTextOrWholeLabel)
{
    const struct {
        const char* line;
        const char* pressed;  // empty: nothing pressed, and an error naming `error`
        const char* error;
    } cases[] = {
        {"press +", "+##1", ""},
        {"press -##2", "-##2", ""},
        {"press \"Narrow chin\"", "Narrow chin", ""},
        {"press Wide jaw", "Wide jaw", ""},
        {"press -", "", "name one by its whole label: -##1, -##2"},
        {"press wide", "", "did you mean: Wide jaw?"},
        {"press Nothing", "", "no button shows \"Nothing\""},
        {"press", "", "usage: press LABEL"},
        {"press Shade", "", "no button shows \"Shade\""},
        {"press 2:-", "-##2", ""},
        {"press 1:Jaw", "Jaw at 0", ""},
        {"press 2:Jaw", "Jaw at 1", ""},
        {"press Jaw", "", "several buttons show \"Jaw\"; name one by its place among them: 1:Jaw, 2:Jaw"},
        {"press 3:Jaw", "", "only 2 buttons show \"Jaw\": 1:Jaw, 2:Jaw"},
    };
    // A new rig for each case starts the error count at 0 and clears the last press, so the cases
    // do not depend on their order.
    for (const auto& c : cases) {
        ScriptRig rig;
        rig.run("frame");
        const std::string output = rig.run(c.line);
        EXPECT_EQ(seen.pressed, c.pressed) << c.line;
        // An empty `pressed` also marks the cases that must fail: those count exactly one error,
        // and the others none.
        EXPECT_EQ(rig.session.errors, c.pressed[0] == '\0' ? 1 : 0) << c.line;
        // A case that succeeds has an empty `error`, which is found in any output, so this check
        // matters only for the failing ones.
        EXPECT_NE(output.find(c.error), std::string::npos) << c.line << " printed: " << output;
    }
}

TEST(Script, SlideClampsToTheRangeAndTypeConfirmsWithinTheBuffer)
{
    ScriptRig rig;
    rig.run("slide Shade 7");
    EXPECT_EQ(seen.shade, 7);
    EXPECT_TRUE(seen.shadeChanged);
    // 99 lies above the range of 0 to 10, so the slider ends at 10. Sliding to 10 again then finds
    // the value in place and reports no change.
    rig.run("slide Shade 99");
    EXPECT_EQ(seen.shade, 10);
    rig.run("slide Shade 10");
    EXPECT_FALSE(seen.shadeChanged) << "the same value again is no change";
    // A value that is no number and a label in the wrong case are both refused before the slider
    // moves, so the shade is still 10 afterwards.
    EXPECT_NE(rig.run("slide Shade x").find("usage: slide LABEL VALUE"), std::string::npos);
    EXPECT_NE(rig.run("slide shade 3").find("did you mean: Shade?"), std::string::npos);
    EXPECT_EQ(seen.shade, 10);

    // The quotes keep the leading blank as part of the text. Seven bytes fit beside the NUL: the
    // blank, "too", a blank and "lo".
    rig.run("type \" too long for eight\"");
    EXPECT_TRUE(seen.confirmed);
    EXPECT_STREQ(seen.input, " too lo") << "cut to the buffer, NUL included, blanks kept";
    rig.run("frame");
    EXPECT_FALSE(seen.confirmed) << "an action lands in one frame only";
}

TEST(Script, LinesReadWithoutMarkCommentsOrBlanksAroundTheLabel)
{
    // A '#' starts a comment only at the start of a line or after a blank, and outside quotes.
    // That is why "+##1" stays whole, "a #1" in quotes is typed as it stands, and the '#' right
    // after a closing quote belongs to the label.
    const struct {
        const char* line;
        const char* pressed;
        const char* typed;
    } cases[] = {
        {"\xEF\xBB\xBFpress +", "+##1", ""},
        {"press +##1 # the plus of the first row", "+##1", ""},
        {"press \t Narrow chin \t", "Narrow chin", ""},
        {"press \"Wide jaw\"#2", "", ""},  // no such label: the '#' is part of the word
        {"type \"a #1\"  # typed with its '#'", "", "a #1"},
        {"#press +", "", ""},
        {"press -##2\rtype ab\rpress +", "+##1", "ab"},  // CR-only line ends: three commands
        {"type cd\r\n", "", "cd"},
    };
    for (const auto& c : cases) {
        ScriptRig rig;
        rig.run("frame");
        // The text goes in as one line even where it holds carriage returns. In the case with
        // three commands the last press is the one recorded, while the typed "ab" stays in the box
        // through the following frame.
        rig.run(c.line);
        EXPECT_EQ(seen.pressed, c.pressed) << c.line;
        EXPECT_STREQ(seen.input, c.typed) << c.line;
    }
}

TEST(Script, EveryCommandSaysWhatHappened)
{
    // clang-format off
    const struct {
        // The lines before the last only set the scene. Some cases draw a frame first, so that
        // what the first frame sends or logs is not part of the answer under test.
        std::vector<std::string> lines;
        const char* said;  // by the last line
    } cases[] = {
        {{"frame"}, "nothing new\n"},
        {{"frame 3"}, "nothing new in 3 frames"},
        {{"press Pause"}, "console > ToggleGamePause"},
        {{"frame", "press Wide jaw"}, "nothing new: the press sent no console line and logged nothing"},
        {{"slide Shade 99"}, "note: \"Shade\" runs from 0 to 10: the host sets it to 10\n"},
        {{"slide Shade 3"}, "nothing new: \"Shade\" already stood at 3, so the host reported no change"},
        {{"slide -##2 -4"}, "note: \"-##2\" runs from 0 to 20: the host sets it to 0"},
        {{"slide - 4"}, "several sliders show \"-\"; name one by its whole label: -##1, -##2"},
        {{"frame", "type abc"}, "nothing new: if \"abc\" is one of the plugin's keywords, its work comes in the next frame"},
        {{"frame", "type 0123456789"}, "note: the box holds 7 bytes; cut: \"789\""},
        {{"frame", "type 012345\xC3\xA9"}, "note: the box holds 7 bytes; cut: \"\xC3\xA9\""},  // whole characters only
        {{"hotkey F2"}, "nothing new: \"Button morph 1\" sent no console line and logged nothing"},
        {{"log"}, "the log is empty"},
        {{"console"}, "the game has received no console line yet"},
        {{"open"}, "the console is open already"},
    };
    // clang-format on
    for (const auto& c : cases) {
        ScriptRig rig;
        const std::string said = rig.runAll(c.lines);
        EXPECT_TRUE(contains(said, c.said)) << c.lines.back() << " printed: " << said;
    }
    // Sliders are named by the same rules as buttons, but counted among sliders only: "-##2" is
    // the second tone by its whole label, and "1:-" is the first by its place.
    ScriptRig rig;
    rig.runAll({"slide -##2 4", "slide 1:- 5"});
    EXPECT_EQ(seen.tones[0], 5);
    EXPECT_EQ(seen.tones[1], 4);
}

// A huge line prints its first 512 bytes, not cutting a character, and counts the rest.
TEST(Script, AHugeLinePrintsItsBeginningAndCountsTheRest)
{
    ScriptRig rig;
    // With the echo on, the command itself is printed too, so one run checks the cut in both the
    // echo and the note.
    rig.session.echo = true;
    rig.run("frame");
    std::string accents;
    for (int i = 0; i < 100000; i++)
        accents += "\xC3\xA9";  // 200000 bytes
    // The command has 200005 bytes. Of the first 512, "type " takes 5 and leaves 507, an odd
    // number for characters of two bytes, so 506 are shown: 511 in all, with 199494 left over.
    const std::string said = rig.run("type " + accents);
    // The echo's 512th byte would be the second half of a character: 511 bytes show.
    EXPECT_TRUE(contains(said, "> type " + accents.substr(0, 506) + "... (199494 more bytes not shown)\n")) << said;
    // Three characters, 6 bytes, fit the box, so the cut part begins at byte 6. The limit covers
    // the whole note: 35 bytes up to the opening quote leave 477, so 476 are shown. Of the note's
    // 200030 bytes, closing quote included, 199519 remain.
    EXPECT_TRUE(contains(said, "cut: \"" + accents.substr(6, 476) + "... (199519 more bytes not shown)\n")) << said;
    EXPECT_LT(said.size(), 2000u);
}

TEST(Script, HotkeysGoByNumberNameOrKeyAndOnlyThoseRegistered)
{
    ScriptRig rig;
    // Names and keys are matched without regard to case: "button morph 1" gives ID 1, and "f6"
    // gives 5, the same as the plain number 5.
    for (const char* line : {"hotkey 0", "hotkey F3", "hotkey button morph 1", "hotkey 5", "hotkey f6"})
        rig.run(line);
    EXPECT_EQ(seen.hotkeys, (std::vector<uintptr_t>{0, 2, 1, 5, 5}));
    // "pause" is only part of a name, 6 and F7 lie past the last entry, and F0 and -1 before the
    // first. Each refusal counts one error and prints the list of hotkeys, which two of its rows
    // stand for here.
    for (const char* line : {"hotkey pause", "hotkey 6", "hotkey F7", "hotkey F0", "hotkey -1", "hotkey"}) {
        const std::string said = rig.run(line);
        EXPECT_TRUE(contains(said, "2  F3  Button morph 2\n") && contains(said, "5  F6  Button morph 5\n"))
            << line << " printed: " << said;
    }
    EXPECT_EQ(seen.hotkeys.size(), 5u) << "nothing the host cannot deliver reaches the plugin";
    EXPECT_EQ(rig.session.errors, 6);
}

TEST(Script, ClosedConsoleDrawsNothingWhileHotkeysStillWork)
{
    ScriptRig rig;
    // Building a rig does not call the settings callback. This call does, with the read action, so
    // the write made by the close is the second entry.
    finishLoading(rig.host);
    EXPECT_EQ(seen.settings, std::vector<uint32_t>{HostSettingsRead});
    rig.run("frame");
    EXPECT_TRUE(contains(rig.run("close"), "the host called the settings callback with write (1)"));
    EXPECT_EQ(seen.settings, (std::vector<uint32_t>{HostSettingsRead, HostSettingsWrite}));

    const struct {
        const char* line;
        bool error;  // nothing shown to act on; frames and the panel only say so
        const char* said;
    } cases[] = {
        {"frame 5", false, "5 game frames pass without the panel"},
        {"panel", false, "the host shows no panel"},
        {"press +", true, "the console is closed, so there is nothing to press"},
        {"slide Shade 5", true, "nothing to slide"},
        {"type abc", true, "nothing to type into"},
        {"close", false, "the console is closed already"},
    };
    for (const auto& c : cases) {
        // The cases share one closed console and its running error count, so each is judged by how
        // much the count grows.
        const int errors = rig.session.errors;
        EXPECT_TRUE(contains(rig.run(c.line), c.said)) << c.line;
        EXPECT_EQ(rig.session.errors - errors, c.error ? 1 : 0) << c.line;
    }
    // The one frame is the one drawn before the close; the five game frames passed while closed
    // are not counted as drawn.
    EXPECT_EQ(rig.host.framesDrawn, 1);
    EXPECT_EQ(seen.settings.size(), 2u) << "only a close that closes calls the settings callback";
    EXPECT_STREQ(seen.input, "");
    EXPECT_EQ(seen.shade, 3);
    rig.run("hotkey 1");
    EXPECT_EQ(seen.hotkeys, std::vector<uintptr_t>{1});

    EXPECT_TRUE(contains(rig.run("open"), "the next frame draws the panel"));
    // Opening draws nothing by itself. The press draws the frame it lands in, which brings the
    // count from 1 to 2.
    rig.run("press +");
    EXPECT_EQ(seen.pressed, "+##1");
    EXPECT_EQ(rig.host.framesDrawn, 2);
}

TEST(Script, AConsoleLineTooLongForTheHostEndsTheGame)
{
    // Static, so that the lambda can count without a capture. It is set back to 0 for each length.
    static int endings = 0;
    // The limit itself, 511 bytes, must still pass; one byte more is the shortest line that ends
    // the game.
    for (const size_t length : {HostCommandLineLimit, HostCommandLineLimit + 1, size_t{4000}}) {
        ScriptRig rig;
        endings = 0;
        rig.host.hooks.gameEnded = [](const RecordingHost&) { endings++; };
        // Must come after the rig is built, because its constructor resets `seen` and with it this
        // length.
        seen.sendLength = length;
        rig.run("frame");
        const std::string said = rig.run("press Send");
        const bool ends = length > HostCommandLineLimit;
        EXPECT_EQ(rig.session.errors, ends ? 1 : 0) << length;
        EXPECT_EQ(rig.session.quit, ends) << length;
        EXPECT_EQ(endings, ends ? 1 : 0) << length;
        if (!ends) {
            EXPECT_EQ(rig.host.consoleLines, std::vector<std::string>{std::string(length, 'x')});
            continue;
        }
        EXPECT_TRUE(contains(said, "error: the game has ended: the plugin sent a console line of " +
                                       std::to_string(length) + " bytes, and the host takes at most 511"))
            << said;
        EXPECT_TRUE(contains(describeGame(rig.game, rig.host.ending), "The game has ended"));
        EXPECT_EQ(rig.run("press Pause"), "") << "nothing runs after the end";
        // This goes straight to the host, past the script, to show that the host itself drops
        // lines after the end: nothing is recorded, the game is not paused, and the ending is not
        // reported a second time.
        rig.host.consoleApi.runCommand("ToggleGamePause");
        EXPECT_TRUE(rig.host.consoleLines.empty()) << "the long line and any after it never ran";
        EXPECT_FALSE(rig.game.paused);
        EXPECT_EQ(endings, 1);
    }
}

TEST(Script, TheEndOfASessionTellsOfAChangeNoFileHolds)
{
    // A change counts as kept once the player's own file is written or the console closed after
    // it. Any later look change is open again, so the order of the lines decides: "press Save"
    // before the slide does not help, after it does.
    const struct {
        std::vector<std::string> lines;
        bool lost;
    } cases[] = {
        {{"slide Shade 5"}, true},
        {{"press Save", "slide Shade 5"}, true},
        {{"slide Shade 5", "press Save"}, false},
        // Two saves within one second, of the same size: the second is seen by its content.
        {{"slide Shade 5", "press Save", "slide Shade 6", "press Save"}, false},
        {{"slide Shade 5", "press Save", "slide Shade 6"}, true},
        {{"slide Shade 5", "press Preset"}, true},  // a preset is not the player's own file
        {{"slide Shade 5", "close"}, false},
        {{"slide Shade 5", "close", "open", "slide Shade 6"}, true},
        {{"slide Shade 3"}, false},  // no change, no line
        {{"press Pause"}, false},    // a line that changes no look
    };
    for (const auto& c : cases) {
        // Declared before the rig, so it is destroyed after it and outlasts the session that looks
        // at the save file.
        const GameFolder folder;
        ScriptRig rig;
        rig.runAll(c.lines);
        const std::string said = rig.run("quit");
        // Only the output of "quit" is searched, so notes printed by earlier lines cannot be taken
        // for this one.
        EXPECT_EQ(contains(said, "note: "), c.lost) << c.lines.back() << " printed: " << said;
        if (c.lost) {
            // The note quotes the last line that changed a look. That is the last line of every
            // losing case but the one with the preset, where it is the slide before it.
            const std::string& change = c.lines.back() == "press Preset" ? c.lines.front() : c.lines.back();
            EXPECT_TRUE(contains(said, "note: \"" + change +
                                           "\" changed a look, and "
                                           "Data/SFSE/Plugins/QAV/Save_QAV.txt has not been written since, nor the "
                                           "console closed: the game would lose that change now"))
                << said;
        }
        EXPECT_TRUE(rig.session.quit);
        // Called directly, so the output is not emptied first: a second note would be added to the
        // text and break the comparison.
        finishScript(rig.session);
        EXPECT_EQ(rig.out.str(), said) << "the note comes once";
    }
}

TEST(Script, UnknownCommandsAndCommentsChangeNothing)
{
    ScriptRig rig;
    EXPECT_EQ(rig.run("# a comment"), "");
    EXPECT_EQ(rig.run("   "), "");
    EXPECT_NE(rig.run("jump").find("unknown command \"jump\" (type 'help' for the list)"), std::string::npos);
    EXPECT_NE(rig.run("frame 0").find("usage: frame [N]"), std::string::npos);
    // None of the four lines draws a frame, "frame 0" included. The two errors come from "jump"
    // and "frame 0"; the comment and the blank line count as none.
    EXPECT_EQ(rig.host.framesDrawn, 0);
    EXPECT_EQ(rig.session.errors, 2);
    rig.run("quit");
    EXPECT_TRUE(rig.session.quit);
}

// A translation given in the place of a script is told by its first lines and its length;
// a script, also one that opens with comments, is as long, or is short with a mistyped command,
// is played.
TEST(Script, ATranslationGivenAsAScriptIsToldByItsLinesAndLength)
{
    std::vector<std::string> german(LabelCount, "Spieler w\xC3\xA4hlen");
    german[0] = "Spiel pausieren";
    // As many lines as the translation has, so length alone cannot decide: the commands among the
    // first lines make it a script.
    std::vector<std::string> commands(LabelCount, "frame");
    commands[0] = "# a tour";
    commands[1] = "";
    const struct {
        std::string content;
        // Otherwise the number of lines in the file, which the function returns when it takes the
        // content for a translation: 60 lines of one repeated word give 60.
        int lines;  // 0: taken as a script
    } cases[] = {
        {joinLines(german, "\r\n"), LabelCount},
        {joinLines(std::vector<std::string>(60, "Wangen"), "\n"), 60},
        {"Frame\nPress Safe 1\n", 0},  // mistyped commands: too short for a translation
        {joinLines(commands, "\r\n"), 0},
        {"# a tour\n# of the panel\n#\n# in three steps\n\nframe\n" +
             joinLines(std::vector<std::string>(30, "Wangen"), "\n"),
         0},                                                              // a comment longer than the lines looked at
        {joinLines(std::vector<std::string>(40, "# a note"), "\n"), 0},   // comments alone
        {"Spiel pausieren\r\nframe\r\n" + joinLines(german, "\r\n"), 0},  // a command among the first lines
        {joinLines(std::vector<std::string>(ExpectedConfigLength, "Wangen"), "\r\n"), 0},  // a configuration's length
        {"", 0},
    };
    for (const auto& c : cases) {
        std::istringstream script(c.content);
        EXPECT_EQ(languageLinesNotCommands(script), c.lines) << c.content.substr(0, 40);
        std::string first;
        // The check must leave the stream at its start, or the script would be played without its
        // first lines. Empty content has no line to read, so it is let through.
        EXPECT_TRUE(c.content.empty() || std::getline(script, first)) << "read again from its start";
    }
}

// The help and the usage errors come from the command table: each usage in the help's
// column (a wide one on its own line) with its help lines indented below, the usage error
// quoting the same usage, and "exit" running as "quit" without a line of its own.
TEST(Script, TheHelpAndTheUsageErrorsShowEachCommandsUsage)
{
    ScriptRig rig;
    const std::string help = rig.run("help");
    EXPECT_EQ(help, ScriptHelp);
    // The help texts start after 23 characters. "frame [N]" with its indent takes 11 and is
    // padded, while "drag LABEL VALUE [FRAMES]" takes 27, so its help begins on the next line.
    const std::string indent(23, ' ');
    for (const std::string& listed : std::vector<std::string>{
             "\n  frame [N]            draw N frames (default 1); the panel saves changed values in the\n" + indent +
                 std::to_string(PluginSaveDelayFrames) + "th frame",
             "\n  drag LABEL VALUE [FRAMES]\n" + indent + "drag the slider LABEL to VALUE",
             "\n  quit                 end the session\nAfter each command"})
        EXPECT_TRUE(contains(help, listed)) << listed;
    EXPECT_FALSE(contains(help, "\n  exit"));
    // The three ways to get the usage error: no argument at all, a frame count of 0, and a word
    // where a number belongs.
    const struct {
        const char* line;
        const char* usage;
    } cases[] = {
        {"press", "error: usage: press LABEL, for example: press Select player\n"},
        {"drag Shade 3 0", "error: usage: drag LABEL VALUE [FRAMES], for example: drag Hair color 11"},
        {"scroll up", "error: usage: scroll N, for example: scroll -5"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(contains(rig.run(c.line), c.usage)) << c.line;
    rig.run("exit");
    EXPECT_TRUE(rig.session.quit);
}

TEST(PanelText, ShowsTextsBeforeTheMarkAndWholeLabelsWhereTextsRepeat)
{
    ScriptRig rig;
    rig.run("slide Shade 7");
    const std::string panel = renderPanel(rig.host);
    const char* const placeNote = "[Jaw](1:Jaw): buttons with the very same label, told apart by their place among "
                                  "them in drawing order: press 1:Jaw presses number 1\n";
    // "+" is shown by one button and stands bare, while each "-" is followed by the whole label
    // that presses it. The twins get their places instead, since their whole labels would not tell
    // them apart.
    for (const char* expected :
         {"Heading:\n", "[-](-##1) [+] Shade = 7  (0..10)\n", "[-](-##2)\n", "[Wide jaw] [Narrow chin]\n",
          "Input: []\n", "[-](-##1): a text that several buttons show,", "presses this one: press -##1\n",
          "[Jaw](1:Jaw) [Jaw](2:Jaw)\n", "  -(-##1) = 0  (0..20)\n  -(-##2) = 0  (0..20)\n", placeNote})
        EXPECT_NE(panel.find(expected), std::string::npos) << expected << "\nin:\n" << panel;
    EXPECT_EQ(panel.find("+##1"), std::string::npos) << "a text shown once needs no whole label";
}

TEST(GameConsole, KeepsTheLookOfEachReferenceByThePickBeforeIt)
{
    GameConsole game;
    // The first two lines come before any pick and go to the player. The second hair colour
    // replaces the first after "PickPlayer". In "Cheek Bones 0.5" the last word is the value and
    // the rest is the name. Only "tgm" counts as another line, as the picks and the pause are
    // shown in the description's first line.
    for (const char* line : {"SetHairColor auburn", "ApplyChargenMorph JawWide 1", "PickRefByID 00005986",
                             "SetEyeColor grey", "SetSkinTone 3", "ApplyChargenMorph Cheek Bones 0.5", "PickPlayer",
                             "SetHairColor black", "ToggleGamePause", "PickClosestActor", "tgm"})
        applyConsoleLine(game, line);
    EXPECT_EQ(describeGame(game, GameEnding{}),
              "The game is paused; colour and morph lines act on closest actor, the reference picked last.\n"
              "player:\n"
              "  colours: hair black\n"
              "  morphs:  JawWide 1\n"
              "00005986 Sarah:\n"
              "  colours: skin tone 3, eyes grey\n"
              "  morphs:  Cheek Bones 0.5\n"
              "1 other console line ran without changing a look.\n");
    EXPECT_EQ(describeGame(GameConsole{}, GameEnding{}),
              "The game is running; colour and morph lines act on player, the reference picked last.\n"
              "No look has been changed yet.\n");
}

TEST(GameConsole, NamesEveryCompanionThePanelCanSelect)
{
    // A known ID gets its name added. An ID not in the table, and "player", come back unchanged.
    for (const Companion& companion : CompanionTable)
        EXPECT_EQ(referenceName(companion.formId), std::string(companion.formId) + " " + companion.name);
    EXPECT_EQ(referenceName("0000ABCD"), "0000ABCD");
    EXPECT_EQ(referenceName("player"), "player");
}

TEST(SimHost, TheInputBoxGetsWhatWasTypedAndNothingElse)
{
    // Buffer and host pointer are static because the draw lambda has no capture and could not
    // reach locals otherwise.
    static char buffer[8];
    static RecordingHost* host = nullptr;
    // clang-format off
    const struct {
        const char* typed;
        size_t length;
        // Built with an explicit length of 8 where a NUL lies inside, since a plain literal would
        // end there and lose the bytes after it.
        std::string buffer;  // all 8 bytes after the frame
    } cases[] = {
        {"abc", 3, std::string("abc\0####", 8)},
        {"", 0, std::string("\0#######", 8)},
        {"abcdefg", 7, std::string("abcdefg\0", 8)},
        {"abcdefgh", 8, "abcdefgh"},       // no room for the NUL: none is written
        {"abcdefghijk", 11, "abcdefgh"},  // at most the buffer
        {"abcdefg\xC3\xA9", 9, std::string("abcdefg\0", 8)},  // a character that does not fit goes whole
        {"abcdef\xC3\xA9", 8, "abcdef\xC3\xA9"},
    };
    // clang-format on
    for (const auto& c : cases) {
        RecordingHost simHost;
        host = &simHost;
        bindRecordingHost(simHost);
        simHost.draw = [](void*) { host->drawApi.inputText("Input", buffer, sizeof buffer, true); };
        // The filler shows which bytes the host wrote: after "abc" only the NUL follows, and the
        // last four bytes must still be '#'.
        std::memset(buffer, '#', sizeof buffer);
        drawFrame(simHost);
        EXPECT_EQ(std::string(buffer, sizeof buffer), "########") << "nothing typed, nothing written";
        simHost.action = UserAction{UserAction::Type, "Input", 0, std::string(c.typed, c.length)};
        drawFrame(simHost);
        EXPECT_EQ(std::string(buffer, sizeof buffer), c.buffer) << c.typed;
        // The recorded text ends at the first NUL, or after 8 bytes when the box is full and holds
        // none; the bound keeps the length count inside the string.
        EXPECT_EQ(simHost.frameWidgets.front().text, c.buffer.substr(0, strnlen(c.buffer.data(), 8))) << c.typed;
    }
}

TEST(Script, SharedOrEmptyIdsAndOverlongLogLinesFailTheSession)
{
    ScriptRig rig;
    // Replaces the usual panel with one that holds two faults: "B###1" and "C###1" share the ID
    // after "###", and one button outside the row has an empty label. The second "A##1" is no
    // fault, because it lies in the split's own window.
    rig.host.draw = [](void*) {
        const HostDrawApi& draw = panelHost->drawApi;
        draw.button("A##1");
        draw.button("B###1");  // another text, the same ID part as the next
        draw.button("C###1");
        draw.button("");
        const char* const row[] = {"", "x"};
        draw.buttonRow(row, 2);  // empty within a row is an ID of its own
        draw.beginSplitA(0.5f, 0.3f);
        draw.button("A##1");  // another window
        draw.nextSplitA();
        draw.endSplitA();
    };
    // Three frames draw the same faults three times, yet the count must be 2, one for each fault.
    const std::string said = rig.run("frame 3");
    EXPECT_EQ(rig.session.errors, 2) << said;
    EXPECT_TRUE(contains(said, "\"B###1\" and \"C###1\" in the panel's window share one ID")) << said;
    EXPECT_TRUE(contains(said, "\"\" in the panel's window has an empty ID")) << said;
    EXPECT_TRUE(contains(rig.run("panel"), "ID fault: the widgets \"B###1\"")) << "named in the panel too";
    EXPECT_EQ(rig.session.errors, 2) << "each fault is named once";

    // A line of 4095 bytes is still drawn, and one of 4096 ends the game. The line is appended
    // before the frame, and the end is reported when the log view draws it.
    for (const size_t length : {HostLogLineLimit, HostLogLineLimit + 1}) {
        ScriptRig logRig;
        logRig.host.logApi.createLogBuffer("T", nullptr);
        logRig.host.logApi.appendLog(1, std::string(length, 'l').c_str());
        logRig.host.draw = [](void*) { panelHost->drawApi.showLog(1, false); };
        const std::string shown = logRig.run("frame");
        const bool ends = length > HostLogLineLimit;
        EXPECT_EQ(logRig.session.quit, ends) << length;
        EXPECT_EQ(contains(shown, "the game has ended: the host's log view drew a log line of 4096 bytes"), ends)
            << shown;
    }
}
