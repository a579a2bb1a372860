// What each stored position holds. A value file keeps its numbers by position alone, so
// when a new configuration inserts, removes or reorders morphs, this layout says where
// each stored number now belongs. Only the positions of morphs move: the sliders' and then
// the quick-morph buttons', in the value file's order, each named by the morph text it sends.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "storage/value_record.h"

namespace qav {

inline constexpr int LayoutPositions = SliderCount + ButtonCount;  // the colours and spares never move

// What a configuration's name or morph line holds for a control that only keeps its place;
// the record file writes it for a position whose number belongs to no morph.
#define QAV_PLACEHOLDER_TEXT "-"
inline constexpr const char* PlaceholderText = QAV_PLACEHOLDER_TEXT;

struct LookLayout {
    std::array<std::string, LayoutPositions> morphs;  // empty: a placeholder, whose number belongs to no morph
    std::array<int32_t, SliderCount> dividers{};
};

bool sameLayout(const LookLayout& a, const LookLayout& b);
bool isSliderPosition(int position);
// Which occurrence of its morph text a position is among the positions of its kind: 1 for
// the first. The move pairs the old and the new occurrences by it.
int occurrenceAt(const LookLayout& layout, int position);
// The highest position of a slider with this divider. A configuration may hold any number
// as a divider, so one out of range is held at the nearer end.
int32_t sliderTopOf(int32_t divider);

// Where a new position takes its number from.
enum class PositionSource : uint8_t {
    Kept,     // the same morph at the same place, or a placeholder that stays one
    Moved,    // the morph's number, from the place where it stood
    Renamed,  // the number of the morph that stood here and went nowhere else
    New,      // a morph the old layout did not hold at a place of this kind: 0
    Cleared,  // a placeholder where a morph stood: 0
};

struct LookPlan {
    std::array<PositionSource, LayoutPositions> source{};
    std::array<int16_t, LayoutPositions> from{};   // the old position, for Kept, Moved and Renamed
    std::array<bool, LayoutPositions> dropped{};   // an old position whose morph's number goes nowhere
    std::array<bool, LayoutPositions> rescaled{};  // a slider whose number comes from under another divider
    // Which occurrence of its morph text each position is among its kind, in the old
    // layout and in the new one (occurrenceAt), for the numbers kept of dropped morphs.
    std::array<int16_t, LayoutPositions> oldOccurrence{};
    std::array<int16_t, LayoutPositions> newOccurrence{};
    int moved = 0;  // positions whose number comes from another place
    int newMorphs = 0;
    int droppedMorphs = 0;
    int renamed = 0;
    int dividerChanges = 0;
    bool changesNothing() const { return moved + newMorphs + droppedMorphs + renamed + dividerChanges == 0; }
};

// Pairs the old layout's morphs with the new one's, within each kind: the sliders among
// the sliders and the buttons among the buttons. A morph's occurrences pair up in order.
LookPlan planLookMove(const LookLayout& before, const LookLayout& after);
// The record as it reads under the new layout. The positions after the buttons' (the
// colours and the spares) stay as they are: they belong to no morph.
ValueRecord moveLook(const LookPlan& plan, const LookLayout& before, const LookLayout& after,
                     const ValueRecord& record);

// The record file: a first line naming the format, then one line a position.
inline constexpr const char* LayoutRecordName = "Positions_QAV.txt";
std::string layoutRecordText(const LookLayout& layout);
// Reads a record's text. Returns false, leaving `layout` unspecified, when the text is not
// a record of LayoutPositions positions: a record of another layout cannot say where a
// number stood.
bool parseLayoutRecord(const std::string& text, LookLayout& layout);
// Why a text is refused as a record, as the messages say it.
std::string notALayoutRecord();

}  // namespace qav
