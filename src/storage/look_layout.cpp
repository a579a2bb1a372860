#include "storage/look_layout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "base/integers.h"

namespace qav {

bool sameLayout(const LookLayout& a, const LookLayout& b) { return a.morphs == b.morphs && a.dividers == b.dividers; }

bool isSliderPosition(int position) { return position < SliderCount; }

// Divider 3 gives 30, 0 gives 10 and 14 gives 100.
int32_t sliderTopOf(int32_t divider) { return 10 * clampIndex(divider, 1, 10); }

namespace {
struct KindRange {
    int first;
    int end;
};
constexpr KindRange Sliders{0, SliderCount};
constexpr KindRange Buttons{SliderCount, LayoutPositions};

// Pairing and renaming look through one of these ranges at a time, so a number never passes
// between a slider and a button.
const KindRange& kindOf(int position) { return isSliderPosition(position) ? Sliders : Buttons; }
const KindRange& otherKindOf(int position) { return isSliderPosition(position) ? Buttons : Sliders; }

// A layout's positions of each kind in the order of their morph texts, the positions of
// one text in their own order, and each position's occurrence of its text: a move finds
// a morph's partner by a search rather than by a pass over the kind for every position.
struct SortedMorphs {
    std::array<int16_t, LayoutPositions> order{};
    std::array<int16_t, LayoutPositions> occurrence{};
};

void sortMorphs(const LookLayout& layout, SortedMorphs& sorted)
{
    for (int at = 0; at < LayoutPositions; at++)
        sorted.order[at] = static_cast<int16_t>(at);
    for (const KindRange& kind : {Sliders, Buttons}) {
        std::stable_sort(sorted.order.begin() + kind.first, sorted.order.begin() + kind.end,
                         [&layout](int16_t a, int16_t b) { return layout.morphs[a] < layout.morphs[b]; });
        for (int i = kind.first; i < kind.end; i++) {
            const int at = sorted.order[i];
            const bool repeat = i > kind.first && layout.morphs[at] == layout.morphs[sorted.order[i - 1]];
            sorted.occurrence[at] = static_cast<int16_t>(repeat ? sorted.occurrence[sorted.order[i - 1]] + 1 : 1);
        }
    }
}

// The position of a kind that holds a morph's given occurrence (from 1), or -1.
int positionOf(const LookLayout& layout, const SortedMorphs& sorted, const KindRange& kind, const std::string& morph,
               int occurrence)
{
    const auto end = sorted.order.begin() + kind.end;
    const auto first =
        std::lower_bound(sorted.order.begin() + kind.first, end, morph,
                         [&layout](int16_t at, const std::string& text) { return layout.morphs[at] < text; });
    if (end - first < occurrence)
        return -1;
    const int at = *(first + (occurrence - 1));
    return layout.morphs[at] == morph ? at : -1;
}

}  // namespace

int occurrenceAt(const LookLayout& layout, int position)
{
    const KindRange& kind = kindOf(position);
    int occurrence = 1;
    for (int j = kind.first; j < position; j++)
        occurrence += layout.morphs[j] == layout.morphs[position] ? 1 : 0;
    return occurrence;
}

namespace {
// Buttons have no entry in dividers, so the check also keeps the index inside that array.
int32_t dividerAt(const LookLayout& layout, int position)
{
    return isSliderPosition(position) ? layout.dividers[position] : 0;
}
}  // namespace

LookPlan planLookMove(const LookLayout& before, const LookLayout& after)
{
    LookPlan plan;
    SortedMorphs old;
    SortedMorphs now;
    sortMorphs(before, old);
    sortMorphs(after, now);
    plan.oldOccurrence = old.occurrence;
    plan.newOccurrence = now.occurrence;
    std::array<bool, LayoutPositions> taken{};
    for (int at = 0; at < LayoutPositions; at++) {
        plan.from[at] = static_cast<int16_t>(at);
        if (after.morphs[at].empty()) {
            plan.source[at] = before.morphs[at].empty() ? PositionSource::Kept : PositionSource::Cleared;
            continue;
        }
        const int from = positionOf(before, old, kindOf(at), after.morphs[at], now.occurrence[at]);
        if (from >= 0) {
            plan.source[at] = from == at ? PositionSource::Kept : PositionSource::Moved;
            plan.from[at] = static_cast<int16_t>(from);
            taken[from] = true;
        } else {
            plan.source[at] = PositionSource::New;
        }
    }
    // A renamed morph: the number stays where its morph's text changed, as long as the
    // old morph went nowhere and the new one comes from no place of the other kind.
    for (int at = 0; at < LayoutPositions; at++) {
        if (plan.source[at] != PositionSource::New || taken[at] || before.morphs[at].empty() ||
            positionOf(before, old, otherKindOf(at), after.morphs[at], 1) >= 0)
            continue;
        plan.source[at] = PositionSource::Renamed;
        taken[at] = true;
    }
    for (int at = 0; at < LayoutPositions; at++) {
        const PositionSource source = plan.source[at];
        plan.dropped[at] = !taken[at] && !before.morphs[at].empty();
        plan.droppedMorphs += plan.dropped[at] ? 1 : 0;
        plan.newMorphs += source == PositionSource::New ? 1 : 0;
        plan.renamed += source == PositionSource::Renamed ? 1 : 0;
        plan.moved += source == PositionSource::Moved ? 1 : 0;
        const bool carried =
            source == PositionSource::Kept || source == PositionSource::Moved || source == PositionSource::Renamed;
        plan.rescaled[at] = carried && isSliderPosition(at) && !after.morphs[at].empty() &&
                            dividerAt(before, plan.from[at]) != dividerAt(after, at);
        plan.dividerChanges += plan.rescaled[at] ? 1 : 0;
    }
    return plan;
}

ValueRecord moveLook(const LookPlan& plan, const LookLayout& before, const LookLayout& after, const ValueRecord& record)
{
    // The copy brings along the values beyond the layout positions. Numbers are read from record
    // and not from this copy, so two morphs that swap places both keep theirs.
    ValueRecord moved = record;
    for (int at = 0; at < LayoutPositions; at++) {
        const PositionSource source = plan.source[at];
        if (source == PositionSource::New || source == PositionSource::Cleared) {
            moved.values[at] = 0;
            continue;
        }
        const int from = plan.from[at];
        int32_t value = record.values[from];
        // The game gets a tenth for every ten steps whatever the divider, which only sets
        // the slider's top. So the position stays, held within the lower of both tops:
        // the old slider never sent more, and the new one cannot go further.
        if (plan.rescaled[at])
            value = clampIndex(value, 0, std::min(sliderTopOf(before.dividers[from]), sliderTopOf(after.dividers[at])));
        moved.values[at] = value;
    }
    return moved;
}

static constexpr std::string_view RecordHeading = "QAV positions 1";

std::string layoutRecordText(const LookLayout& layout)
{
    std::string text(RecordHeading);
    text += "\r\n";
    for (int at = 0; at < LayoutPositions; at++) {
        const bool slider = isSliderPosition(at);
        text += slider ? "slider " : "button ";
        text += numberText(slider ? at + 1 : at - SliderCount + 1).view();
        if (slider) {
            text += ' ';
            text += numberText(layout.dividers[at]).view();
        }
        text += ' ';
        text += layout.morphs[at].empty() ? std::string_view(PlaceholderText) : std::string_view(layout.morphs[at]);
        text += "\r\n";
    }
    return text;
}

// Takes `prefix` off the front of `text`.
static bool consume(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Fails on a leading space, on text that is no number and on one too large for 32 bits; the text
// moves forward only on success.
static bool consumeNumber(std::string_view& text, int32_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

static bool isBlankText(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Read as the value files are read, so that a record an editor saved again still reads: a
// UTF-8 byte-order mark first, LF or CR LF line ends, the last line's end missing, and
// blank lines after the last position. A morph's trailing blank stays part of it.
bool parseLayoutRecord(const std::string& text, LookLayout& layout)
{
    std::string_view rest = text;
    consume(rest, "\xEF\xBB\xBF");
    const auto nextLine = [&rest](std::string_view& line) {
        if (rest.empty())
            return false;
        const size_t end = std::min(rest.find('\n'), rest.size());
        line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != RecordHeading)
        return false;
    for (int at = 0; at < LayoutPositions; at++) {
        const bool slider = isSliderPosition(at);
        int32_t number = 0;
        if (!nextLine(line) || !consume(line, slider ? "slider " : "button ") || !consumeNumber(line, number) ||
            number != (slider ? at + 1 : at - SliderCount + 1) || !consume(line, " "))
            return false;
        if (slider && (!consumeNumber(line, layout.dividers[at]) || !consume(line, " ")))
            return false;
        if (line.empty())
            return false;
        if (line == PlaceholderText)
            layout.morphs[at].clear();
        else
            layout.morphs[at].assign(line);
    }
    return isBlankText(rest);
}

std::string notALayoutRecord()
{
    return "it is not a record of " + std::string(numberText(LayoutPositions).view()) + " positions";
}

}  // namespace qav
