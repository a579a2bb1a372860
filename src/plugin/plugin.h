// All of the plugin's state in one record: the context. Only the top layer, the frame
// and the host's callbacks, takes it. The exports own a single instance, and tests build
// fresh ones. Everything below takes only the records it touches.
#pragma once

#include <array>

#include "commands/appearance.h"
#include "commands/command_runner.h"
#include "config/config_buffer.h"
#include "config/control_table.h"
#include "language/label_table.h"
#include "log/message_log.h"
#include "sections/panel_state.h"
#include "sections/widget_labels.h"
#include "storage/actor_storage.h"
#include "storage/file_paths.h"
#include "storage/look_migration.h"

namespace qav {

// Where the frame's file work reads the configuration and the language file: the game's
// folder, or the files a tool shows the panel of.
struct StartupPaths {
    const char* config = FilePath::Config;
    const char* language = FilePath::Language;
    // Where the value files are whose looks follow a new configuration, or null for none.
    const char* valueFolder = PluginFolder;
};

struct Plugin {
    PanelState panel;
    ControlTable controls;
    ValueStore values;
    ConfigBuffer config;
    LabelTable labels;
    WidgetLabels widgets;  // the labels as the host's widgets get them, rebuilt after every read of the texts
    MessageLog log;
    CommandRunner commands;
    StartupPaths paths;
    LookRecordBuffers looks;  // what each start reuses to compare the stored looks' record
    // The work that a keyword asked of the next frame (plugin/keywords.h), or null.
    void (*requestedWork)(Plugin& plugin) = nullptr;
    // The name typed after a look keyword, kept for that work: the box may change before it.
    std::array<char, InputBufferSize> lookName{};

    Plugin();
    // Captions point into the control table's names, and the log points at the labels,
    // so the record must never move.
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
};

// The records the appearance commands and the panel's sections act on.
inline Appearance appearanceOf(Plugin& plugin)
{
    return Appearance{plugin.controls, plugin.values, plugin.commands, plugin.log};
}

}  // namespace qav
