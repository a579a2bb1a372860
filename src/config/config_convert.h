// Turns the configuration lines into the panel's switches and control table. Every
// fault is returned as data: its code, the line it is about, and what that line should
// hold. Each fault is also logged from that data as two lines, and the conversion ends
// with one closing line.
#pragma once

#include <string_view>

#include "config/config_buffer.h"
#include "config/control_table.h"
#include "config/panel_switches.h"
#include "language/label_table.h"
#include "log/message_log.h"

namespace qav {

// What a configuration line should hold.
enum class LineContent {
    Text,         // any text that is not empty: the name, a caption
    Empty,        // nothing: a separator
    Switch,       // exactly 0 or 1
    ColorNumber,  // a colour number: a leading 1, then a digit per colour row
    Number,       // a number: an amount
    Divider,      // a number: a slider's divider
};

// The conversion's faults: the message codes from "C000 " to "C015 ", in the same order.
#define QAV_FAULT_NAME(name, code, kind, label, meaning) name,
enum class ConversionFaultCode : uint8_t { QAV_CONVERSION_FAULTS(QAV_FAULT_NAME) };
#undef QAV_FAULT_NAME
#define QAV_ONE_MORE(name, code, kind, label, meaning) +1
inline constexpr int ConversionFaultCount = 0 QAV_CONVERSION_FAULTS(QAV_ONE_MORE);
#undef QAV_ONE_MORE

constexpr MessageCode messageOf(ConversionFaultCode code)
{
    return static_cast<MessageCode>(static_cast<int>(MessageCode::NameEmpty) + static_cast<int>(code));
}
static_assert(messageOf(ConversionFaultCode::SliderBlockNotClosed) == MessageCode::SliderBlockNotClosed);

struct ConversionFault {
    ConversionFaultCode code;
    int line;              // the 0-based line the fault is about
    LineContent expected;  // what that line should hold
};

inline constexpr int MaxConversionFaults = 8;

struct ConversionResult {
    ConversionFault faults[MaxConversionFaults] = {};
    int faultCount = 0;
    // How far the values were taken: a step after a fault takes nothing.
    bool colorConfigurationTaken = false;
    bool buttonAmountTaken = false;
    bool sliderAmountTaken = false;
    int buttonsTaken = 0;  // button blocks taken, in order
    int slidersTaken = 0;  // slider blocks taken whole, in order
    bool faulty() const { return faultCount > 0; }
};

// A switch is exactly "0" or "1"; anything else leaves `value` as it was.
bool readSwitch(std::string_view text, bool& value);

// Converts the lines in order and stops taking values at the first fault, though the
// separator checks still run. With `detail` it logs every value it takes.
ConversionResult convertConfig(ConfigBuffer& config, PanelSwitches& switches, ControlTable& controls, MessageLog& log,
                               bool detail);

// The two log lines of a fault, each made of up to three texts to join. The labels
// among them are in their current texts.
struct FaultLogLines {
    std::string_view first[3];
    std::string_view second[3];
};
FaultLogLines faultLogLines(const ConversionFault& fault, const LabelTable& labels, const ConfigBuffer& config);

// Logs the name banner, five lines around the name, unless the name is exactly "#-#".
void logNameBanner(const ConfigBuffer& config, MessageLog& log);

}  // namespace qav
