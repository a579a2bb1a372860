// The one record of flags and integers that the panel's sections share.
#pragma once

#include <cstdint>

#include "commands/appearance.h"
#include "config/panel_switches.h"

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

    // Phase and one-shot requests.
    bool configConverted = false;
    bool languageLoaded = false;
    bool showConvert = false;
    bool showConfigLength = false;
    bool showSentences = false;
    bool logShown = false;
    uint32_t logLinesAtLastShow = 0;  // the log's count of appended lines when the minilog last showed it
    // The first frame's file work has run, in that frame or for an earlier hotkey.
    bool firstFileWorkDone = false;
    AmountInputMode amountInputMode = AmountInputMode::InputLine;
    bool gameRunning = true;

    // Button-row results, meaningful only in the frame that drew the row.
    int32_t controlsChoice = NoRowChoice;
    int32_t companionChoice1 = NoRowChoice;
    int32_t companionChoice2 = NoRowChoice;
    int32_t quickMorphChoice = NoRowChoice;
    int32_t saveChoice = NoRowChoice;
    int32_t loadChoice = NoRowChoice;

    char inputBuffer[InputBufferSize] = {};
};

}  // namespace qav
