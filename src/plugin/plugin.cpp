#include "plugin/plugin.h"

Plugin::Plugin()
{
    resetControlTable(controls);
    resetLabelTable(labels);
    resetConfigBuffer(config);
    log.labels = &labels;
}
