// The panel of the last frame as readable text, in drawing order, showing each
// label as a host does: only the part before "##", and '?' for each character the
// host's font lacks, which a line after the panel names.
#pragma once

#include <string>
#include <vector>

#include "recording_host.h"

namespace qav_sim {

// The minilog shows the lines that were in its view when the frame drew it; shared and
// empty widget IDs of the frame follow the panel.
std::string renderPanel(const RecordingHost& host);

// A button (single or in a row) or a slider of the last frame, with the name that
// picks it in a script: the text it shows where no other widget of its kind shows
// it; else its whole label where that is its own; else "N:" and the whole label,
// the N-th widget of its kind with that very label in drawing order.
struct NamedWidget {
    std::string label;  // the whole label
    std::string name;
    int occurrence = 0;              // among the widgets of its kind with this label, from 0
    const Widget* widget = nullptr;  // the slider, or the button or the row holding it
};

// The buttons, or the sliders, of the last frame in drawing order.
std::vector<NamedWidget> nameWidgets(const RecordingHost& host, bool sliders);
// "N:LABEL" read as the place N (from 1) and the label; false for any other text.
bool splitPlace(const std::string& text, int& place, std::string& label);

}  // namespace qav_sim
