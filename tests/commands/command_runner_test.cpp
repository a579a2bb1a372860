#include <gtest/gtest.h>

#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "plugin_rig.h"

TEST(CommandRunner, SendsThenLogsTheLabelAndTheLine)
{
    PluginRig rig;
    sendCommand(*rig.plugin, "SetHairColor auburn");
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"SetHairColor auburn"});
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Command executed:", "SetHairColor auburn"}));

    rig.plugin->labels.entries[LabelCommandExecuted] = "Befehl:";
    sendCommand(*rig.plugin, "");
    EXPECT_EQ(rig.newLog(), (std::vector<std::string>{"Befehl:", ""})) << "an empty line is still sent and logged";
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{""});
}

TEST(CommandRunner, IdenticalLinesShareOneKeptCopy)
{
    PluginRig rig;
    CommandRunner& runner = rig.plugin->commands;
    const char* first = keepCommandLine(runner, "ApplyChargenMorph M 0.5");
    for (int i = 0; i < 1000; i++)
        sendCommand(*rig.plugin, "ApplyChargenMorph M 0.5");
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
