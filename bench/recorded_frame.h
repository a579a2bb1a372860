// One frame's drawing calls, recorded once by the recording host and replayed into the
// minimal host from prepared arrays without any of the plugin's logic: the baseline that
// a frame is measured against.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "minimal_host.h"

// One drawing call as the plugin made it, with its texts copied out of the records.
struct RecordedCall {
    void (*call)(const HostDrawApi& draw, qav_sim::DrawCall& arguments) = nullptr;  // its kind's
    qav_sim::DrawCall arguments;
    size_t firstLabel = 0;  // a button row's labels: RecordedFrame::rowLabels[firstLabel..+count)
};

struct RecordedFrame {
    std::vector<RecordedCall> calls;
    std::vector<std::string> texts;  // every label and text, owned here
    std::vector<const char*> rowLabels;
    std::vector<char> inputBuffer;  // the input box's, as long as the longest box drawn
};

// Prepares the replay of the frame `host` recorded last.
inline RecordedFrame prepareReplay(const qav_sim::RecordingHost& host)
{
    RecordedFrame frame;
    size_t textCount = 0;
    for (const qav_sim::Widget& widget : host.frameWidgets)
        textCount += 1 + widget.labels.size();
    frame.texts.reserve(textCount);  // the calls point into it: it never moves
    for (const qav_sim::Widget& widget : host.frameWidgets) {
        RecordedCall recorded;
        recorded.call = qav_sim::widgetKindRow(widget.kind).call;
        qav_sim::DrawCall& call = recorded.arguments;
        call.label = frame.texts.emplace_back(widget.label).c_str();
        recorded.firstLabel = frame.rowLabels.size();
        for (const std::string& label : widget.labels)
            frame.rowLabels.push_back(frame.texts.emplace_back(label).c_str());
        call.count = static_cast<uint32_t>(widget.labels.size());
        call.size = widget.size;
        call.value = widget.value;
        call.minimum = widget.minimum;
        call.maximum = widget.maximum;
        call.fraction = widget.fraction;
        call.minimumFraction = widget.minimumFraction;
        call.log = widget.log;
        call.flag = widget.flag;
        frame.inputBuffer.resize(std::max<size_t>(frame.inputBuffer.size(), widget.size));
        frame.calls.push_back(recorded);
    }
    for (RecordedCall& recorded : frame.calls) {  // the arrays are whole: nothing moves them now
        recorded.arguments.labels = frame.rowLabels.data() + recorded.firstLabel;
        recorded.arguments.buffer = frame.inputBuffer.data();
    }
    return frame;
}

// Calls the host's functions in the recorded order with the recorded arguments,
// through the table given, as the plugin calls through the one it was handed.
inline void replayFrame(RecordedFrame& frame, const HostDrawApi& draw)
{
    for (RecordedCall& recorded : frame.calls)
        recorded.call(draw, recorded.arguments);
}
