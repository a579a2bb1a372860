// Checks a configuration file by running the plugin's own reader, converter and
// control check on fresh records, then explains the result line by line: the
// faults the plugin reports, the mistakes it accepts silently, and the panel that
// the file gives.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "config/color_row_table.h"

// One reported problem, tied to a 0-based file line (or -1 for the whole file).
struct Finding {
    std::string code;   // the plugin's code ("C011", "A003"), or the checker's key ("morph-blank")
    bool pluginReports = false;  // the plugin logs it under its code; the checker's own findings it does not
    int line = -1;
    std::string what;   // what the line is for
    std::string holds;  // what the line holds, as a person reads it
    std::string should; // what it should hold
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

// A widget the host tells apart by its whole label: one of its own, or a button in a row,
// where the host keeps equal labels apart by their place.
struct PanelWidget {
    std::string label;
    int row = -1;        // the button row it sits in, or -1
    int line = -1;       // the 0-based line its label comes from, or -1 for the panel's own
    std::string what;    // how the report names it
};

// What the panel shows after the conversion, faulty or not.
struct PanelSummary {
    std::string name;
    bool companions = false;
    bool colorRows[ColorRowCount] = {};  // by the rows of ColorRows
    bool input = false;
    int32_t buttonAmount = 0;
    int32_t sliderAmount = 0;
    std::vector<ShownButton> buttons;
    std::vector<ShownSlider> sliders;
    std::vector<PanelWidget> widgets;  // in drawing order, with the default (English) texts
};

struct ConfigCheck {
    bool readable = false;
    std::string unreadableReason;
    bool converted = false;  // "Config conversion successfully"
    std::vector<Finding> faults;
    std::vector<Finding> warnings;
    PanelSummary panel;
};

// Exit status of `qav-config check`: warnings alone leave a file clean.
enum CheckStatus : int { CheckClean = 0, CheckFaulty = 1, CheckUnreadable = 2 };

ConfigCheck checkConfigFile(const std::string& path);
CheckStatus checkStatus(const ConfigCheck& check);
void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out);
