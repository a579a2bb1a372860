// The lines (0-based) of a configuration's control blocks, worked out from the layout's table,
// for tests that edit a valid file: a row added to a block moves every line named here with it.
// Controls count from 1, as the panel and the checker's report count them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/config_layout.h"

namespace config_lines {

constexpr int blockLine(const qav::ConfigSection& section, int control, int row)
{
    return section.firstLine + section.rowCount * (control - 1) + row;
}

constexpr int valueLine(const qav::ConfigSection& section, int control, qav::LineValue value)
{
    return blockLine(section, control, section.rowTaking(value));
}

// A block's last row is the separator that closes it.
constexpr bool closedBySeparator(const qav::ConfigSection& section)
{
    return section.rows[section.rowCount - 1].holds == qav::LineContent::Empty;
}
static_assert(closedBySeparator(qav::ButtonSection) && closedBySeparator(qav::SliderSection));

}  // namespace config_lines

constexpr int buttonName(int button)
{
    return config_lines::valueLine(qav::ButtonSection, button, qav::LineValue::ControlName);
}
constexpr int buttonMorph(int button)
{
    return config_lines::valueLine(qav::ButtonSection, button, qav::LineValue::ControlMorph);
}
constexpr int buttonClosing(int button)
{
    return config_lines::blockLine(qav::ButtonSection, button, qav::ButtonSection.rowCount - 1);
}
constexpr int sliderName(int slider)
{
    return config_lines::valueLine(qav::SliderSection, slider, qav::LineValue::ControlName);
}
constexpr int sliderMorph(int slider)
{
    return config_lines::valueLine(qav::SliderSection, slider, qav::LineValue::ControlMorph);
}
constexpr int sliderDivider(int slider)
{
    return config_lines::valueLine(qav::SliderSection, slider, qav::LineValue::Divider);
}
constexpr int sliderClosing(int slider)
{
    return config_lines::blockLine(qav::SliderSection, slider, qav::SliderSection.rowCount - 1);
}

// The blocks of controls `a` and `b` of a section swapped whole: caption, morph and the rest.
inline std::vector<std::string> withBlocksSwapped(std::vector<std::string> lines, const qav::ConfigSection& section,
                                                  int a, int b)
{
    for (int row = 0; row < section.rowCount; row++)
        std::swap(lines[static_cast<size_t>(config_lines::blockLine(section, a, row))],
                  lines[static_cast<size_t>(config_lines::blockLine(section, b, row))]);
    return lines;
}
