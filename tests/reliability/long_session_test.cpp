// A long session of slider drags, colour steps, typed commands and hotkeys keeps
// the plugin's memory bounded. The host here keeps a bounded log, as a real one
// does, so that what grows can only be the plugin's.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include "plugin_rig.h"

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer's runtime; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace qav_sim;

namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps freed blocks resident in its quarantine, so only the
// bytes in use say anything there; and its frames are slower, so the session is shorter.
constexpr bool ResidentSizeMeaningful = false;
constexpr int SessionFrames = 60000;
size_t bytesInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr bool ResidentSizeMeaningful = true;
constexpr int SessionFrames = 300000;
size_t bytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif
// Long enough for every distinct command line of the session to have been sent once:
// the plugin keeps one copy of each line it hands the host.
constexpr int WarmUpFrames = 20000;
const char* const TypedCommands[] = {"ToggleGamePause", "SetScale 1", "SkintoneOff", "SkintoneOn",
                                     "buttonAmount",    "3",          "x",           "player.additem f 1"};

// What the host keeps of the log and the console, given back as a host with a bounded log would.
void trimHostRecords(PluginRig& rig)
{
    rig.host.logs.front().lines = {};
    rig.host.consoleLines = {};
    rig.mark();
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One frame of the session: mostly slider drags, now and then a colour step,
// a typed command, a preset save or a hotkey.
void sessionFrame(PluginRig& rig, int frame)
{
    if (frame % 5000 == 0)
        rig.type(TypedCommands[(frame / 5000) % std::size(TypedCommands)]);
    else if (frame % 997 == 0)
        rig.press(frame % 2 == 0 ? "+##2" : "-##2");
    else if (frame % 7919 == 0)
        rig.press("Safe 3");
    else if (frame % 3 == 0)
        rig.slide("Slider " + std::to_string(1 + frame % 43), frame % 101);
    else
        rig.frame();
    if (frame % 1013 == 0)
        rig.hotkey(1 + frame % 5);
}

}  // namespace

TEST(LongSession, MemoryStaysBounded)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    for (int frame = 0; frame < WarmUpFrames; frame++)
        sessionFrame(rig, frame);
    trimHostRecords(rig);
    const size_t inUseBefore = bytesInUse();
    const long peakBefore = peakResidentKilobytes();

    for (int frame = WarmUpFrames; frame < SessionFrames; frame++) {
        sessionFrame(rig, frame);
        if (frame % 10000 == 0)
            trimHostRecords(rig);
    }
    trimHostRecords(rig);
    const size_t inUseAfter = bytesInUse();
    const long peakAfter = peakResidentKilobytes();

    const long inUseGrowth = static_cast<long>(inUseAfter) - static_cast<long>(inUseBefore);
    std::printf("long session: %d frames, heap in use %zu -> %zu bytes (%+ld), peak resident %ld -> %ld kB\n",
                SessionFrames, inUseBefore, inUseAfter, inUseGrowth, peakBefore, peakAfter);
    EXPECT_LT(inUseGrowth, 1L << 20) << "the heap grew by more than a megabyte";
    if (ResidentSizeMeaningful) {
        EXPECT_LT(peakAfter - peakBefore, 64L * 1024) << "the peak resident size grew by more than 64 MB";
    }
}
