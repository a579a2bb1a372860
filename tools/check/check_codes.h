// The checker's own findings, one row each: the enum value, the name the report prints,
// the report's section it stands in (which makes it a fault or a warning), whether it is
// looked for in a file saved the wrong way, and what it means.
#pragma once

#include <string>

#include "config/config_layout.h"

namespace qav_config {

// The report's sections, in the order it prints them: faults in how the file is saved, the
// plugin's faults up to its stop and after it, the checker's own faults about the controls,
// then the warnings.
enum class FindingSection { SavedFile, PluginStop, AfterStop, Controls, Warnings };

inline bool isFault(FindingSection section) { return section != FindingSection::Warnings; }

// A row whose check runs when the file was saved the wrong way (UTF-16, CR-only line ends)
// is `Always`; the others follow from that fault alone and are left out then.
enum class SavedWrongly { Skipped, Always };

// The line of a complete file's end mark as an editor counts the lines: the file's length.
inline const std::string EndMarkLineText = std::to_string(qav::ExpectedConfigLength);

// clang-format off
#define QAV_CHECK_CODES(ROW) \
    ROW(Utf16,                 "utf-16",            SavedFile, Always,  "the file is saved as UTF-16 without a byte-order mark (or is not whole UTF-16): the plugin reads a NUL byte next to every character") \
    ROW(Utf16Read,             "utf-16",            Warnings,  Always,  "the file is saved as UTF-16 with a byte-order mark: the plugin reads it as the same texts in UTF-8") \
    ROW(CrLineEnds,            "cr-line-ends",      SavedFile, Always,  "the file's lines end in CR alone: the plugin reads the whole file as line 1") \
    ROW(ByteOrderMark,         "byte-order-mark",   Warnings,  Skipped, "the file starts with a UTF-8 byte-order mark, which the plugin drops") \
    ROW(NoEndMark,             "no-end-mark",       Warnings,  Skipped, "no line holding only # among the lines the plugin reads") \
    ROW(ShortFile,             "short-file",        Warnings,  Skipped, "the reading ends before line " + EndMarkLineText) \
    ROW(LongFile,              "long-file",         Warnings,  Skipped, "the end mark stands after line " + EndMarkLineText + ": the lines from there to it are never read") \
    ROW(AfterEndMark,          "after-end-mark",    Warnings,  Skipped, "text after the end mark, which the plugin never reads") \
    ROW(NumberText,            "number-text",       Warnings,  Skipped, "a number line holds more than the number: the plugin ignores the rest") \
    ROW(AmountRange,           "amount-range",      Warnings,  Skipped, "a button or slider amount below 0: the panel shows none") \
    ROW(DividerRange,          "divider-range",     Warnings,  Skipped, "a slider's divider outside 1 to 10: the plugin holds it within") \
    ROW(MorphBlank,            "morph-blank",       Warnings,  Skipped, "a hidden control's morph without one blank after it: the value is written right after the morph") \
    ROW(PlaceholderMorph,      "placeholder-morph", Warnings,  Skipped, "a shown button or slider has the placeholder morph \"" QAV_PLACEHOLDER_TEXT "\"") \
    ROW(LineTooLong,           "line-too-long",     Controls,  Skipped, "a shown morph makes a console line longer than the game takes") \
    ROW(NulByte,               "nul-byte",          Controls,  Skipped, "a shown morph holds a NUL byte, which ends the console line") \
    ROW(ShownMorphBlank,       "morph-blank",       Controls,  Skipped, "a shown morph without one blank after it: its value joins the morph's name in the console line") \
    ROW(NotUtf8,               "not-utf8",          Warnings,  Skipped, "a shown text is not UTF-8") \
    ROW(ControlCharacter,      "control-character", Warnings,  Skipped, "a shown name holds a control character, such as a CR or a tab") \
    ROW(MorphControlCharacter, "control-character", Controls,  Skipped, "a shown morph holds a control character, which goes into the console line") \
    ROW(CutInLog,              "cut-in-log",        Warnings,  Skipped, "a text longer than a minilog line leaves room for: the plugin logs it cut") \
    ROW(SameLabel,             "same-label",        Warnings,  Skipped, "a caption that another widget shows too") \
    ROW(ShowsNothing,          "shows-nothing",     Warnings,  Skipped, "a caption that shows nothing: it is empty or blank before any ##") \
    ROW(OutsideFont,           "outside-font",      Warnings,  Skipped, "a shown text has characters that the game's font lacks")
// clang-format on

enum class CheckCode : int {
#define QAV_CHECK_CODE_ID(id, name, section, savedWrongly, meaning) id,
    QAV_CHECK_CODES(QAV_CHECK_CODE_ID)
#undef QAV_CHECK_CODE_ID
};

struct CheckCodeRow {
    const char* name;
    FindingSection section;
    SavedWrongly savedWrongly;
    std::string meaning;  // built at start where it names a line
};

// clang-format off
inline const CheckCodeRow CheckCodeRows[] = {
#define QAV_CHECK_CODE_ROW(id, name, section, savedWrongly, meaning)                                                   \
    {name, FindingSection::section, SavedWrongly::savedWrongly, meaning},
    QAV_CHECK_CODES(QAV_CHECK_CODE_ROW)
#undef QAV_CHECK_CODE_ROW
};
// clang-format on

inline const CheckCodeRow& checkCodeRow(CheckCode code) { return CheckCodeRows[static_cast<int>(code)]; }
inline const char* checkCodeName(CheckCode code) { return checkCodeRow(code).name; }

}  // namespace qav_config
