/*
 * Checks the log text of a conversion: its detail lines, the faults among them and the catalogue
 * of sentences. A typed keyword only leaves a request, and a later frame does the work and writes
 * the lines, so a test types, draws a frame and then reads the log. mark() sets where newLog()
 * begins and has to come before the frame under test. Expected line numbers and block sizes come
 * from the configuration layout, so they follow a change of the layout, while the sentences
 * themselves are spelled out here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config_lines.h"
#include "language/label_table.h"
#include "plugin/keywords.h"
#include "plugin_rig.h"

using namespace qav;

// True when `run` stands in `lines` as consecutive lines.
static bool containsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run)
{
    // The run must be unbroken and in order, so a stray line between two expected ones fails. An
    // empty run is found in any log that has lines.
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// "line N, " and what the line holds, as the report numbers a line (0-based).
static std::string lineLabel(int line, const char* what) { return "line " + std::to_string(line) + ", " + what; }

// The detail lines of one block: each row up to the one that closes it logs its "line N" label
// and, where it takes a value, the value; then a spacer.
static size_t blockDetailLines(const ConfigSection& section)
{
    // Starts at 1 for the spacer that ends the block.
    size_t count = 1;
    for (int row = 0; row < section.rowCount; row++) {
        // Looks at the row before, so the closing row itself is still counted and the rows after
        // it are not. Three valued rows with the flag on the third give 1 + 2 + 2 + 2 = 7.
        if (row > 0 && (section.rows[row - 1].flags & LineFlag::ClosesControl) != 0)
            break;
        count += section.rows[row].value == LineValue::None ? 1 : 2;
    }
    return count;
}

// Returns the lines strictly between the two marks, or nothing when either is missing. The search
// for last starts at first itself, so the two texts must differ.
static std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& first,
                                        const std::string& last)
{
    const auto begin = std::find(lines.begin(), lines.end(), first);
    const auto end = std::find(begin, lines.end(), last);
    return begin == lines.end() || end == lines.end() ? std::vector<std::string>{}
                                                      : std::vector<std::string>(begin + 1, end);
}

TEST(ConversionReport, ShowConvertLogsEveryValueOnceInFileOrder)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    // The first frame has already converted the file once without details; the mark leaves that
    // pass out of newLog().
    rig.mark();
    rig.type("showConvert");
    EXPECT_TRUE(rig.newLog().empty()) << "keywords log nothing themselves";
    rig.frame();
    const std::vector<std::string> log = rig.newLog();
    EXPECT_EQ(log.front(), "<================================>") << "the start-up sequence runs again";
    EXPECT_EQ(rig.newConsole(), std::vector<std::string>{"PickPlayer"});

    const std::vector<std::string> details =
        between(log, "Reading from Config successfully", "Config conversion successfully");
    ASSERT_EQ(details.size(), 3u + 3 + 13 + 3 + 3 + blockDetailLines(ButtonSection) * ButtonCount + 3 +
                                  blockDetailLines(SliderSection) * SliderCount);
    // clang-format off
    const std::vector<std::string> opening = {
        "line 0, Name: ", "Test config", " ",
        "line 2, select Actor state:", "1", " ",
        "line 3color configuration number: ", "111111",
        "line 3, extract skintone state:", "1", "line 3, extract haircolor state:", "1",
        "line 3, extract browcolor state:", "1", "line 3, extract beardcolor state:", "1",
        "line 3, extract eyecolor state:", "1", " ",
        "line 4, input state:", "1", " ",
        "line 6, button amount", "4", " ",
        "line 8, buttonname:", "Button 1", "line 9, buttonmorph:", "MorphB1 ", " ",
    };
    // clang-format on
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), details.begin()));
    // A slider block's name and morph, then its divider, which closes it; any rows of the
    // layout's between them log their own lines.
    EXPECT_TRUE(containsRun(details, {lineLabel(buttonName(ButtonCount), "buttonname:"), "Button 5",
                                      lineLabel(buttonMorph(ButtonCount), "buttonmorph:"), "MorphB5 ", " ",
                                      lineLabel(ConfigLine::SliderAmount, "slider amount:"), "43", " ",
                                      lineLabel(sliderName(1), "slidername:"), "Slider 1",
                                      lineLabel(sliderMorph(1), "slidermorph:"), "MorphS1 "}));
    // The spacer comes right after the divider's value, and the next block's name follows with
    // nothing in between.
    EXPECT_TRUE(containsRun(
        details, {lineLabel(sliderDivider(1), "sliderdivider:"), "10", " ", lineLabel(sliderName(2), "slidername:")}));
    const std::string last = std::to_string(SliderCount);
    EXPECT_TRUE(containsRun(details, {lineLabel(sliderName(SliderCount), "slidername:"), "Slider " + last,
                                      lineLabel(sliderMorph(SliderCount), "slidermorph:"), "MorphS" + last + " "}));
    const std::vector<std::string> closing = {lineLabel(sliderDivider(SliderCount), "sliderdivider:"), "10", " "};
    // Compared from the end, so nothing may follow the last block's spacer before the success
    // line.
    EXPECT_TRUE(std::equal(closing.begin(), closing.end(), details.end() - static_cast<long>(closing.size())));

    // The request is cleared once its frame has served it, which is why the next frame logs
    // nothing.
    EXPECT_EQ(rig.plugin->requestedWork, nullptr);
    rig.frame();
    EXPECT_TRUE(rig.newLog().empty()) << "one conversion per request";
    rig.type("initial");
    rig.frame();
    EXPECT_EQ(between(rig.newLog(), "Reading from Config successfully", "Config conversion successfully"),
              std::vector<std::string>{})
        << "after initial the conversion is quiet";
}

// Detail lines stand where the conversion took the value, before any fault after it.
TEST(ConversionReport, DetailLinesAroundFaultsAndSignedNumbers)
{
    struct DetailCase {
        int line;
        const char* text;
        // The consecutive log lines expected. For a fault they run from the last values taken to
        // C100: with "x" on the closing line of button 2, its name, morph and spacer come first,
        // then C012 naming "MorphB2 ". For a number they show what was parsed: " -2 and text" logs
        // "-2" and " 3 tenths" logs "3", as leading blanks and trailing text are dropped.
        std::vector<std::string> run;
    };
    // clang-format off
    const DetailCase cases[] = {
        {3, "111112",
         {"line 2, select Actor state:", "1", " ", "C031 Config conversion aborted: ",
          "color configuration number: not valid!", "C100 Config conversion faulty"}},
        {buttonClosing(2), "x",
         {lineLabel(buttonName(2), "buttonname:"), "Button 2", lineLabel(buttonMorph(2), "buttonmorph:"), "MorphB2 ", " ",
          "C012 Config conversion aborted: error near ", "MorphB2 ", "C100 Config conversion faulty"}},
        {sliderClosing(2), "x",
         {lineLabel(sliderDivider(2), "sliderdivider:"), "10", " ", "C015 Config conversion aborted: error near ", "MorphS2 ",
          "C100 Config conversion faulty"}},
        {ConfigLine::SliderAmount, "-7", {lineLabel(ConfigLine::SliderAmount, "slider amount:"), "-7", " ", lineLabel(sliderName(1), "slidername:")}},
        {6, " -2 and text", {"line 6, button amount", "-2", " ", "line 8, buttonname:"}},
        {sliderDivider(1), " 3 tenths", {lineLabel(sliderDivider(1), "sliderdivider:"), "3", " "}},
    };
    // clang-format on
    for (const DetailCase& c : cases) {
        std::vector<std::string> lines = validConfigLines();
        lines[static_cast<size_t>(c.line)] = c.text;
        PluginRig rig;
        rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
        rig.type("showConvert");
        rig.frame();
        // Takes the whole log rather than the part since a mark, so it does not matter which frame
        // wrote the run.
        const std::vector<std::string> log = rig.log();
        EXPECT_TRUE(containsRun(log, c.run)) << "line " << c.line << " holding \"" << c.text << "\"";
    }
}

TEST(ConversionReport, ALine3FaultLogsNoDetailOfLine3)
{
    std::vector<std::string> lines = validConfigLines();
    // Five digits where the valid line has six, so the number is refused before any of its
    // switches is logged.
    lines[3] = "99999";
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
    rig.type("showConvert");
    rig.mark();
    rig.frame();
    for (const std::string& line : rig.newLog())
        EXPECT_EQ(line.rfind("line 3", 0), std::string::npos) << line;
}

static const std::vector<std::string> SentenceCatalogue = {
    "line 0, Name: ",
    "C000 Config conversion aborted: ",
    "error in line 0",
    "C001 Config conversion aborted: ",
    "error in line 1",
    "line 2, select Actor state:",
    "C002 Config conversion aborted: ",
    "error in line 2",
    "C031 Config conversion aborted: ",
    "color configuration number: not valid!",
    "line 3color configuration number: ",
    "line 3, extract skintone state:",
    "line 3, extract haircolor state:",
    "line 3, extract browcolor state:",
    "line 3, extract beardcolor state:",
    "line 3, extract eyecolor state:",
    "line 4, input state:",
    "C004 Config conversion aborted: ",
    "error in line 4",
    "C005 Config conversion aborted: ",
    "error near line 5",
    "line 6, button amount",
    "C010 Config conversion aborted: ",
    "error near button number digit",
    "C011 Config conversion aborted: ",
    "error in button section",
    "line 1, buttonname:",
    "line 2, buttonmorph:",
    "C012 Config conversion aborted: error near ",
    "line 3, slider amount:",
    "C013 Config conversion aborted: ",
    "error near slider number digit",
    "C014 Config conversion aborted: ",
    "error in slider section",
    "line 4, slidername:",
    "line 5, slidermorph:",
    "line 6, sliderdivider:",
    "C015 Config conversion aborted: error near ",
    "C100 Config conversion faulty",
};

TEST(ConversionReport, ShowSentencesLogsTheCatalogueOnce)
{
    PluginRig rig;
    rig.frame();
    rig.type("showSentences");
    rig.mark();
    rig.frame();
    // Compares the complete new log, so a frame that logs anything besides the catalogue fails
    // too.
    EXPECT_EQ(rig.newLog(), SentenceCatalogue);
    rig.frame();
    EXPECT_TRUE(rig.newLog().empty());
}

// The catalogue follows the start-up sequence in the same frame, and replaced labels show in it.
TEST(ConversionReport, CatalogueFollowsTheStartupAndTheLabels)
{
    PluginRig rig;
    rig.frame();
    // Leaves the start-up request pending, so the next frame has two jobs and their order shows in
    // the log.
    rig.type("initial");
    runKeyword(*rig.plugin, "showSentences");  // in the same frame as "initial"
    // Replaced after the keyword ran but before the frame, so it shows only if the sentences are
    // put together when they are logged.
    rig.plugin->labels.entries[LabelErrorIn] = "Fehler in ";
    rig.mark();
    rig.frame();
    const std::vector<std::string> log = rig.newLog();
    ASSERT_GE(log.size(), 39u);
    // Counts back from the end because the start-up lines before the catalogue vary in number:
    // size - 39 is the first sentence and size - 40 the last start-up line. Offsets 2 and 33 are
    // the C000 and C014 detail sentences, both built from the replaced label.
    EXPECT_EQ(log[log.size() - 39], "line 0, Name: ");
    EXPECT_EQ(log[log.size() - 40], "E001 Storage not found!") << "after the player's values";
    EXPECT_EQ(log[log.size() - 39 + 2], "Fehler in line 0");
    EXPECT_EQ(log[log.size() - 39 + 33], "Fehler in slider section");
    EXPECT_TRUE(containsRun(log, {"C000 Config conversion aborted: ", "Fehler in line 0"}));
}
