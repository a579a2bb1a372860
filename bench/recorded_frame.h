// One frame's drawing calls, recorded once through a table that notes every call,
// and replayed into the minimal host from those prepared arrays without any of
// the plugin's logic: the baseline that a frame is measured against.
#pragma once

#include <cstdarg>
#include <cstring>

#include "minimal_host.h"

// One drawing call as the plugin made it. A button row's labels are copied out,
// since the plugin may build that array on its stack; a slider's value is kept
// by value for the same reason.
struct RecordedCall {
    HostCall kind = CallSeparator;
    const char* text = nullptr;  // label, or the text a text call formats
    const char* format = nullptr;
    int32_t firstLabel = 0;      // a button row's labels: RecordedFrame::rowLabels[firstLabel..+count)
    uint32_t count = 0;          // row length, input buffer size or log handle
    int32_t value = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    float fraction = 0;
    float minimumFraction = 0;
    char* buffer = nullptr;
    bool flag = false;
};

struct RecordedFrame {
    static constexpr int MaxCalls = 1024;
    static constexpr int MaxRowLabels = 256;
    RecordedCall calls[MaxCalls];
    const char* rowLabels[MaxRowLabels] = {};
    int callCount = 0;
    int rowLabelCount = 0;
    bool overflowed = false;
};

// The frame that the recording table writes into; null while nothing records.
inline RecordedFrame* recordingFrame = nullptr;

namespace recording {
inline RecordedCall& next(HostCall kind)
{
    static RecordedCall spill;  // absorbs calls beyond the array, which only the overflow flag reports
    RecordedFrame& frame = *recordingFrame;
    if (frame.callCount == RecordedFrame::MaxCalls) {
        frame.overflowed = true;
        return spill;
    }
    RecordedCall& call = frame.calls[frame.callCount++];
    call = RecordedCall{};
    call.kind = kind;
    return call;
}
inline void separator() { next(CallSeparator); }
// The plugin draws every text as "%s" and the text itself.
inline void text(const char* format, ...)
{
    RecordedCall& call = next(CallText);
    call.format = format;
    va_list arguments;
    va_start(arguments, format);
    call.text = va_arg(arguments, const char*);
    va_end(arguments);
}
inline bool button(const char* label)
{
    next(CallButton).text = label;
    return false;
}
inline bool inputText(const char* label, char* buffer, uint32_t size, bool flag)
{
    RecordedCall& call = next(CallInputText);
    call.text = label;
    call.buffer = buffer;
    call.count = size;
    call.flag = flag;
    return false;
}
inline void split(HostCall kind, float fraction, float minimum)
{
    RecordedCall& call = next(kind);
    call.fraction = fraction;
    call.minimumFraction = minimum;
}
inline void beginSplitA(float fraction, float minimum) { split(CallBeginSplitA, fraction, minimum); }
inline void nextSplitA() { next(CallNextSplitA); }
inline void endSplitA() { next(CallEndSplitA); }
inline void beginSplitB(float fraction, float minimum) { split(CallBeginSplitB, fraction, minimum); }
inline void nextSplitB() { next(CallNextSplitB); }
inline void endSplitB() { next(CallEndSplitB); }
inline bool intSlider(const char* label, int32_t* value, int32_t minimum, int32_t maximum)
{
    RecordedCall& call = next(CallIntSlider);
    call.text = label;
    call.value = *value;
    call.minimum = minimum;
    call.maximum = maximum;
    return false;
}
inline void showLog(uint32_t log, bool flag)
{
    RecordedCall& call = next(CallShowLog);
    call.count = log;
    call.flag = flag;
}
inline int32_t buttonRow(const char* const* labels, uint32_t count)
{
    RecordedFrame& frame = *recordingFrame;
    RecordedCall& call = next(CallButtonRow);
    call.count = count;
    call.firstLabel = frame.rowLabelCount;
    if (frame.rowLabelCount + static_cast<int>(count) > RecordedFrame::MaxRowLabels) {
        frame.overflowed = true;
        return -1;
    }
    std::memcpy(frame.rowLabels + frame.rowLabelCount, labels, count * sizeof(const char*));
    frame.rowLabelCount += static_cast<int>(count);
    return -1;
}
inline void sameLine() { next(CallSameLine); }
}  // namespace recording

inline const HostDrawApi RecordingDrawApi = {
    .separator = recording::separator,
    .text = recording::text,
    .button = recording::button,
    .inputText = recording::inputText,
    .beginSplitA = recording::beginSplitA,
    .nextSplitA = recording::nextSplitA,
    .endSplitA = recording::endSplitA,
    .beginSplitB = recording::beginSplitB,
    .nextSplitB = recording::nextSplitB,
    .endSplitB = recording::endSplitB,
    .intSlider = recording::intSlider,
    .showLog = recording::showLog,
    .buttonRow = recording::buttonRow,
    .sameLine = recording::sameLine,
};

// Calls the host's functions in the recorded order with the recorded arguments,
// through the table given, as the plugin calls through the one it was handed.
inline void replayFrame(RecordedFrame& frame, const HostDrawApi& draw)
{
    for (int i = 0; i < frame.callCount; i++) {
        RecordedCall& call = frame.calls[i];
        switch (call.kind) {
        case CallSeparator:
            draw.separator();
            break;
        case CallText:
            draw.text(call.format, call.text);
            break;
        case CallButton:
            draw.button(call.text);
            break;
        case CallInputText:
            draw.inputText(call.text, call.buffer, call.count, call.flag);
            break;
        case CallBeginSplitA:
            draw.beginSplitA(call.fraction, call.minimumFraction);
            break;
        case CallNextSplitA:
            draw.nextSplitA();
            break;
        case CallEndSplitA:
            draw.endSplitA();
            break;
        case CallBeginSplitB:
            draw.beginSplitB(call.fraction, call.minimumFraction);
            break;
        case CallNextSplitB:
            draw.nextSplitB();
            break;
        case CallEndSplitB:
            draw.endSplitB();
            break;
        case CallIntSlider:
            draw.intSlider(call.text, &call.value, call.minimum, call.maximum);
            break;
        case CallShowLog:
            draw.showLog(call.count, call.flag);
            break;
        case CallButtonRow:
            draw.buttonRow(frame.rowLabels + call.firstLabel, call.count);
            break;
        case CallSameLine:
            draw.sameLine();
            break;
        case CallAppendLog:  // not drawing calls: the recording table never notes them
        case CallRunCommand:
        case HostCallCount:
            break;
        }
    }
}
