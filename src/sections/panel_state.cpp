/*
 * Picks a section's heading text by its row count; a negative count draws none, like 0.
 */
#include "sections/panel_state.h"

#include "qav/host_api.h"

namespace qav {

void drawCountHeading(const HostDrawApi& draw, const LabelTable& labels, int count, LabelId singular, LabelId plural)
{
    if (count > 0)
        drawPlainText(draw, labelText(labels, count == 1 ? singular : plural));
}

}  // namespace qav
