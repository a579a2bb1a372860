// What the appearance commands act on: the controls the configuration defines,
// the selected actor's values, and the console with the log that records it.
// The sections and actions above take this one view instead of the whole plugin.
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

// A section's heading by how many rows it shows: none at 0, the singular at 1, the plural above.
void drawCountHeading(const HostDrawApi& draw, const LabelTable& labels, int count, LabelId singular, LabelId plural);

}  // namespace qav
