#include "desktop_layout.h"

#include <algorithm>
#include <cmath>

#include "recording_host.h"
#include "utf8_text.h"

namespace qav_sim {

float hostTextWidth(std::string_view text)
{
    float widest = 0;
    float line = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::max<size_t>(utf8SequenceLength(text, at), 1);  // a stray byte draws as '?'
        const char byte = text[at];
        at += length;
        if (byte == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if (byte == '\t') {
            line += 4 * HostFontAdvance;
        } else if (byte != '\r') {  // the font skips a CR
            line += HostFontAdvance;
        }
    }
    return std::max(widest, line);
}

float hostButtonWidth(std::string_view label)
{
    return hostTextWidth(label.substr(0, label.find("##"))) + 2 * HostFramePaddingX;
}

float hostButtonRowWidth(const std::vector<std::string_view>& labels)
{
    float width = labels.empty() ? 0 : HostItemSpacingX * static_cast<float>(labels.size() - 1);
    for (std::string_view label : labels)
        width += hostButtonWidth(label);
    return width;
}

namespace {

// A split being walked: the width it divides and that of its first part.
struct SplitRoom {
    bool sideBySide = false;
    float area = 0;
    float first = 0;
};

// The library sizes a child window in whole pixels. A side-by-side split's first part takes its
// share of the room less half the bar; the second takes what the bar leaves.
SplitRoom beganSplit(bool sideBySide, float fraction, float room)
{
    const float first = sideBySide ? std::floor(room * fraction - DesktopSplitterThickness / 2) : std::floor(room);
    return {sideBySide, room, first};
}

float secondPartWidth(const SplitRoom& split)
{
    return split.sideBySide ? std::floor(split.area - split.first - DesktopSplitterThickness) : split.area;
}

}  // namespace

std::vector<ButtonRowRoom> desktopButtonRows(const RecordingHost& host)
{
    std::vector<ButtonRowRoom> rows;
    std::vector<SplitRoom> splits;
    float room = std::floor(DesktopWindowWidth * DesktopPanelShare) - 2 * HostWindowPadding;
    const size_t count = std::min(host.recordedWidgets, host.frameWidgets.size());
    for (size_t i = 0; i < count; i++) {
        const Widget& widget = host.frameWidgets[i];
        switch (widget.kind) {
        case WidgetKind::BeginSplitA:
        case WidgetKind::BeginSplitB:
            splits.push_back(beganSplit(widget.kind == WidgetKind::BeginSplitA, widget.fraction, room));
            room = splits.back().first;
            break;
        case WidgetKind::NextSplitA:
        case WidgetKind::NextSplitB:
            if (!splits.empty())
                room = secondPartWidth(splits.back());
            break;
        case WidgetKind::EndSplitA:
        case WidgetKind::EndSplitB:
            if (!splits.empty()) {
                room = splits.back().area;
                splits.pop_back();
            }
            break;
        case WidgetKind::ButtonRow:
            rows.push_back({i, hostButtonRowWidth({widget.labels.begin(), widget.labels.end()}), room});
            break;
        default:
            break;
        }
    }
    return rows;
}

}  // namespace qav_sim
