// All of the plugin's state, one record of records. The exports own a single
// instance; tests build fresh ones.
#pragma once

#include "commands/command_runner.h"
#include "config/config_buffer.h"
#include "config/control_table.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "panel/panel_state.h"
#include "storage/value_record.h"

struct Plugin {
    PanelState panel;
    ControlTable controls;
    ValueStore values;
    ConfigBuffer config;
    LabelTable labels;
    MessageLog log;
    CommandRunner commands;

    Plugin();
    // Captions point into the control table's names: the record never moves.
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
};
