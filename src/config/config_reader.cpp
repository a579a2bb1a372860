#include "config/config_reader.h"

#include <cstdio>

#include "log/message_log.h"
#include "plugin/plugin.h"
#include "base/text_lines.h"

static constexpr const char* EndMark = "#";

void resetConfigBuffer(ConfigBuffer& buffer)
{
    for (std::string& line : buffer.configLines)
        line.clear();
    buffer.configName = "no name given";
}

void emptyConfigLines(Plugin& plugin)
{
    for (std::string& line : plugin.config.configLines)
        line.clear();
}

void readConfigFile(Plugin& plugin, const char* path)
{
    plugin.panel.configLineCount = 0;
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        logCoded(plugin, MessageCode::E018, LabelReadingFromConfigFails);
        logCoded(plugin, MessageCode::E002, LabelStorageNotCreated);
        return;
    }
    logLabel(plugin, LabelReadingFromConfigSuccessfully);
    // Past the end of the file every step still counts but leaves its line as it was.
    bool exhausted = false;
    for (std::string& line : plugin.config.configLines) {
        if (!exhausted)
            exhausted = !readTextLine(file, line);
        plugin.panel.configLineCount++;
        if (!exhausted && line == EndMark)
            break;
    }
    std::fclose(file);
}

void logConfigLengthReport(Plugin& plugin)
{
    logText(plugin, MessageCode::A001);
    logLabel(plugin, LabelExpectedConfigLength);
    logNumber(plugin, ExpectedConfigLength);
    logLabel(plugin, LabelActualConfigLength);
    logNumber(plugin, plugin.panel.configLineCount);
}
