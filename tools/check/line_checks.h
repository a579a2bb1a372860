// The check's passes over a configuration the plugin has read and converted: its faults at
// the stop and after it, how the file is saved, the values it accepts without a word, and the
// shown controls' texts. Each pass adds its findings to the check through the Checker.
#pragma once

#include <string>
#include <string_view>

#include "check/check_codes.h"
#include "check/config_check.h"
#include "check/drawn_panel.h"
#include "config/config_buffer.h"
#include "config/config_convert.h"
#include "config/control_table.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "text/file_shape.h"

namespace qav_config {

// The plugin's records for one file: the reader's lines, the converter's switches and
// control table, and a log that no host receives (the checker reads the results as data).
struct PluginFiles {
    qav::LabelTable labels;
    qav::ConfigBuffer config;
    qav::PanelSwitches switches;
    qav::ControlTable controls;
    qav::MessageLog log;
};

struct Checker {
    const PluginFiles& plugin;
    const FileShape& file;
    const qav::ConversionResult& conversion;
    const qav::ControlCheck& controls;
    const DrawnPanel& drawn;
    ConfigCheck& check;
    bool translated;               // the panel's own labels come from a language file
    const TextFacts* boundedName;  // the whole first line's facts, when the plugin read it cut
    bool savedWrongly = false;     // a fault in how the file is saved: what follows from it is left out

    const std::string& bufferLine(int line) const { return plugin.config.configLines[line]; }
    // What a line holds for the plugin: lines past the end mark or the file's end are not read.
    std::string holds(int line) const;
    Finding finding(CheckCode code, int line) const;
    Finding finding(std::string code, int line) const;
    // Adds a finding of a check code where its row says, unless the row leaves it out of a
    // file saved the wrong way.
    void report(CheckCode code, Finding found);
    void report(CheckCode code, int line, const std::string& should = {});
};

// The code of a message without its blank: "C011 " is reported as C011.
std::string codeName(qav::MessageCode code);

// Whether the console line puts the control's value right after the morph's last character:
// a morph other than the placeholder that does not end in a blank.
bool morphJoinsItsValue(std::string_view morph);

// `start` is the beginning of a text of `bytes` bytes.
std::string quotedStart(std::string_view start, size_t bytes);

// The passes, in the order the check runs them.
void faultFileEncoding(Checker& c);
void collectFaults(Checker& c);
void collectFaultsAfterStop(Checker& c);
void warnFileShape(Checker& c);
void warnValues(Checker& c);

}  // namespace qav_config
