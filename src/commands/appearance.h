// What the appearance commands act on: the controls that the configuration defines,
// the selected actor's values, the console, and the log that records what is sent.
// The sections and actions in the layers above take this one view instead of the
// whole plugin.
#pragma once

#include "commands/command_runner.h"
#include "config/control_table.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "storage/actor_storage.h"

struct HostDrawApi;

namespace qav {

struct Appearance {
    ControlTable& controls;
    ValueStore& values;
    CommandRunner& commands;
    MessageLog& log;
};

// Draws a section's heading for the number of rows it shows: nothing for 0, the
// singular for 1, and the plural for more.
void drawCountHeading(const HostDrawApi& draw, const LabelTable& labels, int count, LabelId singular, LabelId plural);

}  // namespace qav
