// Checks a configuration file by running the plugin's own reader, converter and
// control check on fresh records, and the plugin's first frame on the file through the
// recording host, then explains the result line by line: the faults the plugin reports,
// the faults it would report next once those are fixed, the mistakes it accepts
// silently, and the panel that the file gives. It reads what the plugin reads and only
// counts the rest, so lines past those cost next to nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/check_codes.h"
#include "config/color_row_table.h"
#include "storage/look_layout.h"

namespace qav_config {

// One reported problem, tied to a 0-based file line (or -1 for the whole file).
struct Finding {
    std::string code;  // the plugin's code ("C011", "A003"), or a check code's name ("morph-blank")
    // Where the report lists it: a plugin fault shows at its stop or, once the faults before
    // it are fixed, after it; a check code's row says for its own findings.
    FindingSection section = FindingSection::Warnings;
    int line = -1;
    std::string what;                      // what the line is for
    std::string holds;                     // what the line holds, as a person reads it
    std::string should;                    // what it should hold
    std::vector<std::string> pluginLines;  // the plugin's own log lines for it
};

struct ShownButton {
    std::string caption;
    std::string morph;
};

struct ShownSlider {
    std::string caption;
    std::string morph;
    int32_t top = 0;  // the slider runs from 0 to top
};

// A widget of the panel, with its whole label: one of the panel's own, or a button or slider
// of the configuration.
struct PanelWidget {
    std::string label;
    int row = -1;      // the button row it sits in, or -1
    int line = -1;     // the 0-based line its label comes from, or -1 for the panel's own
    std::string what;  // how the report names it
    int labelId = -1;  // the label entry its text comes from (language file line labelId + 1), or -1
};

// Two widgets look alike when their whole labels are equal and show a text. The plugin keeps
// their IDs apart, so both work; labels that differ only after "##" were set apart on purpose.
bool labelsLookAlike(const PanelWidget& a, const PanelWidget& b);

// A button row of the panel in the simulator's desktop window at its default size: the width
// its buttons need in the host's default font, and the room its pane gives it. The window
// wraps a row that needs more.
struct PanelRowWidth {
    float needed = 0;
    float room = 0;
};

// What the panel shows after the conversion, faulty or not.
struct PanelSummary {
    std::string name;
    bool companions = false;
    bool colorRows[qav::ColorRowCount] = {};  // by the rows of ColorRows
    bool input = false;
    int32_t buttonAmount = 0;
    int32_t sliderAmount = 0;
    std::vector<ShownButton> buttons;
    std::vector<ShownSlider> sliders;
    std::vector<PanelWidget>
        widgets;  // as the plugin's first frame drew them, with the default texts or the language file's
    std::vector<PanelRowWidth> rowWidths;  // by PanelWidget::row
};

struct ConfigCheck {
    bool readable = false;
    std::string unreadableReason;
    bool converted = false;  // "Config conversion successfully"
    qav::LookLayout layout;  // what the stored positions hold under this configuration
    std::vector<Finding> faults;
    std::vector<Finding> warnings;
    PanelSummary panel;
};

// With `languagePath`, the panel's own labels are that language file's texts, as the plugin
// takes them, so a translated label equal to a caption is found; a file that cannot be
// opened leaves the default texts, as in the plugin.
ConfigCheck checkConfigFile(const std::string& path, const std::string& languagePath = {});

}  // namespace qav_config
