/*
 * Splits typed text into a colour row's stem and its switch word; row and shown are written only
 * on a match.
 */
#include "config/color_row_table.h"

namespace qav {

bool readColorRowKeyword(std::string_view text, int& row, bool& shown)
{
    for (int i = 0; i < ColorRowCount; i++) {
        const std::string_view stem = ColorRows[i].keywordStem;
        if (text.substr(0, stem.size()) != stem)
            continue;
        const std::string_view rest = text.substr(stem.size());
        // The whole remainder must match, so "SkintoneOnx" leaves "Onx" and is refused.
        if (rest != ColorRowHideWord && rest != ColorRowShowWord)
            continue;
        row = i;
        shown = rest == ColorRowShowWord;
        return true;
    }
    return false;
}

}  // namespace qav
