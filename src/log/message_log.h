// The plugin's one log buffer at the host, and the composition of its lines.
// A coded line is a five-character code ("E016 ") followed directly by its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/label_table.h"
#include "qav/host_api.h"

namespace qav {

// Every message code, one row each: its name, the fixed code text (never translated, ending
// in its blank), its family, the label whose current text follows it on the line (LabelCount
// where the line is composed otherwise), and when it is logged. The label table holds each
// label's default text. The conversion's faults stand together, so that each is also a
// `ConversionFaultCode` (config/config_layout.h); each of them also names the two labels of its
// wording (`FaultWording`).
// clang-format off
#define QAV_FILE_MESSAGES(X) \
    X(StorageNotFound,        "E001 ", File, LabelStorageNotFound,                 "a value file to be read does not exist, or a folder stands in its place") \
    X(StorageNotCreated,      "E002 ", File, LabelStorageNotCreated,               "a value file cannot be opened for writing; also after E018 and E019") \
    X(WritingPreset1Fails,    "E006 ", File, LabelWritingToUSave1Fails,            "writing preset slot 1 fails") \
    X(WritingPreset2Fails,    "E007 ", File, LabelWritingToUSave2Fails,            "writing preset slot 2 fails") \
    X(WritingPreset3Fails,    "E008 ", File, LabelWritingToUSave3Fails,            "writing preset slot 3 fails") \
    X(ReadingPreset1Fails,    "E011 ", File, LabelReadingFromUSave1Fails,          "reading preset slot 1 fails") \
    X(ReadingPreset2Fails,    "E012 ", File, LabelReadingFromUSave2Fails,          "reading preset slot 2 fails") \
    X(ReadingPreset3Fails,    "E013 ", File, LabelReadingFromUSave3Fails,          "reading preset slot 3 fails") \
    X(WritingSaveFails,       "E016 ", File, LabelWritingToSaveFails,              "writing the Save file or a companion's file fails") \
    X(ReadingSaveFails,       "E017 ", File, LabelReadingFromSaveFails,            "reading the Save file or a companion's file fails") \
    X(ReadingConfigFails,     "E018 ", File, LabelReadingFromConfigFails,          "the configuration file cannot be opened") \
    X(ReadingLanguageFails,   "E019 ", File, LabelReadingFromLanguageFails,        "the language file cannot be opened") \
    X(ReadingComparisonFails, "E020 ", File, LabelReadingErrorForPresetComparison, "reading a preset file for comparison fails") \
    X(ComparisonNotFound,     "E021 ", File, LabelStorageForComparisonNotFound,    "a preset file for comparison does not exist, or a folder stands in its place") \
    X(LooksNotMoved,          "E022 ", File, LabelCount,                           "the looks cannot be moved to a new configuration") \
    X(LookNotSaved,           "E023 ", File, LabelCount,                           "lookSave cannot keep a look under its name: a name refused, a file not written") \
    X(LookNotLoaded,          "E024 ", File, LabelCount,                           "lookLoad or lookUndo finds no look, or one that cannot be read or is damaged") \
    X(UndoNotKept,            "E025 ", File, LabelCount,                           "the look from before a load or reset cannot be kept for lookUndo")
#define QAV_CONVERSION_FAULTS(X) \
    X(NameEmpty,              "C000 ", Conversion, LabelConfigConversionAborted, "configuration line 0 (the name) is empty",                       LabelErrorIn,                  LabelLine0) \
    X(NameNotSeparated,       "C001 ", Conversion, LabelConfigConversionAborted, "line 1 is not empty",                                            LabelErrorIn,                  LabelLine1) \
    X(SelectActorNotSwitch,   "C002 ", Conversion, LabelConfigConversionAborted, "line 2 is neither 0 nor 1",                                      LabelErrorIn,                  LabelLine2) \
    X(ColorNumberNotValid,    "C031 ", Conversion, LabelConfigConversionAborted, "the colour configuration number of line 3 is out of range",      LabelColorConfigurationNumber, LabelNotValid) \
    X(InputStateNotSwitch,    "C004 ", Conversion, LabelConfigConversionAborted, "line 4 is neither 0 nor 1",                                      LabelErrorIn,                  LabelLine4) \
    X(SwitchesNotSeparated,   "C005 ", Conversion, LabelConfigConversionAborted, "line 5 is not empty",                                            LabelErrorNear,                LabelLine5) \
    X(ButtonAmountFaulty,     "C010 ", Conversion, LabelConfigConversionAborted, "line 6 holds no number, or line 7 is not empty",                 LabelErrorNear,                LabelButtonNumberDigit) \
    X(ButtonNameEmpty,        "C011 ", Conversion, LabelConfigConversionAborted, "a button name line is empty",                                    LabelErrorIn,                  LabelButtonSection) \
    X(ButtonBlockNotClosed,   "C012 ", Conversion, LabelConfigConversionAborted, "a button block's closing line is not empty",                     LabelErrorNear,                BlockMorphLine) \
    X(SliderAmountFaulty,     "C013 ", Conversion, LabelConfigConversionAborted, "line 24 holds no number, or line 25 is not empty",               LabelErrorNear,                LabelSliderNumberDigit) \
    X(SliderBlockFaulty,      "C014 ", Conversion, LabelConfigConversionAborted, "a slider name line is empty, or a divider line holds no number", LabelErrorIn,                  LabelSliderSection) \
    X(SliderBlockNotClosed,   "C015 ", Conversion, LabelConfigConversionAborted, "a slider block's closing line is not empty",                     LabelErrorNear,                BlockMorphLine)
#define QAV_CHECK_MESSAGES(X) \
    X(ConversionFaulty,       "C100 ", Conversion, LabelConfigConversionFaulty, "a conversion ends after any fault") \
    X(ConfigLength,           "A001 ", Check,      LabelCount,                  "the configuration-length report is requested; stands alone on its line") \
    X(NoControls,             "A002 ", Check,      LabelNoControlsDefined,      "no control of any kind is switched on") \
    X(TooManyButtons,         "A003 ", Check,      LabelButtonsTooHigh,         "the button amount is above the button count") \
    X(TooManySliders,         "A004 ", Check,      LabelSlidersTooHigh,         "the slider amount is above the slider count")
#define QAV_MESSAGES(X) QAV_FILE_MESSAGES(X) QAV_CONVERSION_FAULTS(X) QAV_CHECK_MESSAGES(X)
// clang-format on

#define QAV_MESSAGE_NAME(name, code, kind, label, meaning, ...) name,
enum class MessageCode : uint8_t { QAV_MESSAGES(QAV_MESSAGE_NAME) };
#undef QAV_MESSAGE_NAME

// The family a code's letter names: E for files, C for the conversion, A for the checks around it.
enum class MessageKind : uint8_t { File, Conversion, Check };

// Stands for the second label of a block fault's wording: its second line is the block's morph.
inline constexpr LabelId BlockMorphLine = LabelCount;

// How a conversion fault is logged. Its first line is the code and "Config conversion
// aborted: ". Most faults then log a second line of the two labels. A block fault, whose
// `second` is BlockMorphLine, puts `first` ("error near ") on the code line instead, and its
// second line is the faulty block's morph. Other messages have no wording.
struct FaultWording {
    LabelId first = LabelCount;
    LabelId second = LabelCount;

    constexpr bool namesBlockMorph() const { return second == BlockMorphLine; }
};

struct MessageRow {
    const char* code;  // five characters: letter, three digits, blank
    MessageKind kind;
    LabelId label;
    const char* meaning;
    FaultWording wording;
};

#define QAV_MESSAGE_ROW(name, code, kind, label, meaning, ...) {code, MessageKind::kind, label, meaning, {__VA_ARGS__}},
inline constexpr MessageRow MessageRows[] = {QAV_MESSAGES(QAV_MESSAGE_ROW)};
#undef QAV_MESSAGE_ROW

constexpr const MessageRow& messageRow(MessageCode code) { return MessageRows[static_cast<int>(code)]; }
constexpr const char* codeText(MessageCode code) { return messageRow(code).code; }

constexpr bool codesMatchTheirKinds()
{
    constexpr char KindLetters[] = {'E', 'C', 'A'};
    for (const MessageRow& row : MessageRows)
        if (std::char_traits<char>::length(row.code) != 5 || row.code[0] != KindLetters[static_cast<int>(row.kind)] ||
            row.code[4] != ' ')
            return false;
    return true;
}
static_assert(codesMatchTheirKinds(), "a code is a letter of its family, three digits and a blank");

// A log line longer than the host takes (HostLogLineLimit) would end the game. So such
// a line is cut at a character boundary and ends in the cut mark, all within the limit.
inline constexpr std::string_view LogCutMark = " [...]";

struct MessageLog {
    const HostLogApi* host = nullptr;    // null until the host hands over its table: nothing is logged
    uint32_t handle = 0;                 // the buffer the host created for the plugin
    const LabelTable* labels = nullptr;  // labelled lines take the entry's text at the moment they are logged
    std::string scratch;                 // reused for every composed line, so logging does not allocate once warm
    uint32_t linesAppended = 0;          // every line handed to the host; may wrap, as it is only compared for a change
};

// How many bytes of `text` a log line keeps. Up to the limit, it keeps them all. Beyond
// it, it keeps as many as leave room for the cut mark, ending on a UTF-8 character boundary.
size_t keptLogBytes(std::string_view text);

// Joins two or three texts into the log's scratch line. The result stays valid until the
// next composition.
const char* composeMessage(MessageLog& log, std::string_view first, std::string_view second,
                           std::string_view third = {});
// The current text of a label, as labelled lines log it.
std::string_view labelOf(const MessageLog& log, LabelId label);

void logText(MessageLog& log, const char* text);
void logLabel(MessageLog& log, LabelId label);
// Logs the code directly followed by its label's current text, as one line.
void logCoded(MessageLog& log, MessageCode code);
void logJoined(MessageLog& log, std::string_view first, std::string_view second, std::string_view third = {});
void logNumber(MessageLog& log, int32_t value);

}  // namespace qav
