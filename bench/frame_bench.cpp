// What the panel costs: a steady frame with everything shown against the same
// host calls replayed without the plugin, and the work that each user action
// starts. Every benchmark also reports, per iteration, the allocations made
// through operator new, every malloc in the process (the C library's own
// included), the files opened and the log and console lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "full_panel.h"
#include "process_counters.h"
#include "recorded_frame.h"
#include "sections/presets.h"
#include "storage/actor_storage.h"
#include "storage/look_migration.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

using namespace qav;
using namespace qav_sim;

namespace {

struct BenchPanel {
    GameFolder folder;
    std::unique_ptr<Plugin> plugin = std::make_unique<Plugin>();

    BenchPanel()
    {
        fillFullPanelFolder(folder);
        startFullPanel(*plugin);
        drawCallback(nullptr);
    }
};

// Wraps the timed loop: counts from its start to its end and reports per iteration.
// Under callgrind started with --collect-atstart=no it also collects instructions
// only inside the loop (bench/instructions.sh).
struct CountedRun {
    benchmark::State& state;
    uint64_t logsBefore = minimalHost.logCalls;
    uint64_t commandsBefore = minimalHost.commandCalls;

    explicit CountedRun(benchmark::State& state) : state(state)
    {
        openCountingWindow();
        CALLGRIND_TOGGLE_COLLECT;
    }

    ~CountedRun()
    {
        CALLGRIND_TOGGLE_COLLECT;
        const ProcessCounts counts = closeCountingWindow();
        const auto perIteration = [&](double value) {
            return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
        };
        state.counters["allocs"] = perIteration(static_cast<double>(counts.newCalls));
        state.counters["mallocs"] = perIteration(static_cast<double>(counts.allocations));
        state.counters["fopens"] = perIteration(static_cast<double>(counts.fileOpens));
        state.counters["logs"] = perIteration(static_cast<double>(minimalHost.logCalls - logsBefore));
        state.counters["commands"] = perIteration(static_cast<double>(minimalHost.commandCalls - commandsBefore));
    }
};

// A steady frame drawn once into a recording host, its calls prepared for replay.
RecordedFrame recordSteadyFrame(Plugin& plugin)
{
    RecordingHost recorder;
    bindRecordingHost(recorder);
    recorder.draw = drawCallback;
    plugin.panel.drawApi = &recorder.drawApi;
    drawFrame(recorder);
    plugin.panel.drawApi = &minimalHost.drawApi;
    bindRecordingHost(minimalHost);
    return prepareReplay(recorder);
}

// The timed loop and the counting around it with nothing inside: what the other
// figures include beyond their own work.
// The minimal host's table behind a pointer the compiler cannot see through, as
// the plugin's own is: otherwise it would inline the host's functions into the
// replay, which would then make no call at all.
const HostDrawApi& runtimeDrawApi()
{
    const HostDrawApi* api = &minimalHost.drawApi;
    benchmark::DoNotOptimize(api);
    return *api;
}

void EmptyIteration(benchmark::State& state)
{
    CountedRun run(state);
    for (auto _ : state)
        benchmark::ClobberMemory();
}

void SteadyFrame(benchmark::State& state)
{
    BenchPanel panel;
    CountedRun run(state);
    for (auto _ : state)
        drawCallback(nullptr);
}

void ReplayedCalls(benchmark::State& state)
{
    BenchPanel panel;
    RecordedFrame frame = recordSteadyFrame(*panel.plugin);
    state.counters["calls"] = static_cast<double>(frame.calls.size());
    const HostDrawApi& draw = runtimeDrawApi();
    CountedRun run(state);
    for (auto _ : state)
        replayFrame(frame, draw);
}

// Both sides in alternating blocks of one run, so that a busy machine slows both
// alike, and each side first in every other iteration, since the block that runs
// second finds the timer's and the loop's code warm. The figures are each side's
// fastest block: on a shared machine a block that another process interrupted
// only ever takes longer.
void FrameOverReplay(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int Block = 16;
    BenchPanel panel;
    RecordedFrame frame = recordSteadyFrame(*panel.plugin);
    const HostDrawApi& draw = runtimeDrawApi();
    const auto timeFrames = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < Block; i++)
            drawCallback(nullptr);
        return Clock::now() - start;
    };
    const auto timeReplays = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < Block; i++)
            replayFrame(frame, draw);
        return Clock::now() - start;
    };
    Clock::duration bestFrames = Clock::duration::max();
    Clock::duration bestReplays = Clock::duration::max();
    bool framesFirst = true;
    for (auto _ : state) {
        if (framesFirst) {
            bestFrames = std::min(bestFrames, timeFrames());
            bestReplays = std::min(bestReplays, timeReplays());
        } else {
            bestReplays = std::min(bestReplays, timeReplays());
            bestFrames = std::min(bestFrames, timeFrames());
        }
        framesFirst = !framesFirst;
    }
    const double frameNs = std::chrono::duration<double, std::nano>(bestFrames).count() / Block;
    const double replayNs = std::chrono::duration<double, std::nano>(bestReplays).count() / Block;
    state.counters["frame_ns"] = frameNs;
    state.counters["replay_ns"] = replayNs;
    state.counters["ratio"] = frameNs / replayNs;
}

// A slider moved to a position whose line has been sent before, as in a drag: one
// command line, two log lines and the frame around them.
void SliderChangeFrame(benchmark::State& state)
{
    BenchPanel panel;
    Plugin& plugin = *panel.plugin;
    const char* caption = plugin.controls.sliderCaptions[49];
    constexpr int32_t Positions[2] = {40, 60};
    const auto slideTo = [&](int32_t position) {
        minimalHost.action.kind = UserAction::Slide;
        minimalHost.action.label.assign(caption);
        minimalHost.action.value = position;
        drawFrame(minimalHost);
    };
    for (int32_t position : Positions)
        slideTo(position);
    CountedRun run(state);
    int next = 0;
    for (auto _ : state) {
        slideTo(Positions[next]);
        next = 1 - next;
    }
}

// "Load 1": reads the preset, sends every slider, button and colour value and writes the player's file.
void PresetLoad(benchmark::State& state)
{
    BenchPanel panel;
    Appearance appearance = appearanceOf(*panel.plugin);
    loadPreset(appearance, 1);
    CountedRun run(state);
    for (auto _ : state)
        loadPreset(appearance, 1);
}

// The save that follows every change: all the selected actor's values to its file.
void ActorSave(benchmark::State& state)
{
    BenchPanel panel;
    Plugin& plugin = *panel.plugin;
    saveActorValues(plugin.values, plugin.log);
    CountedRun run(state);
    for (auto _ : state)
        saveActorValues(plugin.values, plugin.log);
}

// The frame after "initial" and "loadLanguage": the language file, the start-up
// sequence with the complete configuration, "PickPlayer" and the player's values.
void StartupFrame(benchmark::State& state)
{
    BenchPanel panel;
    Plugin& plugin = *panel.plugin;
    const auto startup = [&] {
        plugin.panel.languageLoaded = false;
        plugin.panel.configConverted = false;
        drawCallback(nullptr);
    };
    startup();
    CountedRun run(state);
    for (auto _ : state)
        startup();
}

// A start whose configuration has the first two sliders' blocks swapped against the
// folder's record: the start-up frame moves all 31 value files (the player's, the three
// presets, the 27 companions'), each with numbers of its own, after their backup, and
// writes the record. Between iterations, outside the timing and the instruction count,
// the backup folders go and the other configuration comes, so that every start moves the
// files back. The counts of allocations and files include that setup.
void StartupMovingLooks(benchmark::State& state)
{
    BenchPanel panel;
    Plugin& plugin = *panel.plugin;
    for (int index = 0; index < ValueFileCount; index++) {
        std::vector<int> values = typicalValues();
        values[ValueIndex::FirstSlider] = index;
        values[ValueIndex::FirstSlider + 1] = 100 - index;
        writePluginFile(panel.folder, valueFileName(index), valueFileText(values));
    }
    std::vector<std::string> swapped = fullPanelConfigLines();
    for (int line = 0; line < 3; line++)
        std::swap(swapped[ConfigLine::FirstSlider + line],
                  swapped[ConfigLine::FirstSlider + ConfigLine::SliderBlock + line]);
    const std::string configs[2] = {joinLines(swapped), joinLines(fullPanelConfigLines())};
    int next = 0;
    const auto prepare = [&] {
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(panel.folder.pluginFolder()))
            if (entry.is_directory())
                std::filesystem::remove_all(entry.path());
        writePluginFile(panel.folder, "Config_QAV.txt", configs[next]);
        next = 1 - next;
        plugin.panel.configConverted = false;
    };
    prepare();
    drawCallback(nullptr);
    CountedRun run(state);
    for (auto _ : state) {
        state.PauseTiming();
        CALLGRIND_TOGGLE_COLLECT;
        prepare();
        CALLGRIND_TOGGLE_COLLECT;
        state.ResumeTiming();
        drawCallback(nullptr);
    }
}

}  // namespace

BENCHMARK(EmptyIteration);
BENCHMARK(SteadyFrame);
BENCHMARK(ReplayedCalls);
BENCHMARK(FrameOverReplay);
BENCHMARK(SliderChangeFrame);
BENCHMARK(PresetLoad);
BENCHMARK(ActorSave);
BENCHMARK(StartupFrame);
BENCHMARK(StartupMovingLooks);

BENCHMARK_MAIN();
