#include "storage/look_layout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "base/integers.h"

namespace qav {

bool sameLayout(const LookLayout& a, const LookLayout& b) { return a.morphs == b.morphs && a.dividers == b.dividers; }

bool isSliderPosition(int position) { return position < SliderCount; }

int32_t sliderTopOf(int32_t divider) { return 10 * clampIndex(divider, 1, 10); }

namespace {
struct KindRange {
    int first;
    int end;
};
constexpr KindRange Sliders{0, SliderCount};
constexpr KindRange Buttons{SliderCount, LayoutPositions};

const KindRange& kindOf(int position) { return isSliderPosition(position) ? Sliders : Buttons; }
const KindRange& otherKindOf(int position) { return isSliderPosition(position) ? Buttons : Sliders; }

// The old position that the new position `at` pairs with: the occurrence of the same
// morph of the same rank within the kind, or -1.
int pairedPosition(const LookLayout& before, const LookLayout& after, int at)
{
    const KindRange& kind = kindOf(at);
    const std::string& morph = after.morphs[at];
    int rank = occurrenceAt(after, at) - 1;
    for (int i = kind.first; i < kind.end; i++)
        if (before.morphs[i] == morph && rank-- == 0)
            return i;
    return -1;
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
bool holdsMorph(const LookLayout& layout, const KindRange& kind, const std::string& morph)
{
    return std::find(layout.morphs.begin() + kind.first, layout.morphs.begin() + kind.end, morph) !=
           layout.morphs.begin() + kind.end;
}

int32_t dividerAt(const LookLayout& layout, int position)
{
    return isSliderPosition(position) ? layout.dividers[position] : 0;
}
}  // namespace

LookPlan planLookMove(const LookLayout& before, const LookLayout& after)
{
    LookPlan plan;
    std::array<bool, LayoutPositions> taken{};
    for (int at = 0; at < LayoutPositions; at++) {
        plan.from[at] = static_cast<int16_t>(at);
        if (after.morphs[at].empty()) {
            plan.source[at] = before.morphs[at].empty() ? PositionSource::Kept : PositionSource::Cleared;
            continue;
        }
        const int from = pairedPosition(before, after, at);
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
            holdsMorph(before, otherKindOf(at), after.morphs[at]))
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
static constexpr std::string_view PlaceholderText = "-";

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
        text += layout.morphs[at].empty() ? PlaceholderText : std::string_view(layout.morphs[at]);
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

}  // namespace qav
