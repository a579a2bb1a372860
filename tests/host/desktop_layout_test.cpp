// The desktop window's measures, shared with the tools: how wide the host's default font makes
// a text and a button row, and the room each pane of a recorded frame gives its rows.
#include <gtest/gtest.h>

#include "desktop_layout.h"
#include "recording_host.h"

using namespace qav_sim;

TEST(DesktopLayout, TextsAreMeasuredCharacterByCharacterInTheHostsFont)
{
    const struct {
        const char* text;
        float width;
    } cases[] = {
        {"", 0},
        {"Safe 1", 6 * HostFontAdvance},
        {"Gew\xC3\xA4hlt", 7 * HostFontAdvance},  // a Latin-1 letter is one character of two bytes
        {"\xE2\x80\xA6", HostFontAdvance},        // drawn as one '?'
        {"a\xFF"
         "b",
         3 * HostFontAdvance},             // a byte that is not UTF-8 too
        {"a\tb", 6 * HostFontAdvance},     // a tab is four characters wide
        {"ab\r", 2 * HostFontAdvance},     // a CR takes no room
        {"abc\nde", 3 * HostFontAdvance},  // the widest line
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostTextWidth(c.text), c.width) << c.text;
    EXPECT_EQ(hostButtonWidth("Jaw##2"), hostTextWidth("Jaw") + 2 * HostFramePaddingX) << "the part before ## shows";
    EXPECT_EQ(hostButtonRowWidth({"Safe 1", "Safe 2", "Safe 3"}), 3 * hostButtonWidth("Safe 1") + 2 * HostItemSpacingX);
    EXPECT_EQ(hostButtonRowWidth({}), 0);
}

// The panel's structure: a row in the window, the split's left part, the split's right part and
// the second part of the split within it, where the presets stand.
TEST(DesktopLayout, EachRowGetsTheRoomOfItsPaneAtTheDefaultSize)
{
    RecordingHost host;
    const auto widget = [](WidgetKind kind, float fraction = 0) {
        Widget drawn;
        drawn.kind = kind;
        drawn.fraction = fraction;
        if (kind == WidgetKind::ButtonRow)
            drawn.labels = {"Safe 1", "Safe 2"};
        return drawn;
    };
    host.frameWidgets = {
        widget(WidgetKind::ButtonRow),  widget(WidgetKind::BeginSplitA, 0.6f), widget(WidgetKind::ButtonRow),
        widget(WidgetKind::NextSplitA), widget(WidgetKind::BeginSplitB, 0.8f), widget(WidgetKind::ButtonRow),
        widget(WidgetKind::NextSplitB), widget(WidgetKind::ButtonRow),         widget(WidgetKind::EndSplitB),
        widget(WidgetKind::EndSplitA),  widget(WidgetKind::ButtonRow),         widget(WidgetKind::ButtonRow)};
    host.recordedWidgets = host.frameWidgets.size() - 1;  // the last is the frame before's
    const std::vector<ButtonRowRoom> rows = desktopButtonRows(host);
    ASSERT_EQ(rows.size(), 5u);
    // The window's content: its width less its padding; the left part 60 % of it less half the
    // bar, the right part the rest less the bar, as the window measures them.
    const size_t widgets[] = {0, 2, 5, 7, 10};
    const float rooms[] = {803, 478, 319, 319, 803};
    for (size_t i = 0; i < rows.size(); i++) {
        EXPECT_EQ(rows[i].widget, widgets[i]);
        EXPECT_EQ(rows[i].room, rooms[i]) << i;
        EXPECT_EQ(rows[i].needed, hostButtonRowWidth({"Safe 1", "Safe 2"}));
    }
}
