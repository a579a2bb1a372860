// The conversion explains itself here. On request by "showConvert", it logs a detail
// line for every value it takes; on request by "showSentences", the catalogue of all
// its sentences.
#pragma once

#include <array>

#include "config/config_buffer.h"
#include "config/config_layout.h"
#include "config/control_table.h"
#include "config/panel_switches.h"
#include "language/label_table.h"
#include "log/message_log.h"

namespace qav {

// The detail lines of one value that the conversion took from file line `line`: "line N" and
// the row's label, then the value. `block` is the button or slider the line belongs to.
struct ConvertedValues {
    const ConfigBuffer& config;
    const PanelSwitches& switches;
    const ControlTable& controls;
};
void logValueDetail(const ConvertedValues& values, MessageLog& log, const ConfigLineRow& row, SectionControl control,
                    int line, int block);

// Every sentence of the report and of the conversion's faults, each one log line: a code, or
// nothing, joined to one or two labels. Where `sample` is set, a sample line number stands
// between "line " and the label. The colour rows' entry stands for one line per row, each
// with the row's detail label.
struct Sentence {
    static constexpr LabelId None = LabelCount;
    static constexpr int NoSample = 0;
    static constexpr int EachColorRow = -1;
    const char* code;
    LabelId first;
    int sample;
    LabelId second;
};

// The sentences in file order, read from the layout's rows: each line's detail sentence and
// its fault's two sentences (a fault shared by several lines once), then the closing fault line.
template <typename Emit>
constexpr void forEachSentence(Emit emit)
{
    bool listed[ConversionFaultCount] = {};
    int sample = 0;
    const auto detail = [&emit, &sample](const ConfigLineRow& row) {
        if (row.detail == LabelCount)
            return;
        const bool numbered = row.lineLabel == LabelLineSpace;
        emit(Sentence{"", row.lineLabel, numbered ? ++sample : Sentence::NoSample, row.detail});
        if (row.value == LineValue::ColorConfiguration)
            emit(Sentence{"", row.lineLabel, Sentence::EachColorRow, Sentence::None});
    };
    const auto fault = [&emit, &listed](const ConfigLineRow& row) {
        if (!row.fault.has_value() || listed[static_cast<int>(*row.fault)])
            return;
        listed[static_cast<int>(*row.fault)] = true;
        const FaultWording& wording = wordingOf(*row.fault);
        const char* code = codeText(messageOf(*row.fault));
        const bool inBlock = wording.namesBlockMorph();
        const LabelId onCodeLine = inBlock ? wording.first : Sentence::None;
        emit(Sentence{code, LabelConfigConversionAborted, Sentence::NoSample, onCodeLine});
        if (!inBlock)
            emit(Sentence{"", wording.first, Sentence::NoSample, wording.second});
    };
    for (const ConfigSection& section : ConfigSections)
        for (int i = 0; i < section.rowCount; i++) {
            const ConfigLineRow& row = section.rows[i];
            const bool faultFirst = (row.flags & LineFlag::FaultListedFirst) != 0;
            if (!faultFirst)
                detail(row);
            fault(row);
            if (faultFirst)
                detail(row);
        }
    emit(Sentence{codeText(MessageCode::ConversionFaulty), LabelConfigConversionFaulty, Sentence::NoSample,
                  Sentence::None});
}

inline constexpr int SentenceCount = [] {
    int count = 0;
    forEachSentence([&count](const Sentence&) { count++; });
    return count;
}();

inline constexpr std::array<Sentence, SentenceCount> SentenceCatalogue = [] {
    std::array<Sentence, SentenceCount> sentences{};
    int count = 0;
    forEachSentence([&sentences, &count](const Sentence& sentence) { sentences[count++] = sentence; });
    return sentences;
}();

// Logs the catalogue, for "showSentences".
void logSentenceCatalogue(MessageLog& log);

}  // namespace qav
