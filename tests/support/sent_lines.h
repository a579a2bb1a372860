// Checks that console lines carry only value texts of their tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_texts.h"
#include "config/color_row_table.h"
#include "plugin/plugin.h"

namespace sent_lines_detail {

// Compares whole texts by content, not by pointer, so "1" does not pass for an entry "10".
inline bool inTable(std::string_view text, const char* const* table, int count)
{
    for (int i = 0; i < count; i++)
        if (text == table[i])
            return true;
    return false;
}

// Takes what follows the morph command. A control whose morph matches but whose value does not is
// no verdict yet: one morph may begin another, as "Jaw" begins "JawWide ", so the search goes on.
// The morph's length is cut off only after the prefix matched, which keeps substr within the text.
inline bool morphLineInTable(const qav::Plugin& plugin, std::string_view rest)
{
    for (const qav::ButtonDef& button : plugin.controls.buttons)
        if (rest.substr(0, button.morph.size()) == button.morph &&
            inTable(rest.substr(button.morph.size()), qav::StateTexts, qav::StateTextCount))
            return true;
    // Sliders have a value table of their own, so a button's morph with a slider's value is not
    // accepted through the button.
    for (const qav::SliderDef& slider : plugin.controls.sliders)
        if (rest.substr(0, slider.morph.size()) == slider.morph &&
            inTable(rest.substr(slider.morph.size()), qav::TenthTexts, qav::TenthTextCount))
            return true;
    return false;
}

}  // namespace sent_lines_detail

// The first line whose value is not an entry of its table, or "" when every line is in order.
inline std::string lineOutsideItsTable(const qav::Plugin& plugin, const std::vector<std::string>& lines)
{
    using namespace sent_lines_detail;
    const std::string_view morph = qav::CommandText::ApplyChargenMorph;
    for (const std::string& line : lines) {
        const std::string_view text = line;
        if (text.substr(0, morph.size()) == morph) {
            if (!morphLineInTable(plugin, text.substr(morph.size())))
                return line;
            continue;
        }
        // A line that starts with no row's command text passes: this check judges values, not
        // which commands were sent.
        for (const qav::ColorRowDef& row : qav::ColorRows) {
            const std::string_view prefix = row.commandText;
            if (text.substr(0, prefix.size()) == prefix &&
                !inTable(text.substr(prefix.size()), row.valueTexts, row.valueTextCount))
                return line;
        }
    }
    return "";
}
