/*
 * Fills the line buffer from a text file, stopping at the end mark or when the buffer is full, and
 * leaves the number of steps in lineCount for the length report.
 */
#include "config/config_reader.h"

#include <cstdio>

#include "base/text_lines.h"
#include "log/message_log.h"

namespace qav {

static constexpr const char* EndMark = "#";

void resetConfigBuffer(ConfigBuffer& buffer)
{
    emptyConfigLines(buffer);
    buffer.configName = "no name given";
}

void emptyConfigLines(ConfigBuffer& config)
{
    for (std::string& line : config.configLines)
        line.clear();
}

ConfigReadOutcome readConfigFile(ConfigBuffer& config, MessageLog& log, const char* path)
{
    // Set before the file is opened, so a failed open leaves a length of 0, not the last file's.
    config.lineCount = 0;
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        logCoded(log, MessageCode::ReadingConfigFails);
        logCoded(log, MessageCode::StorageNotCreated);
        return ConfigReadOutcome::NotFound;
    }
    logLabel(log, LabelReadingFromConfigSuccessfully);
    // Past the end of the file, every step still counts, but it leaves its line as it was.
    const TextEncoding encoding = startTextFile(file);
    bool exhausted = false;
    for (std::string& line : config.configLines) {
        if (!exhausted)
            exhausted = !readTextLine(file, encoding, line);
        config.lineCount++;
        // Past the file's end the line may still hold a "#" from an earlier read; without the
        // exhausted test it would end the count early, and a file with no mark could look
        // complete.
        if (!exhausted && line == EndMark)
            break;
    }
    std::fclose(file);
    return ConfigReadOutcome::Read;
}

void logConfigLengthReport(const ConfigBuffer& config, MessageLog& log)
{
    logText(log, codeText(MessageCode::ConfigLength));
    logLabel(log, LabelExpectedConfigLength);
    logNumber(log, ExpectedConfigLength);
    logLabel(log, LabelActualConfigLength);
    logNumber(log, config.lineCount);
}

}  // namespace qav
