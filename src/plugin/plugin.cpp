#include "plugin/plugin.h"

Plugin::Plugin()
{
    resetControlTable(controls);
    resetLabelTable(labels);
    resetConfigBuffer(config);
    buildWidgetLabels(widgets, labels, controls);
    log.labels = &labels;
}
