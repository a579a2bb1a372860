/*
 * Puts a new plugin's tables in their starting state and connects its records.
 */
#include "plugin/plugin.h"

namespace qav {

Plugin::Plugin()
{
    resetControlTable(controls);
    resetLabelTable(labels);
    resetConfigBuffer(config);
    // Reads both tables, so it must follow their resets.
    buildWidgetLabels(widgets, labels, controls);
    log.labels = &labels;
}

}  // namespace qav
