// A host whose widget calls throw, one slot and one call at a time: the frame that the
// throw cuts short still ends every split it began, so the host's widget stack stays
// balanced, and the next frame draws whole.
#include <gtest/gtest.h>

#include <cstdarg>
#include <stdexcept>

#include "plugin_rig.h"

using namespace qav_sim;

namespace {

// clang-format off
enum Slot {
    // The order here must match SlotNames, which enter() and the test index by these values.
    SeparatorSlot, TextSlot, ButtonSlot, InputTextSlot, BeginSplitASlot, NextSplitASlot, EndSplitASlot,
    BeginSplitBSlot, NextSplitBSlot, EndSplitBSlot, IntSliderSlot, ShowLogSlot, ButtonRowSlot, SameLineSlot,
    // NoSlot lies one past the last real slot, so enter() never matches it and a frame drawn with
    // it throws nothing.
    SlotCount, NoSlot = SlotCount
};
// clang-format on

// clang-format off
const char* const SlotNames[SlotCount] = {"separator", "text", "button", "inputText", "beginSplitA",
                                          "nextSplitA", "endSplitA", "beginSplitB", "nextSplitB", "endSplitB",
                                          "intSlider", "showLog", "buttonRow", "sameLine"};
// clang-format on

// Stands between the plugin and the simulator's table: counts each slot's calls, throws
// at one chosen call before the host acts, and counts the splits begun and the ends called.
struct Thrower {
    HostDrawApi host{};
    Slot slot = NoSlot;
    // Counted from 0 within the slot: 0 throws at its first call, 2 at its third.
    int throwAt = 0;
    int calls[SlotCount] = {};
    int begunA = 0, begunB = 0, endedA = 0, endedB = 0;
};
Thrower thrower;

// An end is counted before the throw, so an end call that itself throws still counts as called.
// The other slots only have their calls counted.
void enter(Slot slot)
{
    if (slot == EndSplitASlot)
        thrower.endedA++;
    if (slot == EndSplitBSlot)
        thrower.endedB++;
    // The count goes up even when this call throws, and `call` keeps the value from before it.
    const int call = thrower.calls[slot]++;
    if (slot == thrower.slot && call == thrower.throwAt)
        throw std::runtime_error(SlotNames[slot]);
}

void throwingText(const char* format, ...)
{
    // Comes before va_start, so a throw here never skips the va_end that must pair with it.
    enter(TextSlot);
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatHostText(format, arguments);
    va_end(arguments);
    // The text is already formatted; passing it through "%s" keeps a percent sign in it from being
    // read as a format again.
    thrower.host.text("%s", text.c_str());
}

// The lambdas capture nothing, as plain function pointers require, so they share their state
// through the global `thrower`.
const HostDrawApi ThrowingDrawApi = [] {
    HostDrawApi d{};
    // clang-format off
    d.separator = [] { enter(SeparatorSlot); thrower.host.separator(); };
    d.text = throwingText;
    d.button = [](const char* label) { enter(ButtonSlot); return thrower.host.button(label); };
    d.inputText = [](const char* label, char* buffer, uint32_t size, bool confirms) {
        enter(InputTextSlot);
        return thrower.host.inputText(label, buffer, size, confirms);
    };
    d.beginSplitA = [](float fraction, float minimum) {
        enter(BeginSplitASlot);
        thrower.host.beginSplitA(fraction, minimum);
        // Counted only once the host's begin has returned: a begin that throws opened no split and
        // is owed no end.
        thrower.begunA++;
    };
    d.nextSplitA = [] { enter(NextSplitASlot); thrower.host.nextSplitA(); };
    d.endSplitA = [] { enter(EndSplitASlot); thrower.host.endSplitA(); };
    d.beginSplitB = [](float fraction, float minimum) {
        enter(BeginSplitBSlot);
        thrower.host.beginSplitB(fraction, minimum);
        thrower.begunB++;
    };
    d.nextSplitB = [] { enter(NextSplitBSlot); thrower.host.nextSplitB(); };
    d.endSplitB = [] { enter(EndSplitBSlot); thrower.host.endSplitB(); };
    d.intSlider = [](const char* label, int32_t* value, int32_t minimum, int32_t maximum) {
        enter(IntSliderSlot);
        return thrower.host.intSlider(label, value, minimum, maximum);
    };
    d.showLog = [](uint32_t log, bool flag) { enter(ShowLogSlot); thrower.host.showLog(log, flag); };
    d.buttonRow = [](const char* const* labels, uint32_t count) {
        enter(ButtonRowSlot);
        return thrower.host.buttonRow(labels, count);
    };
    d.sameLine = [] { enter(SameLineSlot); thrower.host.sameLine(); };
    // clang-format on
    return d;
}();

// Draws one frame through the throwing table. The counts stay in `thrower` for the caller to read
// until the next call resets them.
void drawThrowing(PluginRig& rig, Slot slot, int throwAt)
{
    thrower = Thrower{};
    thrower.host = rig.host.drawApi;
    thrower.slot = slot;
    thrower.throwAt = throwAt;
    rig.plugin->panel.drawApi = &ThrowingDrawApi;
    rig.frame();
    // Reached only if rig.frame() returns, so the exception has to be caught inside the frame.
    rig.plugin->panel.drawApi = &rig.host.drawApi;
}

}  // namespace

TEST(FrameExceptions, EverySplitBegunIsEndedWhicheverWidgetThrows)
{
    PluginRig rig;
    rig.writeFile("Config_QAV.txt", joinLines(validConfigLines(), "\n"));
    rig.frame();
    drawThrowing(rig, NoSlot, 0);
    // Copied out because every later drawThrowing() clears `thrower.calls`.
    int callsPerFrame[SlotCount];
    std::copy(std::begin(thrower.calls), std::end(thrower.calls), callsPerFrame);
    // With one split of each kind in a full frame, the comparisons below can't pass merely as 0 ==
    // 0 throughout.
    ASSERT_EQ(thrower.begunA, 1);
    ASSERT_EQ(thrower.begunB, 1);
    int throwingFrames = 0;

    for (int slot = 0; slot < SlotCount; slot++) {
        for (int at = 0; at < callsPerFrame[slot]; at++) {
            SCOPED_TRACE(std::string(SlotNames[slot]) + " throws at its call " + std::to_string(at));
            drawThrowing(rig, static_cast<Slot>(slot), at);
            throwingFrames++;
            // A throw in beginSplitA gives 0 and 0; one in a widget after it, or in endSplitA
            // itself, must give 1 and 1.
            EXPECT_EQ(thrower.endedA, thrower.begunA);
            EXPECT_EQ(thrower.endedB, thrower.begunB);
            rig.frame();
            ASSERT_FALSE(rig.host.frameWidgets.empty());
            EXPECT_EQ(rig.host.frameWidgets.back().kind, WidgetKind::EndSplitA) << "the next frame draws whole";
        }
    }
    // Keeps the test from passing on a nearly empty panel, where the loops would try few throws or
    // none.
    EXPECT_GT(throwingFrames, 100) << "a throw at every widget call of a full panel";
}
