// The plugin outside the game, for the authoring tools: a fresh plugin whose file work
// reads the files a tool names, drawn through the host table the tool gives, so that the
// tool checks the panel the plugin really draws. This header is all of the plugin above
// its configuration layers that the tools see.
#pragma once

#include <functional>

#include "config/control_table.h"
#include "language/label_table.h"
#include "qav/host_api.h"

namespace qav {

// The plugin's texts, as the frames' file work leaves them: the label entries as read, the same
// entries as the widgets got them (each made a unique ID), whose pointers the drawn
// labels are, and the control table with its names and the captions drawn. A tool tells
// where a drawn label comes from by its pointer.
struct PreviewSources {
    const LabelTable& labels;
    const LabelTable& widgetLabels;
    const ControlTable& controls;
};

// Makes a fresh plugin the one the host's callbacks reach and hands it `host`, as the
// game's receiver does, with the file work of its first frame reading `configPath` in the
// place of the game's configuration and `languagePath`, or nothing for the default texts,
// in the place of its language file. The player's values come from the game folder under
// the working directory, if there is one, as in the game; drawing writes no file. Then calls
// `run`, in which the tool draws frames through its host and looks at the plugin's records;
// after it the callbacks reach the plugin they reached before, if any. Returns false,
// running nothing, when the table lacks a sub-table the plugin needs.
bool previewPanel(const char* configPath, const char* languagePath, const HostApi& host,
                  const std::function<void(const PreviewSources&)>& run);

}  // namespace qav
