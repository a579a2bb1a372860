/*
 * Checks how a command line travels from sendCommand to the simulated console and the message log,
 * and what the runner keeps of it. Most tests call the runner or its text tables directly; the
 * length test goes the whole way, from a config file through a button press to the console.
 * Whoever needs a plugin builds a fresh PluginRig, so no kept line carries over. The rig's
 * newConsole and newLog return only what arrived since they were last asked, so the order of the
 * expectations matters.
 */
#include <gtest/gtest.h>

#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "plugin_rig.h"

using namespace qav;

TEST(CommandRunner, SendsThenLogsTheLabelAndTheLine)
{
    PluginRig rig;
    sendCommand(rig.plugin->commands, rig.plugin->log, "SetHairColor auburn");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"SetHairColor auburn"});
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "SetHairColor auburn"}));

    rig.plugin->labels.entries[LabelCommandExecuted] = "Befehl:";
    sendCommand(rig.plugin->commands, rig.plugin->log, "");
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Befehl:", ""})) << "an empty line is still sent and logged";
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{""});
}

// The host takes lines of up to 511 bytes; a longer one would end the game. It is
// logged instead, and the rest of the action goes on.
TEST(CommandRunner, LinesLongerThanTheHostTakesAreLoggedNotSent)
{
    const std::string prefix = "ApplyChargenMorph ";
    // The line is the prefix, the morph and one state digit. The prefix has 18 characters, so the
    // first morph has 511 - 18 - 1 = 492 and its line exactly 511 bytes; the second has 493 and
    // makes 512, one too many.
    const struct {
        size_t morphLength;
        bool sent;
    } cases[] = {{511 - prefix.size() - 1, true}, {512 - prefix.size() - 1, false}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.morphLength);
        PluginRig rig;
        std::vector<std::string> config = validConfigLines();
        config[9] = std::string(c.morphLength, 'M');  // button 1's morph; the line ends in its state
        rig.writeFile("Config_QAV.txt", joinLines(config, "\n"));
        rig.frame();
        rig.mark();
        rig.press("Button 1");
        const std::string line = prefix + config[9] + "1";
        // Held in a variable because both branches and the last check need these lines, and a
        // second newLog would start after them.
        const std::vector<std::string> logged = rig.newLog();
        if (c.sent) {
            EXPECT_EQ(rig.newConsole(), std::vector<std::string>{line});
            EXPECT_EQ(logged.front(), "Command executed:");
        } else {
            EXPECT_TRUE(rig.newConsole().empty());
            EXPECT_EQ(std::vector<std::string>(logged.begin(), logged.begin() + 2),
                      (std::vector<std::string>{"logic error", "error near " + line}));
            EXPECT_EQ(rig.plugin->commands.sentLines.count(line), 0u) << "a line not sent is not kept";
        }
        EXPECT_EQ(logged.back(), "Writing to Save successfully") << "the press still stores its state";
        rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(0)));
        rig.press("Load 1");  // every value's line goes out but button 1's
        // Four buttons, 43 sliders and five colour rows give 52 lines; with button 1's line too
        // long, 51 go out.
        EXPECT_EQ(rig.newConsole().size(), c.sent ? 4u + 43u + 5u : 3u + 43u + 5u);
        rig.press("Pause game");
        EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"ToggleGamePause"}) << "the panel keeps working";
    }
}

TEST(CommandRunner, IdenticalLinesShareOneKeptCopy)
{
    PluginRig rig;
    CommandRunner& runner = rig.plugin->commands;
    const char* first = keepCommandLine(runner, "ApplyChargenMorph M 0.5");
    for (int i = 0; i < 1000; i++)
        sendCommand(rig.plugin->commands, rig.plugin->log, "ApplyChargenMorph M 0.5");
    // On two char pointers EXPECT_EQ compares addresses, not text, so this shows that the 1000
    // sends neither moved nor replaced the kept copy.
    EXPECT_EQ(keepCommandLine(runner, "ApplyChargenMorph M 0.5"), first);
    EXPECT_EQ(runner.sentLines.size(), 1u);
}

TEST(CommandRunner, ValueTextsAreTheFixedTables)
{
    EXPECT_STREQ(TenthTexts[0], "0");
    EXPECT_STREQ(TenthTexts[5], "0.5");
    EXPECT_STREQ(TenthTexts[10], "1");
    EXPECT_STREQ(HairColorNames[11], "auburn");
    EXPECT_STREQ(HairColorNames[22], "teal");
    EXPECT_STREQ(EyeColorNames[6], "hazel");
    EXPECT_STREQ(EyeColorNames[11], "dead");
    // Out-of-table indices read the nearer end, never past it.
    EXPECT_STREQ(tableText(TenthTexts, TenthTextCount, 40), "1");
    EXPECT_STREQ(tableText(TenthTexts, TenthTextCount, -3), "0");
}
