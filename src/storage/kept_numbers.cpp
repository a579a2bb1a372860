/*
 * Remembers, for each value file, the numbers of morphs that a new layout has no position for, and
 * gives them back when a later layout names those morphs again. The entries stay sorted by file,
 * kind, morph and occurrence, which the binary searches rely on, and a number of 0 stands for
 * nothing kept. moveWithKeptNumbers reads and extends the list as it moves one file, but leaves
 * returned entries in place; forgetHeldMorphs then clears these for all files. On disk the list is
 * text, one entry a line under a heading.
 */
#include "storage/kept_numbers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <tuple>
#include <utility>

#include "base/integers.h"
#include "storage/replace_file.h"

namespace qav {

static constexpr std::string_view KeptHeading = "QAV kept numbers 1";

static std::string_view kindText(MorphKind kind) { return kind == MorphKind::Slider ? "slider" : "button"; }

static MorphKind kindAt(int position) { return isSliderPosition(position) ? MorphKind::Slider : MorphKind::Button; }

std::string keptNumbersText(const KeptNumbers& kept)
{
    std::string text(KeptHeading);
    text += "\r\n";
    for (const KeptNumber& entry : kept.entries) {
        // The morph comes last because its name may hold blanks, as in "Save_QAV.txt button 2 1
        // Long Nose". A blank in the file name would make parseKeptLine split the line wrongly.
        text += entry.file;
        text += ' ';
        text += kindText(entry.kind);
        text += ' ';
        text += numberText(entry.occurrence).view();
        text += ' ';
        text += numberText(entry.number).view();
        text += ' ';
        text += entry.morph;
        text += "\r\n";
    }
    return text;
}

namespace {
// The entries stand in the order of this key, so that a move of many files finds each in
// a few steps.
struct MorphKey {
    std::string_view file;
    MorphKind kind;
    std::string_view morph;
    int32_t occurrence;
};

bool lessThan(const KeptNumber& entry, const MorphKey& key)
{
    const std::string_view file = entry.file;
    const std::string_view morph = entry.morph;
    return std::tie(file, entry.kind, morph, entry.occurrence) <
           std::tie(key.file, key.kind, key.morph, key.occurrence);
}

bool sameMorph(const KeptNumber& entry, const MorphKey& key)
{
    return entry.kind == key.kind && entry.occurrence == key.occurrence && entry.file == key.file &&
           entry.morph == key.morph;
}

std::vector<KeptNumber>::const_iterator placeOf(const std::vector<KeptNumber>& entries, const MorphKey& key)
{
    // Gives the first entry not less than the key, which may be the end or a neighbour, so a
    // caller has to check it with sameMorph.
    return std::lower_bound(entries.begin(), entries.end(), key, lessThan);
}
}  // namespace

// The next word of `line` and the blank after it.
static bool takeWord(std::string_view& line, std::string_view& word)
{
    // A blank at the front means an empty word, and no blank means that nothing follows; both are
    // refused with `line` untouched. From "slider 1 40 Jaw" this takes "slider" and leaves "1 40
    // Jaw".
    const size_t blank = line.find(' ');
    if (blank == 0 || blank == std::string_view::npos)
        return false;
    word = line.substr(0, blank);
    line.remove_prefix(blank + 1);
    return true;
}

static bool wholeNumber(std::string_view word, int32_t& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x and is refused, as is a number beyond
    // int32_t.
    return error == std::errc() && end == word.data() + word.size();
}

static bool parseKeptLine(std::string_view line, KeptNumber& entry)
{
    std::string_view file;
    std::string_view kind;
    std::string_view occurrence;
    std::string_view number;
    if (!takeWord(line, file) || !takeWord(line, kind) || !takeWord(line, occurrence) || !takeWord(line, number) ||
        line.empty() || (kind != "slider" && kind != "button"))
        return false;
    entry.file.assign(file);
    entry.kind = kind == "slider" ? MorphKind::Slider : MorphKind::Button;
    entry.morph.assign(line);
    // Occurrences count from 1, and a number of 0 is refused, as it would mean nothing kept.
    return wholeNumber(occurrence, entry.occurrence) && entry.occurrence >= 1 && wholeNumber(number, entry.number) &&
           entry.number != 0;
}

// Refuses the text at the first bad line but leaves the entries before it in `kept`, so a caller
// must not use the list on false. Lines out of order are sorted in by keepNumber, where the later
// of two with the same key wins.
bool parseKeptNumbers(std::string_view text, KeptNumbers& kept)
{
    kept.entries.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool headingRead = false;
    bool blankSeen = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            blankSeen = true;
            continue;
        }
        KeptNumber entry;
        // Empty lines may only end the text: one before the heading or between entries refuses it.
        // A text without any line fails at the final return, for want of a heading.
        if (blankSeen || (!headingRead && line != KeptHeading) || (headingRead && !parseKeptLine(line, entry)))
            return false;
        // A file the plugin wrote stands in order: each entry goes at the end.
        if (headingRead && (kept.entries.empty() ||
                            lessThan(kept.entries.back(), {entry.file, entry.kind, entry.morph, entry.occurrence})))
            kept.entries.push_back(std::move(entry));
        else if (headingRead)
            keepNumber(kept, entry.file, entry.kind, entry.morph, entry.occurrence, entry.number);
        headingRead = true;
    }
    return headingRead;
}

static std::string keptPath(const std::string& folder) { return folder + KeptNumbersName; }

bool readKeptNumbers(const std::string& folder, KeptNumbers& kept, std::string& why)
{
    std::string text;
    // Cleared so that an error left by an earlier call is not told as the reason here.
    errno = 0;
    const ValueFileOutcome outcome = readWholeFile(keptPath(folder).c_str(), text);
    kept.entries.clear();
    if (outcome == ValueFileOutcome::NotFound)
        return true;
    if (outcome != ValueFileOutcome::Done) {
        why = errno != 0 ? std::strerror(errno) : "it cannot be read";
        return false;
    }
    if (parseKeptNumbers(text, kept))
        return true;
    why = "it is not a list of kept numbers";
    return false;
}

bool keptNumbersAt(const char* path)
{
    const PathKind kind = pathKind(path);
    // A folder of that name counts too, so that callers go on to the read and its outcome instead
    // of taking the list for empty.
    return kind == PathKind::File || kind == PathKind::Folder;
}

ValueFileOutcome writeKeptNumbers(const std::string& folder, const KeptNumbers& kept)
{
    // An empty list still gives the heading, so that the file parses when read back.
    const std::string text = keptNumbersText(kept);
    return writeWholeFile(keptPath(folder).c_str(), text.data(), text.size());
}

void keepNumber(KeptNumbers& kept, std::string_view file, MorphKind kind, std::string_view morph, int32_t occurrence,
                int32_t number)
{
    std::vector<KeptNumber>& entries = kept.entries;
    const MorphKey key{file, kind, morph, occurrence};
    const auto place = entries.begin() + (placeOf(entries, key) - entries.begin());
    const bool found = place != entries.end() && sameMorph(*place, key);
    if (found && number == 0)
        entries.erase(place);
    else if (found)
        place->number = number;
    else if (number != 0)
        entries.insert(place, {std::string(file), kind, std::string(morph), occurrence, number});
}

int32_t keptNumber(const KeptNumbers& kept, std::string_view file, MorphKind kind, std::string_view morph,
                   int32_t occurrence)
{
    const MorphKey key{file, kind, morph, occurrence};
    const auto place = placeOf(kept.entries, key);
    return place != kept.entries.end() && sameMorph(*place, key) ? place->number : 0;
}

KeptNumbers keptNumbersOf(const KeptNumbers& kept, std::string_view from, std::string_view as)
{
    KeptNumbers look;
    // The matching entries all take the same new name and so stay in order: no search is needed.
    for (const KeptNumber& entry : kept.entries)
        if (entry.file == from)
            look.entries.push_back({std::string(as), entry.kind, entry.morph, entry.occurrence, entry.number});
    return look;
}

void replaceKeptNumbers(KeptNumbers& kept, std::string_view file, const KeptNumbers& look)
{
    std::vector<KeptNumber>& entries = kept.entries;
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [file](const KeptNumber& entry) { return entry.file == file; }),
        entries.end());
    // Goes by `file`, not by the entry's own file name. `look` must be another list than `kept`,
    // which changes during the loop.
    for (const KeptNumber& entry : look.entries)
        keepNumber(kept, file, entry.kind, entry.morph, entry.occurrence, entry.number);
}

// Keeps the numbers of the morphs the plan drops from one file: found in the entries as they
// were, or added after them and merged in at the end, so that a move of many files and
// morphs costs a search each rather than a shift of the entries.
static void keepDroppedNumbers(const LookPlan& plan, const LookLayout& before, std::string_view file,
                               const ValueRecord& record, KeptNumbers& kept)
{
    std::vector<KeptNumber>& entries = kept.entries;
    // Entries added from here on are unsorted, so the search covers only those before this mark,
    // and none of these may move during the loop.
    const size_t sorted = entries.size();
    for (int at = 0; at < LayoutPositions; at++) {
        if (!plan.dropped[at])
            continue;
        const MorphKey key{file, kindAt(at), before.morphs[at], plan.oldOccurrence[at]};
        const auto place =
            std::lower_bound(entries.begin(), entries.begin() + static_cast<ptrdiff_t>(sorted), key, lessThan);
        // An older kept number is replaced even by a 0. That entry is taken out only after the
        // merge, as erasing it here would shift the sorted part.
        if (place != entries.begin() + static_cast<ptrdiff_t>(sorted) && sameMorph(*place, key))
            place->number = record.values[at];
        else if (record.values[at] != 0)
            entries.push_back({std::string(file), key.kind, before.morphs[at], key.occurrence, record.values[at]});
    }
    const auto order = [](const KeptNumber& a, const KeptNumber& b) {
        return lessThan(a, {b.file, b.kind, b.morph, b.occurrence});
    };
    std::sort(entries.begin() + static_cast<ptrdiff_t>(sorted), entries.end(), order);
    std::inplace_merge(entries.begin(), entries.begin() + static_cast<ptrdiff_t>(sorted), entries.end(), order);
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const KeptNumber& entry) { return entry.number == 0; }),
        entries.end());
}

int moveWithKeptNumbers(const LookPlan& plan, const LookLayout& before, const LookLayout& after, std::string_view file,
                        const ValueRecord& record, ValueRecord& moved, KeptNumbers& kept)
{
    // `moved` must not be the same object as `record`: the dropped numbers are still read from
    // `record` further down.
    moved = moveLook(plan, before, after, record);
    int returned = 0;
    // A returning morph is one the old layout lacks, a dropped one one the new layout
    // lacks: the two never name the same entry. It comes back at a new place, or at a
    // renamed one whose number the move carries over: a 0 carried is a start at 0, and
    // the kept number returns; one other than 0 is newer, and stands.
    for (int at = 0; at < LayoutPositions; at++) {
        // A renamed position that carries 12 keeps 12; one that carries 0 takes a kept 35.
        const bool startsAtZero = plan.source[at] == PositionSource::New ||
                                  (plan.source[at] == PositionSource::Renamed && moved.values[at] == 0);
        if (!startsAtZero)
            continue;
        const int32_t number = keptNumber(kept, file, kindAt(at), after.morphs[at], plan.newOccurrence[at]);
        // The slider's divider may differ from the one the number was kept under, so the number is
        // brought into the range of the new one.
        moved.values[at] = isSliderPosition(at) ? clampIndex(number, 0, sliderTopOf(after.dividers[at])) : number;
        returned += moved.values[at] != 0 ? 1 : 0;
    }
    keepDroppedNumbers(plan, before, file, record, kept);
    return returned;
}

// Looks at the entries of every file, so it may run only once all files have been moved to
// `layout`: a file still to be moved would lose the numbers it should get back.
int forgetHeldMorphs(KeptNumbers& kept, const LookLayout& layout)
{
    if (kept.entries.empty())
        return 0;
    // Each morph of the layout with its kind, once for each occurrence: an entry is held
    // when its morph's count reaches its occurrence.
    std::vector<std::pair<MorphKind, std::string_view>> held;
    for (int at = 0; at < LayoutPositions; at++)
        if (!layout.morphs[at].empty())
            held.emplace_back(kindAt(at), layout.morphs[at]);
    std::sort(held.begin(), held.end());
    const auto isHeld = [&held](const KeptNumber& entry) {
        const std::pair<MorphKind, std::string_view> morph{entry.kind, entry.morph};
        // A morph that the layout names twice gives a range of 2: its entries for occurrences 1
        // and 2 go, and one for occurrence 3 stays.
        const auto [first, end] = std::equal_range(held.begin(), held.end(), morph);
        return end - first >= entry.occurrence;
    };
    // remove_if keeps the order of the remaining entries, so the list needs no new sort.
    const auto gone = std::remove_if(kept.entries.begin(), kept.entries.end(), isHeld);
    const int forgotten = static_cast<int>(kept.entries.end() - gone);
    kept.entries.erase(gone, kept.entries.end());
    return forgotten;
}

}  // namespace qav
