/*
 * Turns an actor's look into text and back, and fits a look that was read into the layout of
 * another configuration. Reading splits the text into lines and passes them to LookReader, which
 * fills the caller's Look and stops at the first line it refuses, naming it in the LookFault.
 * Placing starts from the values in force, pairs morphs by text and occurrence through
 * planLookMove, and holds the numbers within the target's ranges. Numbers that find no place stay
 * marked in the LookPlacement, and lackingNumbers gathers them, so it must be given the same Look
 * the placement was made from. Nothing is remembered between calls.
 */
#include "storage/look_file.h"

#include <algorithm>
#include <charconv>

#include "base/integers.h"
#include "base/text_lines.h"
#include "storage/look_names.h"
#include "storage/replace_file.h"
#include "storage/value_files.h"

namespace qav {

// The version that is written. The reader accepts a whole number from 1 up, so raising this alone
// does not make older files unreadable.
static constexpr std::string_view LookVersion = "1";
static constexpr std::string_view EndLine = "end";
static constexpr std::string_view SliderWord = "slider";
static constexpr std::string_view ButtonWord = "button";
static constexpr std::string_view ColorWord = "color";
static constexpr std::string_view KeptWord = "kept";

namespace {

// The limit counts the CR LF, while parseLook measures a line without its LF, so a line written
// here passes the reader's limit. With `slider` and a two-digit number the morph may take 1010
// bytes: 6 + 2 + 1010 + 6 = 1024.
void appendMorphLine(std::string& text, std::string_view word, int32_t number, std::string_view morph)
{
    const NumberText digits = numberText(number);
    // The word, a blank, the number, a blank, the quotes and CR LF.
    if (word.size() + digits.view().size() + morph.size() + 6 > LookLineMaxBytes)
        return;
    text.append(word).append(" ").append(digits.view()).append(" \"").append(morph).append("\"\r\n");
}

void appendKeptLine(std::string& text, const LookKept& entry)
{
    const NumberText occurrence = numberText(entry.occurrence);
    const NumberText number = numberText(entry.number);
    // "kept button ", two numbers with their blanks, the quotes and CR LF.
    if (entry.morph.size() + occurrence.view().size() + number.view().size() + 17 > LookLineMaxBytes)
        return;
    text.append(KeptWord).append(" ").append(entry.slider ? SliderWord : ButtonWord).append(" ");
    text.append(occurrence.view()).append(" ").append(number.view()).append(" \"").append(entry.morph).append("\"\r\n");
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts the CR of a CR LF end along with blanks an editor left. A morph's own trailing blank
// survives, because the closing quote stands after it.
std::string_view trimmedEnd(std::string_view line)
{
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// The next word of `line`, and the line after the blanks that follow it.
std::string_view takeWord(std::string_view& line)
{
    size_t end = 0;
    while (end < line.size() && !isBlank(line[end]))
        end++;
    const std::string_view word = line.substr(0, end);
    while (end < line.size() && isBlank(line[end]))
        end++;
    line.remove_prefix(end);
    return word;
}

// The whole word must be the number: `12x` is refused because from_chars stops at the x, and so
// are an empty word, a leading plus and a number beyond int32_t. A negative number reads;
// placeLook brings it into range later.
bool readNumber(std::string_view word, int32_t& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// A text between quotes that end the line. Whatever stands between them is the text,
// quotes included, so no character needs a sign of its own.
bool readQuoted(std::string_view rest, std::string_view& text)
{
    // The size is checked because a lone quote would pass as both the opening and the closing one.
    // `"a"b"` gives the text `a"b`.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
        return false;
    text = rest.substr(1, rest.size() - 2);
    return true;
}

// Reads the lines of one look into the caller's Look. parseLook raises `lineNumber` before it
// hands over a line, so a refusal names the right one. `sliders` and `buttons` count the morph
// lines taken so far, and so give the next free place of each kind.
struct LookReader {
    Look& look;
    LookFault& fault;
    int sliders = 0;
    int buttons = 0;
    int lineNumber = 0;

    // Returns false so that a reading method can return the refusal directly. The fault stores the
    // pointer, not a copy, so `why` must outlive it, as a string literal does.
    bool refuse(const char* why)
    {
        fault = {lineNumber, why};
        return false;
    }

    // A morph between quotes that close the line, which goes into the plugin's files and log.
    bool readMorph(std::string_view rest, std::string_view& morph)
    {
        // An empty text is refused because an empty morph marks a placeholder in a layout. The
        // view given back points into the text being read, so callers copy it.
        if (!readQuoted(rest, morph) || morph.empty())
            return refuse("its morph is not a text in quotes");
        const PlainTextFault plain = plainTextFault(morph);
        if (plain == PlainTextFault::NotUtf8)
            return refuse("its morph is not UTF-8");
        if (plain == PlainTextFault::Control)
            return refuse("its morph holds a control character (a NUL byte, a tab, ...)");
        return true;
    }

    bool readMorphLine(std::string_view rest, bool slider)
    {
        int32_t number = 0;
        std::string_view morph;
        if (!readNumber(takeWord(rest), number))
            return refuse("its number does not read");
        if (!readMorph(rest, morph))
            return false;
        int& count = slider ? sliders : buttons;
        // This comes before the place is worked out: one slider too many would land on the first
        // button's place, and one button too many past the end of the arrays.
        if (count == (slider ? SliderCount : ButtonCount))
            return refuse(slider ? "it names more than 100 sliders" : "it names more than 5 buttons");
        // The place follows from the order within the kind, so slider and button lines may be
        // mixed: the third button line goes to SliderCount + 2 wherever it stands.
        const int at = (slider ? 0 : SliderCount) + count++;
        look.layout.morphs[at].assign(morph);
        look.values.values[at] = number;
        return true;
    }

    bool readColorLine(std::string_view rest)
    {
        const std::string_view row = takeWord(rest);
        for (int i = 0; i < LookColorCount; i++) {
            if (row != LookColorNames[i])
                continue;
            // What is left of the line must be the number alone. When a row is given twice, the
            // later number stands.
            if (!readNumber(rest, look.values.values[ValueIndex::SkinTone + i]))
                return refuse("its number does not read");
            // Lets placeLook tell a colour given as 0 from one the file leaves out, which keeps
            // its current value.
            look.colorGiven[i] = true;
        }
        return true;  // a row this version does not know
    }

    bool readKeptLine(std::string_view rest)
    {
        const std::string_view kind = takeWord(rest);
        LookKept entry;
        std::string_view morph;
        if (kind != SliderWord && kind != ButtonWord)
            return true;  // a kind this version does not know
        if (!readNumber(takeWord(rest), entry.occurrence) || entry.occurrence < 1)
            return refuse("its occurrence is not a whole number from 1 on");
        if (!readNumber(takeWord(rest), entry.number))
            return refuse("its number does not read");
        if (!readMorph(rest, morph))
            return false;
        entry.slider = kind == SliderWord;
        entry.morph.assign(morph);
        // A 0 is checked like other numbers but not stored: a place that no line fills starts at 0
        // anyway.
        if (entry.number != 0)
            look.kept.push_back(std::move(entry));
        return true;
    }

    // One line after the first. Sets `ended` at the end line.
    bool readLine(std::string_view line, bool& ended)
    {
        std::string_view rest = line;
        const std::string_view word = takeWord(rest);
        std::string_view quoted;
        if (word == SliderWord || word == ButtonWord)
            return readMorphLine(rest, word == SliderWord);
        if (word == ColorWord)
            return readColorLine(rest);
        if (word == KeptWord)
            return readKeptLine(rest);
        if (word == "actor")
            look.origin.actor.assign(rest);
        else if (word == "configuration" && readQuoted(rest, quoted))
            look.origin.configuration.assign(quoted);
        else if (word == "version")
            look.origin.version.assign(rest);
        // The whole line is compared, not just its first word, so `end x` does not close the look
        // but is skipped as an unknown line.
        ended = line == EndLine;
        return true;
    }
};

// The number must fill the rest of the line: `QAV look 2` passes, `QAV look 0` and `QAV look 1 x`
// do not.
bool isLookFileHeading(std::string_view line)
{
    if (line.substr(0, LookFileHeading.size()) != LookFileHeading)
        return false;
    int32_t version = 0;
    return readNumber(line.substr(LookFileHeading.size()), version) && version >= 1;
}

}  // namespace

std::string lookFileText(const LookLayout& layout, const ValueRecord& values, const LookOrigin& origin,
                         std::span<const LookKept> kept)
{
    std::string text;
    writeLookText(text, layout, values, origin, kept);
    return text;
}

void writeLookText(std::string& text, const LookLayout& layout, const ValueRecord& values, const LookOrigin& origin,
                   std::span<const LookKept> kept)
{
    text.clear();
    text.append(LookFileHeading).append(LookVersion).append("\r\n");
    if (!origin.actor.empty())
        text.append("actor ").append(origin.actor).append("\r\n");
    if (!origin.configuration.empty())
        text.append("configuration \"").append(origin.configuration).append("\"\r\n");
    if (!origin.version.empty())
        text.append("version ").append(origin.version).append("\r\n");
    // Placeholders are left out, so positions close up: morphs at 0 and 2 read back at 0 and 1.
    // Their order stays, and with it the occurrence of a repeated text, which is what placeLook
    // pairs by.
    for (int at = 0; at < LayoutPositions; at++)
        if (!layout.morphs[at].empty())
            appendMorphLine(text, isSliderPosition(at) ? SliderWord : ButtonWord, values.values[at], layout.morphs[at]);
    for (int i = 0; i < LookColorCount; i++)
        text.append(ColorWord)
            .append(" ")
            .append(LookColorNames[i])
            .append(" ")
            .append(numberText(values.values[ValueIndex::SkinTone + i]).view())
            .append("\r\n");
    // The occurrence is checked because the reader refuses a kept line whose occurrence is below
    // 1, and with it the whole look.
    for (const LookKept& entry : kept)
        if (entry.number != 0 && entry.occurrence >= 1)
            appendKeptLine(text, entry);
    text.append(EndLine).append("\r\n");
}

bool parseLook(std::string_view text, Look& look, LookFault& fault)
{
    look = Look{};
    if (text.size() > LookFileMaxBytes) {
        fault = {0, "it is larger than 64 KiB"};
        return false;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    LookReader reader{look, fault};
    bool ended = false;
    while (!text.empty() && !ended) {
        const size_t lineEnd = text.find('\n');
        // Without a further LF `lineEnd` is npos: the rest of the text is the line, and the next
        // step empties `text`. So a last `end` without a line end still closes the look.
        const std::string_view raw = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        reader.lineNumber++;
        if (reader.lineNumber > LookFileMaxLines)
            return reader.refuse("it has more than 1000 lines");
        if (raw.size() > LookLineMaxBytes)
            return reader.refuse("the line is longer than 1024 bytes");
        const std::string_view line = trimmedEnd(raw);
        // The heading must be the very first line, so a blank line before it is refused. Later
        // blank lines are skipped, but they still count toward the line limit.
        if (reader.lineNumber == 1) {
            if (!isLookFileHeading(line))
                return reader.refuse("it is not a look file: its first line is not \"QAV look 1\"");
            continue;
        }
        if (!line.empty() && !reader.readLine(line, ended))
            return false;
    }
    // Reached when the text is empty or holds only the UTF-8 mark. The line number is still 0, so
    // the fault concerns the file as a whole.
    if (reader.lineNumber == 0)
        return reader.refuse("it is empty");
    if (!ended) {
        fault = {0, "it was cut short: its last line is not \"end\""};
        return false;
    }
    return true;
}

LookReadOutcome readLookText(const char* path, std::string& text, LookFault& fault)
{
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        // A folder in the file's place holds no look, so it counts as missing, as for a value file.
        const PathKind kind = pathKind(path);
        const bool missing = kind == PathKind::Missing || kind == PathKind::Folder;
        fault = {0, missing ? "it does not exist" : "it cannot be opened"};
        return missing ? LookReadOutcome::Missing : LookReadOutcome::Unreadable;
    }
    // One byte more than a look may hold tells a file that is too large.
    text.assign(LookFileMaxBytes + 1, '\0');
    const size_t count = std::fread(text.data(), 1, text.size(), file);
    // Asked before the close, since the stream may not be used after it.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // Cuts off the NUL bytes that filled the buffer beyond what was read, which would otherwise
    // reach the parser as text.
    text.resize(count);
    if (failed) {
        fault = {0, "it cannot be read"};
        return LookReadOutcome::Unreadable;
    }
    if (count > LookFileMaxBytes) {
        fault = {0, "it is larger than 64 KiB"};
        return LookReadOutcome::Damaged;
    }
    return LookReadOutcome::Read;
}

LookReadOutcome readLookFile(const char* path, Look& look, LookFault& fault)
{
    std::string text;
    const LookReadOutcome outcome = readLookText(path, text, fault);
    if (outcome != LookReadOutcome::Read)
        return outcome;
    return parseLook(text, look, fault) ? LookReadOutcome::Read : LookReadOutcome::Damaged;
}

namespace {
// Gives the look's number as it stands, not yet held in range. Renamed counts like New here,
// unlike in moveLook, which carries a renamed morph's number over.
int32_t numberFor(const LookPlacement& placement, const Look& look, int at)
{
    const PositionSource source = placement.plan.source[at];
    // A look's texts only choose the place: a morph it does not name starts at 0, never
    // at the number of another morph that stood there.
    if (source != PositionSource::Kept && source != PositionSource::Moved)
        return 0;
    return look.values.values[placement.plan.from[at]];
}

// The place of `target` that holds the entry's occurrence of its morph, or -1. The plan
// counts each place's occurrence in the target.
int placeOfOccurrence(const LookPlan& plan, const LookLayout& target, const LookKept& entry)
{
    // Searching one kind only keeps a slider and a button of the same text apart, as the plan
    // counts occurrences within a kind. With one text on sliders 3 and 8, occurrence 2 gives 8.
    const int first = entry.slider ? 0 : SliderCount;
    const int end = entry.slider ? SliderCount : LayoutPositions;
    for (int at = first; at < end; at++)
        if (target.morphs[at] == entry.morph && plan.newOccurrence[at] == entry.occurrence)
            return at;
    return -1;
}

// A kept number returns where its morph's occurrence stands and no line of the look took
// the place; where the look's line for the same occurrence took it, that line's number
// wins and the kept one goes; where the occurrence does not stand, it stays kept.
void returnKeptNumber(LookPlacement& placement, const LookLayout& target, const LookKept& entry)
{
    const int at = placeOfOccurrence(placement.plan, target, entry);
    if (at < 0) {
        placement.lacking.push_back(entry);
        return;
    }
    const PositionSource source = placement.plan.source[at];
    // Kept and Moved are the places a line of the look has filled.
    if (source != PositionSource::New && source != PositionSource::Renamed)
        return;
    const int32_t top = isSliderPosition(at) ? sliderTopOf(target.dividers[at]) : 1;
    placement.values.values[at] = clampIndex(entry.number, 0, top);
    // Replaces the mark that placeLook set for the starting 0. A kept 130 on a slider with divider
    // 10 becomes 100 and is marked as held.
    placement.held[at] = placement.values.values[at] != entry.number;
}
}  // namespace

LookPlacement placeLook(const Look& look, const LookLayout& target, const LookColorTops& colorTops,
                        const ValueRecord& current)
{
    LookPlacement placement;
    placement.values = current;
    // A look file carries no dividers, so the plan's `rescaled` marks mean nothing here; the
    // ranges come from the target alone.
    placement.plan = planLookMove(look.layout, target);
    // Only a morph found again takes its number; the others of the look go nowhere.
    LookPlan& plan = placement.plan;
    // The plan's own marks do not fit: it treats a renamed morph as carried over, while here its
    // number is not used. If the look has `A` where the target has `B`, and neither text occurs
    // elsewhere, the plan leaves `A` undropped. Marked again here, `A` is dropped and
    // lackingNumbers can keep its number.
    plan.dropped = {};
    for (int at = 0; at < LayoutPositions; at++)
        plan.dropped[at] = !look.layout.morphs[at].empty();
    for (int at = 0; at < LayoutPositions; at++)
        if (plan.source[at] == PositionSource::Kept || plan.source[at] == PositionSource::Moved)
            plan.dropped[plan.from[at]] = false;
    plan.droppedMorphs = static_cast<int>(std::count(plan.dropped.begin(), plan.dropped.end(), true));
    for (int at = 0; at < LayoutPositions; at++) {
        if (target.morphs[at].empty())
            continue;
        const int32_t number = numberFor(placement, look, at);
        const int32_t top = isSliderPosition(at) ? sliderTopOf(target.dividers[at]) : 1;
        // A slider number of 55 under divider 4 meets a top of 40, so 40 is stored and the place
        // is marked as held.
        placement.values.values[at] = clampIndex(number, 0, top);
        placement.held[at] = placement.values.values[at] != number;
    }
    // Must follow the loop above, which writes 0 to new and renamed places and would wipe out the
    // numbers returned here.
    for (const LookKept& entry : look.kept)
        returnKeptNumber(placement, target, entry);
    for (int i = 0; i < LookColorCount; i++) {
        if (!look.colorGiven[i])
            continue;
        const int32_t number = look.values.values[ValueIndex::SkinTone + i];
        int32_t& value = placement.values.values[ValueIndex::SkinTone + i];
        value = clampIndex(number, 0, colorTops[i]);
        placement.colorHeld[i] = value != number;
    }
    return placement;
}

// The file names are not carried over, so entries of several files could no longer be told apart:
// pass the numbers of one file.
std::vector<LookKept> lookKeptOf(const KeptNumbers& kept)
{
    std::vector<LookKept> carried;
    for (const KeptNumber& entry : kept.entries)
        carried.push_back({entry.kind == MorphKind::Slider, entry.morph, entry.occurrence, entry.number});
    return carried;
}

KeptNumbers lackingNumbers(const Look& look, const LookPlacement& placed, std::string_view file)
{
    KeptNumbers kept;
    for (const LookKept& entry : placed.lacking)
        keepNumber(kept, file, entry.slider ? MorphKind::Slider : MorphKind::Button, entry.morph, entry.occurrence,
                   entry.number);
    // The look's own lines come last, so that a dropped line's number wins over a kept one
    // naming the same morph and occurrence.
    for (int at = 0; at < LayoutPositions; at++) {
        if (!placed.plan.dropped[at])
            continue;
        // The occurrence is counted in the look's layout, not the target's. If the look names a
        // slider text twice and the target once, the second is dropped and kept as occurrence 2,
        // ready for a layout that holds the text twice.
        keepNumber(kept, file, isSliderPosition(at) ? MorphKind::Slider : MorphKind::Button, look.layout.morphs[at],
                   occurrenceAt(look.layout, at), look.values.values[at]);
    }
    return kept;
}

}  // namespace qav
