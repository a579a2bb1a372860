/*
 * Checks the presets section: three buttons that save the current values to a slot file, three
 * that load one, and the lines naming the selected actor and the preset shown for it. A save
 * writes the slot and sets the shown number. A load reads the slot, sends its values to the game,
 * and then writes the selected actor's own file, unless the actor was picked with "Select actor".
 * The shown number is kept per actor and must not outlive a failed step or a new start that finds
 * other values. The section is drawn after the input box, so it follows a typed switch in the same
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "language/label_table.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;

// The text drawn right after a caption of the presets section, in the last frame.
static std::string textAfter(const PluginRig& rig, const std::string& caption)
{
    // "(none)" means the caption was not drawn or nothing came after it. It is kept apart from an
    // empty result, which means the line is there but shows no preset.
    const std::vector<std::string> texts = rig.frameTexts();
    const auto at = std::find(texts.begin(), texts.end(), caption);
    return at == texts.end() || at + 1 == texts.end() ? "(none)" : *(at + 1);
}

// The section's widgets between the inner split's two parts, as kind and label.
TEST(Presets, SectionLayout)
{
    auto entry = [](WidgetKind kind, const std::string& shown) {
        return std::to_string(static_cast<int>(kind)) + ":" + shown;
    };
    PluginRig rig;
    rig.frame(2);
    std::vector<std::string> drawn;
    bool inSection = false;
    for (const Widget& widget : rig.host.frameWidgets) {
        // The end is tested before recording and the start flag is set after it, so neither split
        // widget lands in the list.
        if (widget.kind == WidgetKind::EndSplitB)
            break;
        if (inSection) {
            // A button row has an empty label of its own and its captions in labels, so its text
            // starts with a bar.
            std::string shown = widget.label;
            for (const std::string& label : widget.labels)
                shown += "|" + label;
            drawn.push_back(entry(widget.kind, shown));
        }
        inSection = inSection || widget.kind == WidgetKind::NextSplitB;
    }
    const std::vector<std::string> expected = {
        entry(WidgetKind::Text, "Presets:"),
        entry(WidgetKind::ButtonRow, "|Safe 1|Safe 2|Safe 3"),
        entry(WidgetKind::Text, " "),
        entry(WidgetKind::ButtonRow, "|Load 1|Load 2|Load 3"),
        entry(WidgetKind::Text, " "),
        entry(WidgetKind::Separator, ""),
        entry(WidgetKind::Text, "Selected:      "),
        entry(WidgetKind::SameLine, ""),
        entry(WidgetKind::Text, "Player"),
        entry(WidgetKind::Text, "Loaded Preset: "),
        entry(WidgetKind::SameLine, ""),
        entry(WidgetKind::Text, ""),
    };
    EXPECT_EQ(drawn, expected);
}

TEST(Presets, SafeWritesTheSlotAndShowsItForTheSelectedCompanion)
{
    PluginRig rig;
    rig.writeFile("Save_QAV.txt", valueFileText(uniformValues(5)));
    rig.frame();
    rig.press("Lin");
    // Lin has no file here, so the values read for the player stay current; that is why slot 2
    // receives the fives below.
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "");
    rig.mark();
    rig.press("Safe 2");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Writing to uSave2 successfully"});
    EXPECT_EQ(rig.readFile("uSave2_QAV.txt"), valueFileText(uniformValues(5)));
    EXPECT_FALSE(rig.fileExists("00005639_QAV.txt")) << "the companion's own file is not written";
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "2") << "shown in the frame of the press";
    EXPECT_EQ(textAfter(rig, "Selected:      "), "Lin");
    EXPECT_EQ(rig.plugin->values.loadedPreset[0], 0) << "the player's entry is untouched";
}

// Two buttons and three sliders, so that every value a load sends can be listed.
static std::vector<std::string> smallConfigLines()
{
    // Entry 6 holds the number of buttons and entry 24 the number of sliders, counted from 0.
    // Changing either changes how many morph lines a load sends, and PresetLines must follow.
    std::vector<std::string> lines = validConfigLines();
    lines[6] = "2";
    lines[24] = "3";
    return lines;
}

static std::vector<int> presetValues()
{
    // Starts from zeros, so what is not set below must also be sent as zero: the second button as
    // 0 and the brow colour as its first name, white.
    std::vector<int> values = uniformValues(0);
    // Slider values are hundredths: 50 is sent as 0.5 and 100 as 1.
    values[0] = 50;
    values[1] = 100;
    values[2] = 7;
    values[ValueIndex::FirstButton] = 1;
    values[ValueIndex::SkinTone] = 3;
    values[ValueIndex::HairColor] = 11;
    values[ValueIndex::BeardColor] = 2;
    values[ValueIndex::EyeColor] = 6;
    return values;
}

// What loading presetValues under smallConfigLines sends: two buttons, three sliders, then the
// five colours in panel order. The order is part of the check.
static const std::vector<std::string> PresetLines = {
    "ApplyChargenMorph MorphB1 1", "ApplyChargenMorph MorphB2 0", "ApplyChargenMorph MorphS1 0.5",
    "ApplyChargenMorph MorphS2 1", "ApplyChargenMorph MorphS3 0", "SetSkinTone 3",
    "SetHairColor auburn",         "SetEyebrowColor white",       "SetFacialHairColor blonde",
    "SetEyeColor hazel",
};

TEST(Presets, LoadSendsEveryValueInOrderThenWritesTheActorsFile)
{
    struct LoadCase {
        const char* companion;  // nullptr for the player
        const char* actorFile;
    };
    const LoadCase cases[] = {{nullptr, "Save_QAV.txt"}, {"Sarah", "00005986_QAV.txt"}};
    // The player and a companion must give the same console lines and the same log; only the file
    // written differs.
    for (const LoadCase& c : cases) {
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(smallConfigLines(), "\n"));
        rig.writeFile("uSave1_QAV.txt", valueFileText(presetValues()));
        rig.frame();
        if (c.companion != nullptr)
            rig.press(c.companion);
        // Set after the actor is picked, so the line that picks the companion is not counted among
        // the sent ones.
        rig.mark();
        rig.press("Load 1");

        EXPECT_EQ(rig.newConsole(), PresetLines) << c.actorFile;
        std::vector<std::string> expectedLog = {"Reading from uSave1 successfully"};
        // Two log lines for each command: with the reading line before and the writing line after,
        // ten commands make 22.
        for (const std::string& line : PresetLines)
            expectedLog.insert(expectedLog.end(), {"Command executed:", line});
        // The message says Save for a companion too; which file was really written is checked
        // below.
        expectedLog.push_back("Writing to Save successfully");
        EXPECT_EQ(rig.newLog(), expectedLog) << c.actorFile;
        EXPECT_EQ(rig.readFile(c.actorFile), valueFileText(presetValues())) << c.actorFile;
        EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "1") << c.actorFile;
        EXPECT_EQ(rig.fileExists("Save_QAV.txt"), c.companion == nullptr) << "only the selected actor's file";
    }
}

// While the closest actor is picked no actor file is written, but the slots still are,
// and the section names the actor selected before.
TEST(Presets, SafeAfterSelectActorStillWritesTheSlot)
{
    PluginRig rig;
    rig.writeFile("Save_QAV.txt", valueFileText(presetValues()));
    rig.frame();
    rig.press("Select actor");
    // Leaves out what picking the actor logged, so the slot's message must stand alone.
    rig.mark();
    rig.press("Safe 2");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"Writing to uSave2 successfully"});
    EXPECT_EQ(rig.readFile("uSave2_QAV.txt"), valueFileText(presetValues()));
    EXPECT_EQ(textAfter(rig, "Selected:      "), "Player");
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "2");
}

// A load after "Select actor" goes to the actor picked in the game. The actor the
// section names keeps its look, its file and its shown preset.
TEST(Presets, LoadAfterSelectActorLeavesTheNamedActorsPreset)
{
    PluginRig rig;
    rig.writeFile("Save_QAV.txt", valueFileText(presetValues()));
    rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(1)));
    rig.frame();
    // Gives the player the shown preset 2, so a load of slot 1 that wrongly reached the player
    // would show as 1.
    rig.press("Safe 2");
    rig.press("Select actor");
    rig.mark();
    rig.press("Load 1");
    // Just the first line is compared; the rest of the log lists the commands sent.
    EXPECT_EQ(rig.newLog().front(), "Reading from uSave1 successfully");
    EXPECT_FALSE(rig.newConsole().empty()) << "the picked actor gets the preset";
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), valueFileText(presetValues()));
    EXPECT_EQ(textAfter(rig, "Selected:      "), "Player");
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "2");
}

TEST(Presets, SelectedLineFollowsTheCompanionSwitchInTheSameFrame)
{
    PluginRig rig;
    rig.frame();
    EXPECT_EQ(textAfter(rig, "Selected:      "), "Player");
    rig.type("companionOff");
    EXPECT_EQ(rig.findWidget(WidgetKind::Text, "Selected:      "), nullptr) << "drawn after the box";
    // The preset line stays, with no number, when the line naming the actor is switched off.
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "");
    rig.type("companionOn");
    EXPECT_EQ(textAfter(rig, "Selected:      "), "Player");
}

TEST(Presets, AReplacedCaptionStillWritesItsSlot)
{
    PluginRig rig;
    rig.plugin->labels.entries[LabelSave1] = "Sichern 1";  // kept: no language file is found
    rig.frame();
    // The button is found by its new caption, yet the file must still be slot 1's: the slot does
    // not depend on the label.
    rig.press("Sichern 1");
    EXPECT_TRUE(rig.fileExists("uSave1_QAV.txt"));
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "1");
}

// A slot that holds nothing to load, or a save that does not reach its slot, changes
// nothing the player sees: no line to the game, no file rewritten, the same preset shown.
TEST(Presets, EmptySlotLoadAndFailedSafeChangeNothing)
{
    PluginRig rig;
    rig.writeFile("Save_QAV.txt", valueFileText(presetValues()));
    rig.writeFile("uSave1_QAV.txt", valueFileText(presetValues()));
    rig.frame();
    rig.press("Load 1");
    // Taken after the load, which rewrites the player's file, so the comparison at the end sees
    // only what the failed steps did.
    const std::string saved = rig.readFile("Save_QAV.txt");
    rig.mark();

    // Slot 2 has no file yet. The message differs from the one for a file that exists but holds no
    // value.
    rig.press("Load 2");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"E001 Storage not found!"});
    EXPECT_TRUE(rig.newConsole().empty());
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "1");

    rig.writeFile("uSave2_QAV.txt", "\xEF\xBB\xBF\r\nnone\r\n");  // exists, but no value reads
    rig.press("Load 2");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"E012 Reading from uSave2 fails!"});
    EXPECT_TRUE(rig.newConsole().empty());
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "1");

    // A directory under the slot's name makes the write fail, since no file can take its place.
    std::filesystem::create_directory(rig.folder.pluginFolder() / "uSave3_QAV.txt");
    rig.press("Safe 3");
    EXPECT_EQ(rig.newLog(), std::vector<std::string>{"E008 Writing to uSave3 fails!"});
    EXPECT_EQ(textAfter(rig, "Loaded Preset: "), "1");
    EXPECT_EQ(rig.readFile("Save_QAV.txt"), saved);
    // A failed step must not count as a change of the values either.
    EXPECT_FALSE(rig.plugin->values.valuesChanged);
}

// A new start reads the player's file without a comparison: it keeps the preset shown for
// the player only while that slot still holds the player's values.
TEST(Presets, ANewStartShowsThePlayersPresetOnlyWhileItHolds)
{
    struct StartCase {
        const char* meanwhile;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*act)(PluginRig& rig);
        const char* shown;
    };
    const StartCase cases[] = {
        {"nothing", [](PluginRig&) {}, "1"},
        {"Sam saved to slot 1",
         [](PluginRig& rig) {
             // Sam's own file holds ones, so slot 1 no longer matches the player's values after
             // this save.
             rig.press("Sam");
             rig.press("Safe 1");
         },
         ""},
        {"the player's file edited by hand",
         [](PluginRig& rig) { rig.writeFile("Save_QAV.txt", valueFileText(uniformValues(2))); }, ""},
        {"slot 1 removed", [](PluginRig& rig) { rig.removeFile("uSave1_QAV.txt"); }, ""},
    };
    // Each case begins with the player's values saved to slot 1 and the number 1 shown; then one
    // thing changes before the new start.
    for (const StartCase& c : cases) {
        PluginRig rig;
        rig.writeFile("Save_QAV.txt", valueFileText(presetValues()));
        rig.writeFile("0029D488_QAV.txt", valueFileText(uniformValues(1)));
        rig.frame();
        rig.press("Safe 1");
        c.act(rig);
        // Both keywords run the start again, the second on the state the first one left. In the
        // unchanged case the number must therefore survive two starts.
        for (const char* keyword : {"initial", "showConvert"}) {
            rig.type(keyword);
            // The keyword only asks for the start, which runs in this next frame.
            rig.frame();
            EXPECT_EQ(textAfter(rig, "Loaded Preset: "), c.shown) << c.meanwhile << ", " << keyword;
        }
    }
}
