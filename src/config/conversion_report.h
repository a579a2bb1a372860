// The conversion explains itself here. On request by "showConvert", it logs a detail
// line for every value it takes; on request by "showSentences", the catalogue of all
// its sentences.
#pragma once

#include "config/config_buffer.h"
#include "config/control_table.h"
#include "config/panel_switches.h"

namespace qav {

struct MessageLog;

void logNameDetail(const ConfigBuffer& config, MessageLog& log);
void logSelectActorDetail(const PanelSwitches& switches, MessageLog& log);
void logColorConfigurationDetail(const PanelSwitches& switches, MessageLog& log);
void logInputStateDetail(const PanelSwitches& switches, MessageLog& log);
void logButtonAmountDetail(const ControlTable& controls, MessageLog& log);
void logButtonDetail(const ControlTable& controls, MessageLog& log, int buttonIndex, int nameLine);
void logSliderAmountDetail(const ControlTable& controls, MessageLog& log);
void logSliderDetail(const ControlTable& controls, MessageLog& log, int sliderIndex, int nameLine);

void logSentenceCatalogue(MessageLog& log);

}  // namespace qav
