// The panel's state, which all its sections share, and the one view that every
// section takes.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/panel_switches.h"
#include "language/label_table.h"

struct HostDrawApi;

namespace qav {

inline constexpr int InputBufferSize = 32;

// What the box under the minilog edits.
enum class AmountInputMode : int32_t {
    InputLine = 1,
    ButtonAmount = 2,
    SliderAmount = 3,
};

struct PanelState {
    const HostDrawApi* drawApi = nullptr;  // set once at registration; no frame is drawn without it

    PanelSwitches switches;

    // Phase: the file work still due. The keywords "initial" and "loadLanguage" set it back.
    bool configConverted = false;
    bool languageLoaded = false;
    bool logShown = false;
    uint32_t logLinesAtLastScroll = 0;  // the log's count of appended lines when the minilog last scrolled to its end
    // The first frame's file work has run, in that frame or for an earlier hotkey.
    bool firstFileWorkDone = false;
    AmountInputMode amountInputMode = AmountInputMode::InputLine;
    bool gameRunning = true;

    char inputBuffer[InputBufferSize] = {};
};

// What every section is drawn with. A section draws through the panel's draw table,
// acts on what the user did with its widgets in the same frame, and returns that.
struct SectionView {
    PanelState& panel;
    const LabelTable& labels;  // the texts as the host's widgets get them
    Appearance& appearance;
};

// A section returns the widget that the user pressed, moved or confirmed in this frame.
// It counts the section's widgets that take input (buttons, each button of a row, sliders,
// the input box) from 0 in drawing order. If the host reports more than one in a frame,
// the section acts on each and returns the last. If the user did nothing with the
// section, it returns NothingPressed.
inline constexpr int32_t NothingPressed = -1;

// Draws a section's heading for the number of rows it shows: nothing for 0, the
// singular for 1, and the plural for more.
void drawCountHeading(const HostDrawApi& draw, const LabelTable& labels, int count, LabelId singular, LabelId plural);

}  // namespace qav
