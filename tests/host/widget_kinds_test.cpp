// The widget kinds' rows against the recording host's slots: each row's call reaches its own
// kind's slot with its arguments, and each action a row names lands on a widget of its kind.
#include <gtest/gtest.h>

#include <tuple>

#include "recording_host.h"

using namespace qav_sim;

namespace {

const char* const RowLabels[] = {"a", "b"};
// Writable, not a literal, because the typing action puts its text into this buffer.
char boxBuffer[8] = "xy";

// Set by the host struct's constructor and valid while that object lives; the draw callback does
// not use its own argument.
RecordingHost* drawingHost = nullptr;

// The numbers differ from one another, so arguments passed in the wrong order would show. The
// fractions are exact in binary, which lets the test compare them with plain equality.
DrawCall sampleCall()
{
    DrawCall call;
    call.label = "label";
    call.labels = RowLabels;
    call.count = 2;
    call.buffer = boxBuffer;
    call.size = sizeof boxBuffer;
    call.value = 7;
    call.minimum = 1;
    call.maximum = 9;
    call.fraction = 0.25f;
    call.minimumFraction = 0.125f;
    call.log = 1;
    call.flag = true;
    return call;
}

// One widget of every kind, in the rows' order (which opens and closes each split in turn).
void drawEveryKind(void*)
{
    for (const WidgetKindRow& row : WidgetKinds) {
        DrawCall call = sampleCall();
        row.call(drawingHost->drawApi, call);
    }
}

struct EveryKindHost {
    RecordingHost host;
    EveryKindHost()
    {
        bindRecordingHost(host);
        // Gives log number 1, which the sample call asks for, a line to show.
        host.logs.push_back(LogBuffer{"log", {"a line"}, false, {}, 0});
        host.draw = drawEveryKind;
        drawingHost = &host;
    }
};

TEST(WidgetKinds, EachRowCallsTheSlotOfItsKindWithItsArguments)
{
    EveryKindHost every;
    drawFrame(every.host);
    const std::vector<Widget>& widgets = every.host.frameWidgets;
    // An ASSERT, because the lines below index the widgets by kind and must not run on a shorter
    // list.
    ASSERT_EQ(widgets.size(), static_cast<size_t>(WidgetKindCount));
    for (const WidgetKindRow& row : WidgetKinds) {
        // Works because each row draws one widget and the rows stand in the order of their kinds,
        // so a kind's number is also its place in the frame.
        const Widget& widget = widgets[static_cast<size_t>(row.kind)];
        EXPECT_EQ(widget.kind, row.kind);
        if (row.labels == LabelsTaken::One) {
            EXPECT_EQ(widget.label, "label") << static_cast<int>(row.kind);
        }
        EXPECT_EQ(widget.labels.size(), row.labels == LabelsTaken::Row ? 2u : 0u) << static_cast<int>(row.kind);
    }
    EXPECT_EQ(widgets[static_cast<size_t>(WidgetKind::Text)].label, "label");
    const Widget& slider = widgets[static_cast<size_t>(WidgetKind::IntSlider)];
    EXPECT_EQ(std::make_tuple(slider.value, slider.minimum, slider.maximum), std::make_tuple(7, 1, 9));
    EXPECT_EQ(widgets[static_cast<size_t>(WidgetKind::BeginSplitB)].minimumFraction, 0.125f);
    EXPECT_EQ(widgets[static_cast<size_t>(WidgetKind::InputText)].size, sizeof boxBuffer);
    EXPECT_EQ(widgets[static_cast<size_t>(WidgetKind::ShowLog)].log, 1u);
}

TEST(WidgetKinds, EveryActionOfARowLandsOnAWidgetOfItsKind)
{
    EveryKindHost every;
    // A row can name two actions; an unused place holds None and is skipped.
    for (const WidgetKindRow& row : WidgetKinds)
        for (const UserAction::Kind kind : {row.action, row.alsoAction}) {
            if (kind == UserAction::None)
                continue;
            every.host.action.kind = kind;
            // The action finds its widget by label: for a row of buttons the second one, "b", and
            // for kinds without a label the empty text.
            every.host.action.label = row.labels == LabelsTaken::Row   ? "b"
                                      : row.labels == LabelsTaken::One ? "label"
                                                                       : "";
            // Text and value are set for every action alike, so the loop needs no case for what
            // each one reads.
            every.host.action.text = "5";
            every.host.action.value = 1;
            drawFrame(every.host);
            EXPECT_TRUE(every.host.frameWidgets[static_cast<size_t>(row.kind)].acted)
                << static_cast<int>(row.kind) << " takes action " << kind;
        }
}

}  // namespace
