// A quiet frame, and a frame that only counts towards a deferred save, allocate
// nothing in the plugin: captions, labels and value texts are prepared beforehand.
// The host stand-in's own calls are excluded from the count.
#include <gtest/gtest.h>

#include <cstdarg>

#include "plugin_rig.h"
#include "process_counters.h"

using namespace qav_sim;

namespace {

HostDrawApi originalDraw;
HostLogApi originalLog;
HostConsoleApi originalConsole;

// The host's work inside a call from the plugin is not the plugin's: not counted.
using InHost = CountingPause;

// The plugin draws every text as "%s" and the text itself.
void wrappedText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = va_arg(arguments, const char*);
    va_end(arguments);
    InHost in;
    originalDraw.text(format, text);
}

// Every host operation the plugin calls, wrapped so that the host's allocations are not counted.
void wrapHost(RecordingHost& host)
{
    originalDraw = host.drawApi;
    originalLog = host.logApi;
    originalConsole = host.consoleApi;
    HostDrawApi& d = host.drawApi;
    // clang-format off
    d.separator = [] { InHost in; originalDraw.separator(); };
    d.text = wrappedText;
    d.button = [](const char* l) { InHost in; return originalDraw.button(l); };
    d.inputText = [](const char* l, char* b, uint32_t s, bool f) { InHost in; return originalDraw.inputText(l, b, s, f); };
    d.beginSplitA = [](float a, float b) { InHost in; originalDraw.beginSplitA(a, b); };
    d.nextSplitA = [] { InHost in; originalDraw.nextSplitA(); };
    d.endSplitA = [] { InHost in; originalDraw.endSplitA(); };
    d.beginSplitB = [](float a, float b) { InHost in; originalDraw.beginSplitB(a, b); };
    d.nextSplitB = [] { InHost in; originalDraw.nextSplitB(); };
    d.endSplitB = [] { InHost in; originalDraw.endSplitB(); };
    d.intSlider = [](const char* l, int32_t* v, int32_t a, int32_t b) { InHost in; return originalDraw.intSlider(l, v, a, b); };
    d.showLog = [](uint32_t l, bool f) { InHost in; originalDraw.showLog(l, f); };
    d.buttonRow = [](const char* const* l, uint32_t c) { InHost in; return originalDraw.buttonRow(l, c); };
    d.sameLine = [] { InHost in; originalDraw.sameLine(); };
    host.logApi.appendLog = [](uint32_t l, const char* t) { InHost in; originalLog.appendLog(l, t); };
    host.consoleApi.runCommand = [](const char* l) { InHost in; originalConsole.runCommand(l); };
    // clang-format on
}

// Every slider and every quick-morph button shown.
void writeFullConfig(const PluginRig& rig)
{
    std::vector<std::string> lines = validConfigLines();
    lines[24] = "100";
    lines[6] = "5";
    rig.writeFile("Config_QAV.txt", joinLines(lines, "\n"));
}

// Calls of operator new in the plugin while it draws `frames` frames.
uint64_t allocationsIn(PluginRig& rig, int frames)
{
    openCountingWindow();
    rig.frame(frames);
    return closeCountingWindow().newCalls;
}

}  // namespace

TEST(FrameAllocation, QuietFramesAllocateNothingInThePlugin)
{
    PluginRig rig;
    writeFullConfig(rig);
    wrapHost(rig.host);
    rig.frame();
    rig.frame();
    EXPECT_EQ(allocationsIn(rig, 50), 0u);

    // Frames that count towards a deferred save, then the one that writes it.
    rig.slide("Slider 100", 70);
    rig.press("+##2");
    EXPECT_EQ(allocationsIn(rig, 150), 0u);
    rig.frame(20);
    EXPECT_EQ(rig.plugin->values.valuesChanged, false) << "the save has run";

    // Hidden sections and the amount editor's box.
    rig.type("companionOff");
    rig.type("buttonAmount");
    rig.frame();
    EXPECT_EQ(allocationsIn(rig, 20), 0u);

    // The count does see the plugin's own allocations: a line never sent before is kept.
    openCountingWindow();
    rig.slide("Slider 99", 40);
    EXPECT_GT(closeCountingWindow().newCalls, 0u);
}

// The recording host reuses its records: a frame that draws what the last one drew, every
// widget recorded and its ID claimed, allocates nothing in the host either.
TEST(FrameAllocation, TheRecordingHostReusesItsRecords)
{
    PluginRig rig;
    writeFullConfig(rig);
    rig.frame(2);
    const size_t widgets = rig.host.frameWidgets.size();
    EXPECT_EQ(allocationsIn(rig, 50), 0u);
    EXPECT_EQ(rig.host.frameWidgets.size(), widgets);
    EXPECT_GT(widgets, 200u) << "the full panel";
}
