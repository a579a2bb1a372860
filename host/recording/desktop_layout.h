// How the desktop window lays out and measures the panel, shared with the tools so that they
// tell without a window what it shows: its default size, how its splits divide the room, and
// how wide the host's default font makes a button row. The window draws with the widget
// library's default font and style, which the host keeps too; openGuiWindow refuses a library
// whose defaults differ from these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qav_sim {

struct RecordingHost;

inline constexpr int DesktopWindowWidth = 1280;
inline constexpr int DesktopWindowHeight = 900;
inline constexpr float DesktopPanelShare = 0.64f;  // of the window's width; the game pane takes the rest
inline constexpr float DesktopSplitterThickness = 6.0f;

// The widget library's default style and font, in pixels.
inline constexpr float HostWindowPadding = 8;  // around a window's content; a split's parts have none
inline constexpr float HostFramePaddingX = 4;  // on each side of a button's text
inline constexpr float HostItemSpacingX = 8;   // between widgets side by side
inline constexpr float HostFontSize = 13;
// Every character the default font draws, the '?' it draws for the others included, advances
// the pen by this much; a tab by four of them.
inline constexpr float HostFontAdvance = 7;

// The width of a text in the host's default font: that of its longest line.
float hostTextWidth(std::string_view text);
// A button's width: its label's shown part (before any "##") between the frame's padding.
float hostButtonWidth(std::string_view label);
// A row of buttons side by side.
float hostButtonRowWidth(const std::vector<std::string_view>& labels);

// A button row of a recorded frame, with the width it needs and the room its pane gives it in
// the desktop window at its default size and splits. The window wraps a row that needs more.
struct ButtonRowRoom {
    size_t widget = 0;  // its index in the host's frameWidgets
    float needed = 0;
    float room = 0;
};

// Every button row of the host's last frame, in drawing order. The panes that hold rows (the
// panel's window and the parts of its splits) are measured without a vertical scroll bar,
// which they show only once their rows wrap.
std::vector<ButtonRowRoom> desktopButtonRows(const RecordingHost& host);

}  // namespace qav_sim
