// What a frame and each user action cost beyond the host's own work: heap
// allocations (every malloc in the process), opened files, log lines and console
// lines, counted on the minimal host with everything shown. Text formatted for
// display or for a command would reach the host as a log or console line, or cost
// an allocation once it outgrows a string's in-place buffer; the counts see both.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "full_panel.h"
#include "process_counters.h"
#include "sections/presets.h"

using namespace qav;
using namespace qav_sim;

namespace {

struct FullPanel {
    GameFolder folder;
    std::unique_ptr<Plugin> plugin = std::make_unique<Plugin>();

    FullPanel()
    {
        fillFullPanelFolder(folder);
        startFullPanel(*plugin);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; i++)
            drawFrame(minimalHost);
    }

    // The frame in which slider `number` is moved to `position`.
    void slide(int number, int32_t position)
    {
        minimalHost.action.kind = UserAction::Slide;
        minimalHost.action.label = plugin->controls.sliderCaptions[number - 1];
        minimalHost.action.value = position;
        drawFrame(minimalHost);
        ASSERT_TRUE(minimalHost.actionLanded) << "slider " << number << " was not drawn";
    }
};

struct Costs {
    uint64_t allocations = 0;
    uint64_t fileOpens = 0;
    uint64_t logLines = 0;
    uint64_t commandLines = 0;
};

template <typename Work>
Costs measure(Work work)
{
    const uint64_t logBefore = minimalHost.logCalls;
    const uint64_t commandsBefore = minimalHost.commandCalls;
    openCountingWindow();
    work();
    const ProcessCounts counts = closeCountingWindow();
    return Costs{counts.allocations, counts.fileOpens, minimalHost.logCalls - logBefore,
                 minimalHost.commandCalls - commandsBefore};
}

// The C library allocates a FILE and a stream buffer for every file it opens and
// frees both when the file is closed; beyond these an action allocates nothing.
constexpr uint64_t LibraryBlocksPerOpenedFile = 2;

void expectCosts(const Costs& costs, uint64_t fileOpens, uint64_t logLines, uint64_t commandLines)
{
    if (allocationsCounted) {
        EXPECT_EQ(costs.allocations, LibraryBlocksPerOpenedFile * fileOpens) << "heap allocations";
    }
    EXPECT_EQ(costs.fileOpens, fileOpens) << "opened files";
    EXPECT_EQ(costs.logLines, logLines) << "log lines";
    EXPECT_EQ(costs.commandLines, commandLines) << "console lines";
}

constexpr uint64_t LoggedCommand = 2;  // "Command executed:" and the line

}  // namespace

TEST(CountingWindow, SeesAllocationsAndOpenedFiles)
{
    GameFolder folder;
    static int* volatile escaped;  // keeps the compiler from dropping the allocation
    openCountingWindow();
    auto block = std::make_unique<int[]>(64);
    escaped = block.get();
    const ProcessCounts allocated = closeCountingWindow();
    EXPECT_NE(escaped, nullptr);
    EXPECT_EQ(allocated.newCalls, 1u);
    if (allocationsCounted) {
        EXPECT_EQ(allocated.allocations, 1u);
    }
    EXPECT_EQ(allocated.fileOpens, 0u);

    openCountingWindow();
    std::FILE* file = std::fopen("counted.txt", "wb");
    if (file != nullptr)
        std::fclose(file);
    EXPECT_EQ(closeCountingWindow().fileOpens, 1u);
}

TEST(CountingWindow, CountsEveryFormOfNewExceptWhilePaused)
{
    static void* volatile escaped;
    openCountingWindow();
    {
        const CountingPause outer;
        {
            const CountingPause inner;
        }
        auto uncounted = std::make_unique<int>(1);
        escaped = uncounted.get();
    }
    auto single = std::make_unique<int>(2);
    escaped = single.get();
    auto array = std::make_unique<long[]>(16);
    escaped = array.get();
    std::unique_ptr<int> quiet(new (std::nothrow) int(3));
    escaped = quiet.get();
    std::unique_ptr<int[]> quietArray(new (std::nothrow) int[8]);
    escaped = quietArray.get();
    const ProcessCounts counts = closeCountingWindow();
    EXPECT_NE(escaped, nullptr);
    EXPECT_EQ(counts.newCalls, 4u) << "plain, array and both nothrow forms; none inside the pauses, all after them";
}

TEST(SteadyFrame, EverythingShownCostsOnlyTheWidgets)
{
    FullPanel panel;
    panel.frames(1);
    clearMinimalHostCounts();
    panel.frames(1);
    // The frame really shows everything: the colour sliders and the slider morphs; the
    // controls, two companion, quick-morph, save and load rows; the log and the input line.
    EXPECT_EQ(widgetCallCount(WidgetKind::IntSlider), static_cast<size_t>(ColorRowCount + SliderCount));
    EXPECT_EQ(widgetCallCount(WidgetKind::ButtonRow), 6u);
    EXPECT_EQ(widgetCallCount(WidgetKind::ShowLog), 1u);
    EXPECT_EQ(widgetCallCount(WidgetKind::InputText), 1u);

    expectCosts(measure([&] { panel.frames(1000); }), 0, 0, 0);
}

TEST(SteadyFrame, CountingTowardsTheDeferredSaveTouchesNoFile)
{
    FullPanel panel;
    panel.slide(1, 20);
    // The change's frame counts 1; the save falls in the 160th frame.
    expectCosts(measure([&] { panel.frames(158); }), 0, 0, 0);
    expectCosts(measure([&] { panel.frames(1); }), 1, 1, 0);
    EXPECT_EQ(panel.plugin->values.valuesChanged, false);
}

TEST(ActionCosts, OnlyALineNeverSentBeforeIsCopied)
{
    FullPanel panel;
    panel.slide(8, 40);  // the composition buffer grows once, with the first composed line
    const Costs first = measure([&] { panel.slide(7, 40); });
    if (allocationsCounted) {
        EXPECT_GE(first.allocations, 1u) << "the host keeps a copy of a new line";
        EXPECT_LE(first.allocations, 2u) << "the copy is one set node and at most one text block";
    }
    panel.slide(7, 60);
    expectCosts(measure([&] { panel.slide(7, 45); }), 0, LoggedCommand, 1);
}

TEST(ActionCosts, PresetLoadSaveAndStartupAllocateNothingOnceWarm)
{
    FullPanel panel;
    Plugin& plugin = *panel.plugin;
    Appearance appearance = appearanceOf(plugin);
    loadPreset(appearance, 1);
    savePreset(appearance, 2);

    // A load sends 5 buttons, 100 sliders and 5 colours, reads the preset, keeps the look
    // from before it for lookUndo and writes the player's file.
    expectCosts(measure([&] { loadPreset(appearance, 1); }), 3, 110 * LoggedCommand + 2, 110);
    expectCosts(measure([&] { savePreset(appearance, 2); }), 1, 1, 0);

    // "initial" and "loadLanguage" ask the next frame to run everything again.
    const auto startup = [&] {
        plugin.panel.languageLoaded = false;
        plugin.panel.configConverted = false;
        drawFrame(minimalHost);
    };
    startup();
    const Costs again = measure(startup);
    EXPECT_EQ(again.fileOpens, 5u) << "language, configuration, the record of the stored positions, the player's "
                                      "values and slot 2, whose preset the panel shows only while it still holds";
    if (allocationsCounted) {
        EXPECT_EQ(again.allocations, LibraryBlocksPerOpenedFile * again.fileOpens);
    }
    EXPECT_EQ(again.commandLines, 1u) << "PickPlayer";
}
