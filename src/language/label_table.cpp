/*
 * Puts the English default back into each of the table's entries.
 */
#include "language/label_table.h"

namespace qav {

void resetLabelTable(LabelTable& table)
{
    for (int i = 0; i < LabelCount; i++)
        table.entries[i] = DefaultLabelTexts[i];
}

}  // namespace qav
