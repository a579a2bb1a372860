#include "language/label_table.h"

void resetLabelTable(LabelTable& table)
{
    for (int i = 0; i < LabelCount; i++)
        table.entries[i] = DefaultLabelTexts[i];
}
