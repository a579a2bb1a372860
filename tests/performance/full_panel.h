// The panel with everything shown, on the minimal host: a complete configuration
// with 5 quick-morph buttons and 100 sliders, every colour row, the companion rows
// and the input line, a complete language file, the player's values and three
// presets. Shared by the steady-frame test and the benchmarks.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "config/color_row_table.h"
#include "config/config_layout.h"
#include "minimal_host.h"
#include "plugin/callbacks.h"
#include "plugin/plugin.h"
#include "plugin_rig.h"
#include "storage/value_record.h"

inline std::vector<std::string> fullPanelConfigLines()
{
    std::vector<std::string> lines = validConfigLines();
    lines[qav::ConfigLine::ButtonAmount] = "5";
    lines[qav::ConfigLine::SliderAmount] = "100";
    return lines;
}

// Values within every range, each slider at mid-travel so that it sends "0.5".
inline std::vector<int> typicalValues()
{
    std::vector<int> values(qav::ValueCount, 0);
    for (int i = 0; i < qav::SliderCount; i++)
        values[qav::ValueIndex::FirstSlider + i] = 55;
    for (int n = 0; n < qav::ButtonCount; n++)
        values[qav::ValueIndex::FirstButton + n] = n % 2;
    for (const qav::ColorRowDef& row : qav::ColorRows)
        values[row.valueIndex] = 3;
    return values;
}

inline void writePluginFile(const GameFolder& folder, const char* name, const std::string& content)
{
    std::ofstream file(folder.pluginFolder() / name, std::ios::binary | std::ios::trunc);
    file << content;
}

inline void fillFullPanelFolder(const GameFolder& folder)
{
    writePluginFile(folder, "Config_QAV.txt", joinLines(fullPanelConfigLines()));
    writePluginFile(folder, "language.txt",
                    joinLines(std::vector<std::string>(qav::DefaultLabelTexts.begin(), qav::DefaultLabelTexts.end())));
    const std::string values = valueFileText(typicalValues());
    for (const char* name : {"Save_QAV.txt", "uSave1_QAV.txt", "uSave2_QAV.txt", "uSave3_QAV.txt"})
        writePluginFile(folder, name, values);
}

// Registers with the minimal host and draws the first frame, which runs the start-up sequence.
inline void startFullPanel(qav::Plugin& plugin)
{
    bindMinimalHost();
    receiveHostApi(plugin, &minimalHost.api);
    qav_sim::drawFrame(minimalHost);
}
