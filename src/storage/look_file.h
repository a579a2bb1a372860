// A look file: one actor's look by its morphs' names, so that it means the same under any
// configuration. Players keep them in the `Looks` folder, share them, and load them into
// another layout; the plugin also keeps each actor's look from before its last load in one.
//
// The format, plain UTF-8 text, one line a value, CR LF line ends (LF alone reads too):
//
//     QAV look 1
//     actor Player
//     configuration "Example face presets"
//     version 1.4.3
//     slider 55 "CheekBones "
//     button 1 "JawWide "
//     color skin 3
//     kept slider 1 40 "JawDepth "
//     end
//
// The first line names the format and its version. Then, in any order: where the look came
// from (the actor, the configuration's name in quotes, the plugin's version), one line for
// each slider and button that names a morph, in the order of their positions (the number,
// then the morph text between quotes that close the line, so that an editor that trims
// trailing blanks cannot change it), and the colours by row (`skin`, `hair`, `brow`, `beard`,
// `eye`), and the numbers the look keeps for morphs its configuration lacked (`kept`, the
// kind, which occurrence of the text among the kind's places, the number, the morph), so
// that they return with their morph. A morph text is UTF-8 without control characters. The
// line `end` closes the look and reading stops there: a file without it was cut short. Blanks and tabs
// at a line's end, blank lines, and lines a reader does not know are skipped, so that a
// later version's looks still load; a known line that does not read is a damaged look.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/kept_numbers.h"
#include "storage/look_layout.h"
#include "storage/value_record.h"

namespace qav {

// The first line's start, before the format's version: "QAV look 1".
inline constexpr std::string_view LookFileHeading = "QAV look ";

// What a reader takes, at most: a look is input from strangers.
inline constexpr size_t LookFileMaxBytes = size_t{64} * 1024;
inline constexpr int LookFileMaxLines = 1000;
inline constexpr size_t LookLineMaxBytes = 1024;

// The colours a look holds, from the skin tone at ValueIndex::SkinTone on.
inline constexpr int LookColorCount = ValueIndex::EyeColor - ValueIndex::SkinTone + 1;
inline constexpr const char* LookColorNames[LookColorCount] = {"skin", "hair", "brow", "beard", "eye"};

// A number of a morph that the look's configuration lacked, kept for when it returns.
struct LookKept {
    bool slider = true;      // else a button
    std::string morph;       // the morph text exactly, trailing blank included
    int32_t occurrence = 1;  // 1 for the first place of its kind with this text, 2 for the second...
    int32_t number = 0;
};

struct LookOrigin {
    std::string actor;          // "Player", a companion's name, or "closest actor"
    std::string configuration;  // the configuration's name, as its first line gives it
    std::string version;        // the plugin's version
};

// A look as its file holds it. Its layout names the morphs in the file's order, the sliders
// from position 0 and the buttons from position SliderCount; its dividers are unused.
struct Look {
    LookOrigin origin;
    LookLayout layout;
    ValueRecord values;  // the numbers at the layout's positions, and the colours
    std::array<bool, LookColorCount> colorGiven{};
    std::vector<LookKept> kept;  // in the file's order
};

// Why a look does not read: a sentence for the minilog, and the line it concerns (from 1),
// or 0 for the file as a whole.
struct LookFault {
    int line = 0;
    const char* why = nullptr;
};

// The file's text for a look: the origin's lines that are not empty, every position of
// `layout` that names a morph, with its number from `values`, the five colours, and the
// `kept` numbers (other than 0). A morph too long for a line is left out: the game could
// never be sent it.
std::string lookFileText(const LookLayout& layout, const ValueRecord& values, const LookOrigin& origin,
                         std::span<const LookKept> kept = {});
// The same into `text`, whose room is reused, so that a warm buffer allocates nothing.
void writeLookText(std::string& text, const LookLayout& layout, const ValueRecord& values, const LookOrigin& origin,
                   std::span<const LookKept> kept = {});
// Reads a look's text. Returns false with the fault when it is not a whole look; `look` is
// then unspecified, so a caller reads into a record of its own and changes nothing.
bool parseLook(std::string_view text, Look& look, LookFault& fault);

enum class LookReadOutcome { Read, Missing, Unreadable, Damaged };
// Reads a look file's bytes, unchanged, and at most LookFileMaxBytes: a larger file is damaged.
LookReadOutcome readLookText(const char* path, std::string& text, LookFault& fault);
// Reads a look file with readLookText and parses it.
LookReadOutcome readLookFile(const char* path, Look& look, LookFault& fault);

// The highest index of each colour row, as the panel holds it.
using LookColorTops = std::array<int32_t, LookColorCount>;

// A look placed into a layout: each morph to the place of the same morph, within its kind
// the k-th of a text to the k-th, as the stored looks move.
struct LookPlacement {
    ValueRecord values;
    LookPlan plan;                                 // from the look's layout to the target
    std::array<bool, LayoutPositions> held{};      // a number the target's range held
    std::array<bool, LookColorCount> colorHeld{};  // the same for a colour
    std::vector<LookKept> lacking;                 // the look's kept numbers that stay kept, as given
};
// A morph of `target` that the look does not name gets 0; one of the look that `target`
// lacks is marked in `plan.dropped` at its place in the look's layout. A kept number of
// the look returns to the place of its morph's occurrence where `target` has it and no
// line of the look took it; the others stay in `lacking`. A slider's number is
// held within 0 and its slider's top, a button's within 0 and 1, a colour's within 0 and
// its row's top. The target's placeholders, the colours the look does not give and the six
// spare values keep what `current` holds.
LookPlacement placeLook(const Look& look, const LookLayout& target, const LookColorTops& colorTops,
                        const ValueRecord& current);

// A file's kept numbers (keptNumbersOf gives one file's) as a look file carries them.
std::vector<LookKept> lookKeptOf(const KeptNumbers& kept);
// The numbers of a placed look's morphs that the target lacks, its lines' and its kept
// ones, kept as a dropped morph's are, named as `file`: they replace that file's kept
// numbers when the look replaces its values.
KeptNumbers lackingNumbers(const Look& look, const LookPlacement& placed, std::string_view file);

}  // namespace qav
