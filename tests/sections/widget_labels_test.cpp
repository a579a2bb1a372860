// The host's own widgets, as the panel meets them: an ID of its own for every widget
// whatever the texts hold, log lines the log view can hold, a drag widget and its text
// field in the slider slot.
#include <gtest/gtest.h>

#include <sstream>

#include "log/message_log.h"
#include "panel_text.h"
#include "plugin_rig.h"
#include "qav/host_api.h"
#include "script.h"
#include "sections/widget_labels.h"

using namespace qav;
using namespace qav_sim;

namespace {

Lines defaultLanguage() { return Lines(DefaultLabelTexts.begin(), DefaultLabelTexts.end()); }

std::string joinedFaults(const RecordingHost& host)
{
    std::string text;
    for (const std::string& fault : host.idFaults)
        text += fault + "\n";
    return text;
}

// The numbers of a value file, one a line.
std::vector<int> readValuesFile(const PluginRig& rig, const std::string& name)
{
    std::istringstream text(rig.readFile(name));
    std::vector<int> values;
    for (int value = 0; text >> value;)
        values.push_back(value);
    return values;
}

}  // namespace

TEST(WidgetLabels, NoSharedOrEmptyIdWhateverTheTextsHold)
{
    Lines clashing = defaultLanguage();
    clashing[LabelPauseGame] = "Barrett";   // the first companion's name, at the same button index
    clashing[LabelSkinTone] = "-##1";       // the skin tone row's minus button
    clashing[LabelHairColor] = "Hair###x";  // one ID from the "###" on ...
    clashing[LabelBrowColor] = "Brow###x";
    clashing[LabelEyeColor] = "";
    clashing[LabelInput] = "";
    for (LabelId slot : {LabelSave1, LabelSave2, LabelSave3, LabelLoad1, LabelLoad2, LabelLoad3})
        clashing[slot] = "Slot";
    Lines names = validConfigLines();
    for (int k = 0; k < 100; k++)
        names[26 + 4 * static_cast<size_t>(k)] = k % 2 == 0 ? "Eye color" : "";  // a colour slider's caption, or none
    names[26 + 4 * 5] = std::string("\0hidden", 7);  // the host reads a label up to its NUL: an empty one
    const struct {
        const char* name;
        const char* language;  // null: no file
        const char* config;
    } cases[] = {
        {"empty language file", "", nullptr},
        {"no configuration", nullptr, nullptr},
        {"texts equal to other widgets' or empty", nullptr, nullptr},
        {"slider names repeated or empty", nullptr, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        PluginRig rig;
        if (cases[i].language != nullptr)
            rig.writeFile("language.txt", cases[i].language);
        if (i == 2)
            rig.writeFile("language.txt", joinLines(clashing, "\n"));
        if (i == 3)
            rig.writeFile("Config_QAV.txt", joinLines(names, "\n"));
        rig.frame();
        rig.type("sliderAmount");  // the box's other captions
        rig.frame();
        rig.type("buttonAmount");
        rig.frame();
        EXPECT_EQ(joinedFaults(rig.host), "") << cases[i].name;
    }
}

TEST(WidgetLabels, UniqueLabelsReachTheHostAsTheyStand)
{
    PluginRig rig;
    rig.frame();
    for (const char* label : {"Skin tone", "Eye color", "-##1", "+##5", "-##6", "-##43", "Input"})
        EXPECT_TRUE(rig.findWidget(WidgetKind::Button, label) || rig.findWidget(WidgetKind::IntSlider, label) ||
                    rig.findWidget(WidgetKind::InputText, label))
            << label;
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "-##1##slider 1"), nullptr)
        << "a placeholder slider named like the minus button gets a tag";
    EXPECT_EQ(idPartOfLabel("a###b##c"), "###b##c");

    // A tag never joins a label's own trailing '#' into "###", which would hide that '#'.
    Lines language = defaultLanguage();
    for (LabelId row : {LabelSkinTone, LabelHairColor, LabelBrowColor})
        language[row] = "a#";
    PluginRig tagged;
    tagged.writeFile("language.txt", joinLines(language, "\n"));
    tagged.frame();
    for (const char* label : {"a#", "a# ##Hair color", "a# ##Brow color"}) {
        ASSERT_NE(tagged.findWidget(WidgetKind::IntSlider, label), nullptr) << label;
        EXPECT_EQ(shownLabel(label).substr(0, 2), "a#") << label;
    }
    EXPECT_EQ(joinedFaults(tagged.host), "");
    EXPECT_EQ(idPartOfLabel("a##b"), "a##b");
}

TEST(WidgetLabels, WithAnEmptyLanguageFileEachWidgetActsAlone)
{
    PluginRig rig;
    rig.writeFile("language.txt", "");
    rig.writeFile("uSave1_QAV.txt", valueFileText(uniformValues(7)));
    rig.frame();
    rig.mark();
    for (int value : {3, 5, 9})
        rig.slide("##Brow color", value);
    for (const std::string& line : rig.newConsole())
        EXPECT_EQ(line.rfind("SetEyebrowColor ", 0), 0u) << line;
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::BrowColor], 9);
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::HairColor], 0);

    rig.press("##Load 1");
    EXPECT_EQ(rig.plugin->values.loadedPreset[0], 1);
    EXPECT_EQ(rig.plugin->values.currentValues.values[ValueIndex::FirstSlider], 7);

    rig.mark();
    rig.slide("-##3##slider 3", 50);  // no configuration either: the placeholder slider 3
    EXPECT_EQ(rig.newConsole(), Lines{"ApplyChargenMorph -0.5"});
}

TEST(MessageLog, LongLinesAreCutAtACharacterBoundaryWithAMark)
{
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const struct {
        std::string text;
        size_t kept;
    } cases[] = {
        {std::string(HostLogLineLimit, 'a'), HostLogLineLimit},
        {std::string(HostLogLineLimit + 1, 'a'), HostLogLineLimit - LogCutMark.size()},
        {std::string(HostLogLineLimit - LogCutMark.size() - 1, 'a') + euro + std::string(100, 't'),
         HostLogLineLimit - LogCutMark.size() - 1},
        {std::string(HostLogLineLimit - LogCutMark.size() - 3, 'a') + euro + std::string(100, 't'),
         HostLogLineLimit - LogCutMark.size()},
        // A four-byte character whose last byte lies at the cut goes whole.
        {std::string(HostLogLineLimit - LogCutMark.size() - 3, 'a') + "\xF0\x9F\x98\x80" + std::string(100, 't'),
         HostLogLineLimit - LogCutMark.size() - 3},
        // A run of continuation bytes holds no character to keep whole: the text is not lost.
        {"E001 " + std::string(5000, '\x80'), HostLogLineLimit - LogCutMark.size()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptLogBytes(c.text), c.kept) << c.text.size();

    // A 5,000-character "Command executed:" and a 4,201-character morph, logged and shown.
    PluginRig rig;
    Lines language = defaultLanguage();
    language[LabelCommandExecuted] = std::string(5000, 'c');
    rig.writeFile("language.txt", joinLines(language, "\n"));
    Lines config = validConfigLines();
    config[27] = std::string(4201, 'm');
    rig.writeFile("Config_QAV.txt", joinLines(config, "\n"));
    rig.frame();
    rig.type("showConvert");
    rig.frame(2);
    size_t cut = 0;
    for (const std::string& line : rig.log()) {
        EXPECT_LE(line.size(), HostLogLineLimit);
        cut += line.size() == HostLogLineLimit - 1 || line.size() == HostLogLineLimit ? 1 : 0;
    }
    EXPECT_GE(cut, 2u) << "the label and the morph were cut";
    EXPECT_FALSE(rig.host.ending.ended);
}

TEST(SliderSlot, DragSendsEveryStepAndTypingKeepsTheClampedValue)
{
    PluginRig rig;
    std::ostringstream out;
    ScriptSession session{rig.host, rig.game, out};
    runScriptLine(session, "frame");
    rig.mark();
    runScriptLine(session, "drag -##43 30");
    const Lines dragged = rig.newConsole();
    ASSERT_EQ(dragged.size(), 30u) << out.str();
    EXPECT_EQ(dragged[9], "ApplyChargenMorph -0.1");
    EXPECT_EQ(dragged[29], "ApplyChargenMorph -0.3");
    runScriptLine(session, "frame " + std::to_string(SaveDelayFrames));
    EXPECT_EQ(readValuesFile(rig, "Save_QAV.txt")[42], 30);

    // 9, then 99, then 999: held at 100. Enter writes 999 again, which differs from 100.
    runScriptLine(session, "edit -##43 999");
    EXPECT_EQ(rig.newConsole(), (Lines{"ApplyChargenMorph -0", "ApplyChargenMorph -0.9", "ApplyChargenMorph -1",
                                       "ApplyChargenMorph -1"}));
    EXPECT_EQ(rig.plugin->values.currentValues.values[42], 100);
    runScriptLine(session, "edit -##43 -5");  // "-" holds no number; -5, then -5 again at Enter: held at 0
    EXPECT_EQ(rig.newConsole(), (Lines{"ApplyChargenMorph -0", "ApplyChargenMorph -0"}));
    runScriptLine(session, "edit -##43 100");  // at Enter the value already stands at 100: no change
    EXPECT_EQ(rig.newConsole(), (Lines{"ApplyChargenMorph -0", "ApplyChargenMorph -0.1", "ApplyChargenMorph -1"}));
    EXPECT_EQ(rig.plugin->values.currentValues.values[42], 100);
    runScriptLine(session, "frame " + std::to_string(SaveDelayFrames));
    EXPECT_EQ(readValuesFile(rig, "Save_QAV.txt")[42], 100);
    EXPECT_EQ(session.errors, 0) << out.str();
}

TEST(SliderSlot, TheMinilogStaysWhereThePlayerScrolledIt)
{
    PluginRig rig;
    std::ostringstream out;
    ScriptSession session{rig.host, rig.game, out};
    const auto firstInView = [&rig] { return rig.findWidget(WidgetKind::ShowLog, "")->firstLineInView; };
    runScriptLine(session, "frame");
    EXPECT_EQ(firstInView(), 0u) << "the first frame does not scroll";
    rig.frame();
    EXPECT_EQ(firstInView(), rig.log().size() - rig.host.logViewLines) << "the second shows the start-up's end";
    runScriptLine(session, "scroll -2");
    rig.frame(3);
    EXPECT_EQ(firstInView(), rig.log().size() - rig.host.logViewLines - 2) << "and stays where it was put";
    rig.hotkey(5);
    rig.frame();
    const size_t end = rig.log().size() - rig.host.logViewLines;
    EXPECT_EQ(firstInView(), end);
    runScriptLine(session, "scroll -3");
    rig.frame(5);
    EXPECT_EQ(firstInView(), end - 3) << "no new line, no scroll";
    EXPECT_NE(renderPanel(rig.host).find("| (lines " + std::to_string(end - 2) + " to "), std::string::npos);
    rig.hotkey(5);
    rig.frame();
    EXPECT_EQ(firstInView(), end + 1);
}
