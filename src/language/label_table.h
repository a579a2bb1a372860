// The panel's replaceable texts: 113 entries in fixed places, each with its
// English default. Line n of the language file replaces entry n-1, so the
// order of this enumeration is a file format and must never change.
#pragma once

#include <array>
#include <string>

enum LabelId : int {
    LabelPauseGame,                  // line 1
    LabelSelectPlayer,
    LabelSelectActor,
    LabelResetAllMorphs,
    LabelSkinTone,                   // line 5
    LabelHairColor,
    LabelBrowColor,
    LabelBeardColor,
    LabelEyeColor,
    LabelSave1,                      // line 10
    LabelSave2,
    LabelSave3,
    LabelLoad1,
    LabelLoad2,
    LabelLoad3,
    LabelControls,                   // line 16
    LabelSelectCompanion,
    LabelColorCommand,
    LabelColorCommands,
    LabelQuickMorphCommand,
    LabelQuickMorphCommands,
    LabelSliderMorphCommand,
    LabelSliderMorphCommands,
    LabelMinilog,
    LabelInput,                      // line 25
    LabelPresets,
    LabelSelected,
    LabelLoadedPreset,
    LabelLogicError,
    LabelPlayer,                     // line 30
    LabelSpare,
    LabelCut,
    LabelUncut,
    LabelCommandExecuted,
    LabelStorageNotFound,            // line 35
    LabelStorageNotCreated,
    LabelWriteToStorageSuccessfully,
    LabelReadingFromStorageSuccessfully,
    LabelWritingToUSave1Fails,       // line 39
    LabelWritingToUSave2Fails,
    LabelWritingToUSave3Fails,
    LabelWritingToUSave4Fails,
    LabelWritingToUSave5Fails,
    LabelReadingFromUSave1Fails,     // line 44
    LabelReadingFromUSave2Fails,
    LabelReadingFromUSave3Fails,
    LabelReadingFromUSave4Fails,
    LabelReadingFromUSave5Fails,
    LabelWritingToUSave1Successfully,  // line 49
    LabelWritingToUSave2Successfully,
    LabelWritingToUSave3Successfully,
    LabelWritingToUSave4Successfully,
    LabelWritingToUSave5Successfully,
    LabelReadingFromUSave1Successfully,  // line 54
    LabelReadingFromUSave2Successfully,
    LabelReadingFromUSave3Successfully,
    LabelReadingFromUSave4Successfully,
    LabelReadingFromUSave5Successfully,
    LabelWritingToSaveFails,         // line 59
    LabelReadingFromSaveFails,
    LabelWritingToSaveSuccessfully,
    LabelReadingFromSaveSuccessfully,
    LabelReadingFromConfigFails,     // line 63
    LabelReadingFromConfigSuccessfully,
    LabelGamePaused,                 // line 65
    LabelGameRunning,
    LabelReadingFromLanguageFails,   // line 67
    LabelReadingFromLanguageSuccessfully,
    LabelReadingErrorForPresetComparison,  // line 69
    LabelStorageForComparisonNotFound,
    LabelCommaName,                  // line 71
    LabelLine0,
    LabelLine1,
    LabelLine2,
    LabelLine3,
    LabelLine4,
    LabelLine5,
    LabelLine6,
    LabelConfigConversionAborted,    // line 79
    LabelErrorIn,
    LabelSelectActorState,
    LabelColorConfigurationNumber,
    LabelNotValid,
    LabelExtractSkintoneState,
    LabelExtractHaircolorState,
    LabelExtractBrowcolorState,
    LabelExtractBeardcolorState,
    LabelExtractEyecolorState,
    LabelInputState,                 // line 89
    LabelErrorNear,
    LabelButtonAmountDetail,
    LabelButtonNumberDigit,
    LabelButtonSection,
    LabelLineSpace,
    LabelButtonName,
    LabelButtonMorph,
    LabelSliderAmountDetail,
    LabelSliderNumberDigit,
    LabelSliderSection,              // line 99
    LabelSliderName,
    LabelSliderMorph,
    LabelSliderDivider,
    LabelConfigConversionSuccessfully,
    LabelConfigConversionFaulty,
    LabelExpectedConfigLength,
    LabelActualConfigLength,
    LabelNoControlsDefined,          // line 107
    LabelButtonsTooHigh,
    LabelSlidersTooHigh,
    LabelButtonAmountEditor,         // line 110
    LabelSliderAmountEditor,
    LabelNumberTooHigh,
    LabelComboNotProvided,           // line 113
    LabelCount
};

static_assert(LabelCount == 113, "the language file holds exactly 113 entries");

extern const char* const DefaultLabelTexts[LabelCount];

struct LabelTable {
    std::array<std::string, LabelCount> entries;
};

void resetLabelTable(LabelTable& table);

inline const char* labelText(const LabelTable& table, LabelId id) { return table.entries[id].c_str(); }
