// The one record of flags and integers that the panel's sections share.
#pragma once

#include <cstdint>

#include "storage/companion_table.h"

struct HostApi;
struct HostDrawApi;

inline constexpr int InputBufferSize = 32;
inline constexpr int NoRowChoice = -1;

enum AmountInputMode : int32_t {
    InputLineMode = 1,
    ButtonAmountMode = 2,
    SliderAmountMode = 3,
};

struct PanelState {
    // Host binding, set once at registration.
    const HostApi* hostApi = nullptr;
    const HostDrawApi* drawApi = nullptr;
    uint32_t logHandle = 0;

    // Visibility switches: the configuration sets them, input-line keywords change them.
    bool showCompanions = true;
    bool showSkintone = true;
    bool showHaircolor = true;
    bool showBrowcolor = true;
    bool showBeardcolor = true;
    bool showEyecolor = true;
    bool showInput = true;

    // Phase and one-shot requests.
    bool configConverted = false;
    bool languageLoaded = false;
    bool showConvert = false;
    bool showConfigLength = false;
    bool showSentences = false;
    bool logShown = false;
    int32_t amountInputMode = InputLineMode;
    int32_t conversionError = 0;
    int32_t colorConfiguration = 0;
    int32_t configLineCount = 0;

    // Selection, pause and deferred saving.
    int32_t selectedActor = 0;
    int32_t loadedPreset[CompanionCount + 1] = {};
    int32_t valuesChanged = 0;
    int32_t framesSinceChange = 0;
    bool gameRunning = true;
    // The first frame's file work has run, in that frame or for an earlier hotkey.
    bool firstFileWorkDone = false;
    // After "Select actor" the game edits an actor that has no file of its own;
    // its changes must not land in the file of the actor selected before.
    bool closestActorPicked = false;

    // Button-row results, meaningful only in the frame that drew the row.
    int32_t controlsChoice = NoRowChoice;
    int32_t companionChoice1 = NoRowChoice;
    int32_t companionChoice2 = NoRowChoice;
    int32_t quickMorphChoice = NoRowChoice;
    int32_t saveChoice = NoRowChoice;
    int32_t loadChoice = NoRowChoice;

    char inputBuffer[InputBufferSize] = {};
};
