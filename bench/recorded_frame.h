// One frame's drawing calls, recorded once by the recording host and replayed into the
// minimal host from prepared arrays without any of the plugin's logic: the baseline that
// a frame is measured against.
#pragma once

#include <string>
#include <vector>

#include "minimal_host.h"

// One drawing call as the plugin made it, with its texts copied out of the records.
struct RecordedCall {
    WidgetKind kind = WidgetKind::Separator;
    const char* text = nullptr;  // label, or the text a text call drew
    size_t firstLabel = 0;       // a button row's labels: RecordedFrame::rowLabels[firstLabel..+count)
    uint32_t count = 0;          // row length, input buffer size or log handle
    int32_t value = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    float fraction = 0;
    float minimumFraction = 0;
    bool flag = false;
};

struct RecordedFrame {
    std::vector<RecordedCall> calls;
    std::vector<std::string> texts;  // every label and text, owned here
    std::vector<const char*> rowLabels;
    std::vector<char> inputBuffer;   // the input box's, as long as the longest box drawn
};

// Prepares the replay of the frame `host` recorded last.
inline RecordedFrame prepareReplay(const RecordingHost& host)
{
    RecordedFrame frame;
    size_t textCount = 0;
    for (const Widget& widget : host.frameWidgets)
        textCount += 1 + widget.labels.size();
    frame.texts.reserve(textCount);  // the calls point into it: it never moves
    for (const Widget& widget : host.frameWidgets) {
        RecordedCall call;
        call.kind = widget.kind;
        call.text = frame.texts.emplace_back(widget.label).c_str();
        call.firstLabel = frame.rowLabels.size();
        for (const std::string& label : widget.labels)
            frame.rowLabels.push_back(frame.texts.emplace_back(label).c_str());
        call.count = widget.kind == WidgetKind::ButtonRow   ? static_cast<uint32_t>(widget.labels.size())
                     : widget.kind == WidgetKind::InputText ? widget.size
                                                            : widget.log;
        call.value = widget.value;
        call.minimum = widget.minimum;
        call.maximum = widget.maximum;
        call.fraction = widget.fraction;
        call.minimumFraction = widget.minimumFraction;
        call.flag = widget.flag;
        if (widget.kind == WidgetKind::InputText && frame.inputBuffer.size() < widget.size)
            frame.inputBuffer.resize(widget.size);
        frame.calls.push_back(call);
    }
    return frame;
}

// Calls the host's functions in the recorded order with the recorded arguments,
// through the table given, as the plugin calls through the one it was handed.
inline void replayFrame(RecordedFrame& frame, const HostDrawApi& draw)
{
    for (RecordedCall& call : frame.calls) {
        switch (call.kind) {
        case WidgetKind::Separator:
            draw.separator();
            break;
        case WidgetKind::Text:
            draw.text("%s", call.text);
            break;
        case WidgetKind::Button:
            draw.button(call.text);
            break;
        case WidgetKind::InputText:
            draw.inputText(call.text, frame.inputBuffer.data(), call.count, call.flag);
            break;
        case WidgetKind::BeginSplitA:
            draw.beginSplitA(call.fraction, call.minimumFraction);
            break;
        case WidgetKind::NextSplitA:
            draw.nextSplitA();
            break;
        case WidgetKind::EndSplitA:
            draw.endSplitA();
            break;
        case WidgetKind::BeginSplitB:
            draw.beginSplitB(call.fraction, call.minimumFraction);
            break;
        case WidgetKind::NextSplitB:
            draw.nextSplitB();
            break;
        case WidgetKind::EndSplitB:
            draw.endSplitB();
            break;
        case WidgetKind::IntSlider:
            draw.intSlider(call.text, &call.value, call.minimum, call.maximum);
            break;
        case WidgetKind::ShowLog:
            draw.showLog(call.count, call.flag);
            break;
        case WidgetKind::ButtonRow:
            draw.buttonRow(frame.rowLabels.data() + call.firstLabel, call.count);
            break;
        case WidgetKind::SameLine:
            draw.sameLine();
            break;
        }
    }
}
