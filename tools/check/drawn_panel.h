// The panel the plugin's first frame draws from a configuration, read from the recording
// host: the only part of the check that runs the plugin's frame.
#pragma once

#include <string>
#include <vector>

#include "check/config_check.h"
#include "config/config_convert.h"

namespace qav_config {

// Slider blocks whose name and morph the plugin holds: a block with a faulty divider keeps
// both, though the conversion stops there.
int slidersNamed(const qav::ConversionResult& conversion);

// The buttons and sliders of the file that the frame drew, by their index in the control table.
struct DrawnControls {
    std::vector<int> buttons;
    std::vector<int> sliders;
};

// The widgets the plugin's first frame drew, in its order, each named for the report by the
// record its label points into. A button or slider left at its default after a fault has no line.
struct DrawnPanel {
    std::vector<PanelWidget> widgets;
    DrawnControls controls;
    std::vector<PanelRowWidth> rowWidths;  // by PanelWidget::row
};

// Runs the plugin's start-up and first frame on the files through the recording host, and
// names what it drew.
DrawnPanel recordFirstFrame(const std::string& path, const std::string& languagePath,
                            const qav::ConversionResult& conversion);

}  // namespace qav_config
