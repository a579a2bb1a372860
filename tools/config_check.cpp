// The configuration check: the plugin's own reader and converter on a file, then what the
// plugin accepts without a word, then the panel the file gives.
// Index of this file:
// - Line roles: what each line of the file holds
// - The file's shape: bytes, encoding and line ends, and a huge first line read in pieces
// - The plugin's faults: at its stop, and those after it
// - Line checks: encoding, shape, numbers, morphs and values
// - The controls the panel shows, and its widgets
// - The check: its passes in order
// - The report
#include "config_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>

#include "base/integers.h"
#include "base/text_lines.h"
#include "color_row_words.h"
#include "commands/command_texts.h"
#include "config/config_convert.h"
#include "config/config_layout.h"
#include "config/config_reader.h"
#include "config/control_table.h"
#include "language/language_file.h"
#include "utf8_paths.h"
#include "line_scan.h"
#include "log/message_log.h"
#include "plugin/panel_preview.h"
#include "qav/host_api.h"
#include "recording_host.h"
#include "shown_text.h"
#include "storage/companion_table.h"
#include "utf8_paths.h"

using namespace qav;

namespace {

// --- Line roles -------------------------------------------------------------------------

namespace Line = ConfigLine;

constexpr const char* PlaceholderMorph = "-";
constexpr const char* HiddenBannerName = "#-#";  // the plugin logs no name banner for it

struct LineRole {
    std::string what;
    std::string should;
};

constexpr const char* EmptyLine = "an empty line";
constexpr const char* SwitchShould = "0 (hidden) or 1 (shown), nothing else, no blanks";

struct FixedLineRole {
    int line;
    const char* what;
    const char* should;
};

const std::string ColorNumberShould = "a number from " + std::to_string(LowestColorConfiguration) + " to " +
                                      std::to_string(HighestColorConfiguration) + ": 1, then one digit each for the " +
                                      colorRowNames(" and ") + " colour rows (1 shows the row, 0 hides it)";
std::string amountRange(int count) { return "a number from 0 to " + std::to_string(count); }
const std::string ButtonAmountShould = amountRange(ButtonCount) + ": how many buttons the panel shows";
const std::string SliderAmountShould = amountRange(SliderCount) + ": how many sliders the panel shows";

const FixedLineRole FixedLineRoles[] = {
    {Line::Name, "the configuration's name", "any text that is not empty"},
    {Line::AfterName, "the separator after the name", EmptyLine},
    {Line::SelectActor, "the companion selection switch", SwitchShould},
    {Line::ColorConfiguration, "the colour configuration number",
     ColorNumberShould.c_str()},
    {Line::InputState, "the input line switch", SwitchShould},
    {Line::AfterSwitches, "the separator after the switches", EmptyLine},
    {Line::ButtonAmount, "the button amount", ButtonAmountShould.c_str()},
    {Line::AfterButtonAmount, "the separator after the button amount", EmptyLine},
    {Line::FreeLine, "a free line", "any text (it is never read)"},
    {Line::SliderAmount, "the slider amount", SliderAmountShould.c_str()},
    {Line::AfterSliderAmount, "the separator after the slider amount", EmptyLine},
    {Line::EndMark, "the end mark", "# alone"},
};

// The lines of a button or slider block, in order; `what` is followed by the control.
struct BlockLineRole {
    const char* what;
    const char* should;
};

constexpr BlockLineRole NameRole{"the name of ", "the caption, any text that is not empty (\"-\" for a placeholder)"};
constexpr BlockLineRole MorphRole{"the morph of ", "the game's morph name followed by one blank (\"-\" for a placeholder)"};
constexpr BlockLineRole DividerRole{"the divider of ", "a number from 1 to 10: the slider runs from 0 to ten times it"};
constexpr BlockLineRole SeparatorRole{"the separator closing ", EmptyLine};
constexpr BlockLineRole ButtonLineRoles[] = {NameRole, MorphRole, SeparatorRole};
constexpr BlockLineRole SliderLineRoles[] = {NameRole, MorphRole, DividerRole, SeparatorRole};

struct BlockSection {
    const char* control;
    int firstLine;
    int blockLines;
    int blocks;
    const BlockLineRole* roles;
};

constexpr BlockSection BlockSections[] = {
    {"button ", Line::FirstButton, Line::ButtonBlock, ButtonCount, ButtonLineRoles},
    {"slider ", Line::FirstSlider, Line::SliderBlock, SliderCount, SliderLineRoles},
};

LineRole lineRole(int line)
{
    for (const FixedLineRole& role : FixedLineRoles)
        if (role.line == line)
            return {role.what, role.should};
    for (const BlockSection& section : BlockSections) {
        const int offset = line - section.firstLine;
        if (offset < 0 || offset >= section.blockLines * section.blocks)
            continue;
        const BlockLineRole& role = section.roles[offset % section.blockLines];
        return {role.what + std::string(section.control) + std::to_string(offset / section.blockLines + 1), role.should};
    }
    return {"a line after the end of a complete file", "nothing: a complete file ends with # on line 427"};
}

int buttonNameLine(int index) { return Line::FirstButton + Line::ButtonBlock * index; }
int sliderNameLine(int index) { return Line::FirstSlider + Line::SliderBlock * index; }

// --- The file's shape -------------------------------------------------------------------

// How much of a line the report shows: a line of a huge file can be megabytes long.
constexpr size_t ShownLineBytes = 512;
constexpr size_t ShownUtf16Bytes = 24;

// `start` is the beginning of a text of `bytes` bytes.
std::string quotedStart(std::string_view start, size_t bytes)
{
    if (bytes == 0)
        return EmptyLine;
    if (bytes <= ShownLineBytes)
        return "\"" + visibleText(start) + "\"";
    return "\"" + visibleStart(start, ShownLineBytes) + "\" (" + std::to_string(bytes) + " bytes)";
}

std::string quotedText(std::string_view text) { return quotedStart(text, text.size()); }

// The file's shape, from one pass over it that keeps no line: the plugin's reader holds the
// lines it takes, and the rest is only counted.
struct FileShape {
    int lines = 0;
    int endMark = -1;    // the first line holding only #, within the lines the reader can take
    int linesRead = 0;   // the lines the reader takes: up to the end mark, at most its buffer
    int textAfterEnd = -1;  // the first line after the end mark that is not empty
    std::string textAfterEndStart;
    size_t textAfterEndBytes = 0;
    std::string firstLineStart;
    size_t firstLineBytes = 0;
    bool crLineEnds = false;  // CRs alone end its lines: the reader takes the whole file as one line
    bool utf16 = false;       // a NUL byte before or after every character
};

FileShape scanFileShape(const std::string& path)
{
    FileShape file;
    std::FILE* handle = openFileForReading(path.c_str());
    if (handle == nullptr)
        return file;
    const LineScan scan = scanLines(handle, ShownLineBytes + 1, [&](int line, std::string_view start, size_t bytes) {
        if (line == 0) {
            file.firstLineStart = start;
            file.firstLineBytes = bytes;
        }
        if (line < ConfigBufferLines && file.endMark < 0 && bytes == 1 && start == "#")
            file.endMark = line;
        else if (file.endMark >= 0 && file.textAfterEnd < 0 && bytes > 0) {
            file.textAfterEnd = line;
            file.textAfterEndStart = start;
            file.textAfterEndBytes = bytes;
        }
    });
    std::fclose(handle);
    file.lines = scan.lines;
    file.linesRead = file.endMark >= 0 ? file.endMark + 1 : std::min(file.lines, ConfigBufferLines);
    file.crLineEnds = scan.bareCarriageReturn && !scan.lineFeed;
    file.utf16 = looksLikeUtf16(file.firstLineStart);
    return file;
}

// The plugin's reader holds a line whole and its converter copies the name, so a huge first
// line would take several times its size. Past this length, the plugin reads a copy of the
// file whose first line is cut here, and the checker reads the whole line in pieces for what
// it says about the name.
constexpr size_t FirstLineBound = 1 << 16;

struct BoundedCopy {
    std::string path;  // empty: the plugin reads the file itself
    TextFacts name;    // of the whole first line, without a byte-order mark
    ~BoundedCopy()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove(pathFromUtf8(path), ignored);
    }
};

// Writes the file at `path` to `copy` with its first line cut after FirstLineBound bytes, on a
// character's end, and gathers the facts of that line whole.
bool writeBoundedCopy(const std::string& path, const std::string& copy, TextFacts& facts)
{
    std::FILE* in = openFileForReading(path.c_str());
    if (in == nullptr)
        return false;
    std::FILE* out = openFileUtf8(copy, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    std::string pending;  // read, but not yet in the facts: a cut character, or a CR that may end the line
    std::string start;    // the line's start, for the copy
    bool first = true;
    const auto addPiece = [&](size_t bytes) {
        std::string_view piece(pending.data(), bytes);
        if (first && startsWithByteOrderMark(piece))
            piece.remove_prefix(ByteOrderMark.size());
        first = false;
        addTextPiece(facts, piece);
        if (start.size() < FirstLineBound + 4)
            start.append(pending, 0, std::min(bytes, FirstLineBound + 4 - start.size()));
        pending.erase(0, bytes);
    };
    char buffer[1 << 16];
    size_t read = 0, lineFeed = sizeof buffer;
    while (lineFeed == sizeof buffer && (read = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        const char* end = std::find(buffer, buffer + read, '\n');
        lineFeed = end == buffer + read ? sizeof buffer : static_cast<size_t>(end - buffer);
        pending.append(buffer, std::min(read, lineFeed));
        size_t complete = completeCharacters(pending);
        if (complete > 0 && pending[complete - 1] == '\r')
            complete--;  // it ends the line if an LF follows
        addPiece(complete);
    }
    if (!pending.empty() && pending.back() == '\r')
        pending.pop_back();  // the first half of the line end
    addPiece(pending.size());
    start.resize(completeCharacters(start.substr(0, std::min(start.size(), FirstLineBound))));
    bool written = std::fwrite(start.data(), 1, start.size(), out) == start.size();
    if (lineFeed < read)  // the rest of the file from the line feed on, as it is
        written = written && std::fwrite(buffer + lineFeed, 1, read - lineFeed, out) == read - lineFeed;
    while (written && (read = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        written = std::fwrite(buffer, 1, read, out) == read;
    std::fclose(in);
    written = std::fclose(out) == 0 && written;
    if (startsWithByteOrderMark(start))
        facts.bytes += ByteOrderMark.size();
    return written;
}

// --- The plugin's faults ----------------------------------------------------------------

// The plugin's records for one file: the reader's lines, the converter's switches and
// control table, and a log that no host receives (the checker reads the results as data).
struct PluginFiles {
    LabelTable labels;
    ConfigBuffer config;
    PanelSwitches switches;
    ControlTable controls;
    MessageLog log;
};

struct Checker {
    const PluginFiles& plugin;
    const FileShape& file;
    const ConversionResult& conversion;
    ConfigCheck& check;
    bool translated;  // the panel's own labels come from a language file
    const TextFacts* boundedName;  // the whole first line's facts, when the plugin read it cut

    const std::string& bufferLine(int line) const { return plugin.config.configLines[line]; }

    // What a line holds for the plugin: lines past the end mark or the file's end are not read.
    std::string holds(int line) const
    {
        if (file.endMark >= 0 && line > file.endMark)
            return "nothing: the reading stops at the # on line " + std::to_string(file.endMark + 1);
        if (line >= file.lines && file.crLineEnds)
            return "nothing: the lines end in CR alone, so the plugin reads the whole file as line 1";
        if (line >= file.lines)
            return "nothing: the file ends after line " + std::to_string(file.lines);
        if (line == 0 && boundedName != nullptr)
            return quotedStart(bufferLine(line), file.firstLineBytes);
        return quotedText(bufferLine(line));
    }

    Finding finding(CheckCode code, int line) const { return finding(checkCodeName(code), line); }

    Finding finding(std::string code, int line) const
    {
        Finding found;
        found.code = std::move(code);
        found.line = line;
        if (line >= 0) {
            LineRole role = lineRole(line);
            found.what = std::move(role.what);
            found.should = std::move(role.should);
            found.holds = holds(line);
        }
        return found;
    }

    void warn(CheckCode code, int line, const std::string& should = {})
    {
        Finding found = finding(code, line);
        if (!should.empty())
            found.should = should;
        check.warnings.push_back(found);
    }
};

std::string joinedTexts(const std::string_view (&texts)[3])
{
    return std::string(texts[0]).append(texts[1]).append(texts[2]);
}

// The code of a message without its blank: "C011 " is reported as C011.
std::string codeName(MessageCode code) { return std::string(codeText(code), 4); }

// A fault of the plugin's converter, with the two lines it logs from `config`.
Finding pluginFault(const Checker& c, const ConversionFault& fault, const ConfigBuffer& config)
{
    Finding found = c.finding(codeName(messageOf(fault.code)), fault.line);
    const FaultLogLines lines = faultLogLines(fault, c.plugin.labels, config);
    found.pluginLines = {joinedTexts(lines.first), joinedTexts(lines.second)};
    found.pluginReports = true;
    return found;
}

void collectFaults(Checker& c)
{
    for (int i = 0; i < c.conversion.faultCount; i++)
        c.check.faults.push_back(pluginFault(c, c.conversion.faults[i], c.plugin.config));
}

// A line that the converter accepts where it expects `expected`.
const char* acceptedLine(LineContent expected)
{
    switch (expected) {
    case LineContent::Text:
        return "-";
    case LineContent::Empty:
        return "";
    case LineContent::Switch:
        return "1";
    case LineContent::ColorNumber: {
        static const std::string everyRowShown = std::to_string(HighestColorConfiguration);
        return everyRowShown.c_str();
    }
    case LineContent::Number:
        return "0";
    case LineContent::Divider:
        return "1";
    case LineContent::AnyText:
        return "-";
    case LineContent::EndMark:
        return "#";
    }
    return "";
}

// After its first fault the plugin takes no value, so a fault in a later block shows only
// once the earlier ones are fixed. Its own converter finds them now: each run gets the lines
// of the faults found so far as lines it accepts, and reports the next fault, until it
// converts or that fault lies past the lines the reader took (the file's shape says why).
void collectFaultsAfterStop(Checker& c)
{
    if (!c.conversion.faulty())
        return;
    auto probe = std::make_unique<PluginFiles>();
    probe->config = c.plugin.config;
    probe->labels = c.plugin.labels;
    probe->log.labels = &probe->labels;
    std::vector<bool> accepted(ConfigBufferLines, false);
    ConversionResult result = c.conversion;
    for (;;) {
        for (int i = 0; i < result.faultCount; i++) {
            const ConversionFault& fault = result.faults[i];
            if (accepted[fault.line])
                return;  // cannot happen: an accepted line gives no fault
            accepted[fault.line] = true;
            probe->config.configLines[fault.line] = acceptedLine(fault.expected);
        }
        resetControlTable(probe->controls);
        result = convertConfig(probe->config, probe->switches, probe->controls, probe->log, false);
        for (int i = 0; i < result.faultCount; i++) {
            if (result.faults[i].line >= c.file.linesRead)
                return;
            Finding found = pluginFault(c, result.faults[i], probe->config);
            found.afterStop = true;
            c.check.faults.push_back(found);
        }
        if (!result.faulty())
            return;
    }
}

// --- Line checks ------------------------------------------------------------------------

// A file saved as UTF-16 or with CR-only line ends is read, but as nothing like what an editor
// shows: one fault says so, and the findings that follow from it are left out.
bool faultFileEncoding(Checker& c)
{
    const FileShape& file = c.file;
    if (!file.utf16 && !file.crLineEnds)
        return false;
    Finding found = c.finding(file.utf16 ? CheckCode::Utf16 : CheckCode::CrLineEnds, -1);
    if (file.utf16) {
        found.what = "the file is saved as UTF-16";
        found.holds = "a NUL byte next to every character, as in its first line: \"" +
                      visibleStart(file.firstLineStart, ShownUtf16Bytes) + "\"";
        found.should = "UTF-8 text: a NUL ends a text for the host and the game, so a label shows only the text "
                       "before it and a console line is cut there (the morph Jaw, NUL, Wide sends \"" +
                       std::string(CommandText::ApplyChargenMorph) +
                       "Jaw\"); save the file as UTF-8 (in Notepad: Save as, Encoding UTF-8)";
    } else {
        found.what = "the file's line ends are CRs alone";
        found.holds = "no line feed: the plugin ends a line only at a line feed (LF), so it reads the whole file "
                      "as line 1";
        found.should = "CR LF (Windows) or LF line ends: save the file with Windows line ends";
    }
    c.check.faults.push_back(found);
    return true;
}

void warnFileShape(Checker& c)
{
    const FileShape& file = c.file;
    const int fileLines = file.lines;
    if (startsWithByteOrderMark(file.firstLineStart))
        c.warn(CheckCode::ByteOrderMark, 0,
               "the name without the byte-order mark: save the file without one (UTF-8 without BOM)");
    if (file.endMark < 0) {
        Finding found = c.finding(CheckCode::NoEndMark, -1);
        found.what = "the end mark";
        found.holds = "no line holding only # among the first " + std::to_string(std::min(fileLines, ConfigBufferLines)) +
                      " lines";
        found.should = "# alone on line 427";
        c.check.warnings.push_back(found);
    }
    const int taken = file.linesRead;
    if (taken < ExpectedConfigLength) {
        Finding found = c.finding(CheckCode::ShortFile, file.endMark);
        found.what = "the length of the file";
        found.holds = file.endMark >= 0 ? "the # alone on line " + std::to_string(file.endMark + 1) +
                                              " ends the reading after " + std::to_string(taken) + " lines"
                                        : std::to_string(fileLines) + " lines";
        found.should = "427 lines, the last one # alone; a name of exactly # ends the reading too";
        c.check.warnings.push_back(found);
    }
    if (file.endMark > Line::EndMark)
        c.warn(CheckCode::LongFile, Line::EndMark,
               "# alone; lines 427 to " + std::to_string(file.endMark) + " are never read");
    if (file.endMark >= Line::EndMark && file.textAfterEnd >= 0) {
        Finding found = c.finding(CheckCode::AfterEndMark, file.textAfterEnd);
        found.what = "text after the end mark";
        found.holds = quotedStart(file.textAfterEndStart, file.textAfterEndBytes);
        found.should = "nothing: the plugin never reads past the #";
        c.check.warnings.push_back(found);
    }
}

// A number line is read up to its last digit; whatever follows is ignored without a word.
void warnNumberText(Checker& c, int line)
{
    const std::string& text = c.bufferLine(line);
    int32_t value = 0;
    if (!parseLeadingInteger(text, value))
        return;
    const std::string plain = std::to_string(value);
    if (text == plain || (text[0] == '+' && text.substr(1) == plain))
        return;
    c.warn(CheckCode::NumberText, line, "the number alone; the plugin reads " + plain + " and ignores the rest");
}

void warnMorph(Checker& c, int line, const std::string& morph)
{
    if (morph == PlaceholderMorph || (!morph.empty() && morph.back() == ' '))
        return;
    c.warn(CheckCode::MorphBlank, line,
           "the game's morph name followed by one blank: the value is written right after the morph text");
}

void warnValues(Checker& c)
{
    const ControlTable& table = c.plugin.controls;
    const ConversionResult& conversion = c.conversion;
    if (conversion.colorConfigurationTaken)
        warnNumberText(c, Line::ColorConfiguration);
    if (conversion.buttonAmountTaken) {
        warnNumberText(c, Line::ButtonAmount);
        if (table.buttonAmount < 0)
            c.warn(CheckCode::AmountRange, Line::ButtonAmount,
                   amountRange(ButtonCount) + "; the panel shows no buttons");
    }
    for (int k = 0; k < conversion.buttonsTaken; k++)
        warnMorph(c, buttonNameLine(k) + 1, table.buttons[k].morph);
    if (conversion.sliderAmountTaken) {
        warnNumberText(c, Line::SliderAmount);
        if (table.sliderAmount < 0)
            c.warn(CheckCode::AmountRange, Line::SliderAmount,
                   amountRange(SliderCount) + "; the panel shows no sliders");
    }
    for (int k = 0; k < conversion.slidersTaken; k++) {
        const int nameLine = sliderNameLine(k);
        warnMorph(c, nameLine + 1, table.sliders[k].morph);
        warnNumberText(c, nameLine + 2);
        const int32_t divider = table.sliders[k].divider;
        if (divider < 1 || divider > 10)
            c.warn(CheckCode::DividerRange, nameLine + 2,
                   "a number from 1 to 10; the plugin holds it at " + std::to_string(sliderTop(table.sliders[k]) / 10));
    }
}

// --- The controls the panel shows, and its widgets --------------------------------------

constexpr std::string_view MorphCommand = CommandText::ApplyChargenMorph;
// The longest texts the plugin puts after a morph: a button sends its state, "0" or "1",
// a slider its tenth, "0" to "1", of which "0.1" to "0.9" are the longest.
constexpr std::string_view LongestButtonValue = "1";
constexpr std::string_view LongestSliderValue = "0.1";

// How much of a morph the report shows.
constexpr size_t ShownMorphBytes = 60;

// A button or slider the panel shows, with the name and morph the plugin took from the file.
struct ShownControl {
    int nameLine;
    std::string_view name;
    std::string_view morph;
    std::string_view longestValue;
};

// Slider blocks whose name and morph the plugin holds: a block with a faulty divider keeps
// both, though the conversion stops there.
int slidersNamed(const ConversionResult& conversion)
{
    for (int i = 0; i < conversion.faultCount; i++)
        if (conversion.faults[i].expected == LineContent::Divider)
            return conversion.slidersTaken + 1;
    return conversion.slidersTaken;
}

// The buttons and sliders of the file that the frame drew, by their index in the control table.
struct DrawnControls {
    std::vector<int> buttons;
    std::vector<int> sliders;
};

// The drawn buttons and sliders whose name and morph the plugin took from the file.
std::vector<ShownControl> shownControls(const Checker& c, const DrawnControls& drawn)
{
    const ControlTable& table = c.plugin.controls;
    std::vector<ShownControl> controls;
    for (int k : drawn.buttons)
        if (k < c.conversion.buttonsTaken)
            controls.push_back({buttonNameLine(k), table.buttons[k].name, table.buttons[k].morph, LongestButtonValue});
    for (int k : drawn.sliders)
        if (k < slidersNamed(c.conversion))
            controls.push_back({sliderNameLine(k), table.sliders[k].name, table.sliders[k].morph, LongestSliderValue});
    return controls;
}

// A text the panel draws or sends: UTF-8, as the host takes it, and free of control bytes
// such as a stray CR or a tab (in a shown morph they go to the console: a fault of its own).
// The longest line the plugin logs it in leaves it `logRoom` bytes; `shown` is what the panel
// shows of it, whose characters the game's font must have.
void warnText(Checker& c, int line, const TextFacts& text, const TextFacts& shown, size_t logRoom,
              bool controlFault = false)
{
    if (!text.utf8)
        c.warn(CheckCode::NotUtf8, line,
               "UTF-8 text: the host draws UTF-8, and the bytes shown as \\xNN are not UTF-8 (as in a file saved "
               "as Windows-1252); save the file as UTF-8 without a byte-order mark");
    if (text.control && !controlFault)
        c.warn(CheckCode::ControlCharacter, line,
               "text without control characters (shown as \\r, \\t or \\xNN): a stray CR or a tab draws as a "
               "box in a name and goes into the console line with a morph");
    if (shown.undrawnCount > 0)
        c.warn(CheckCode::OutsideFont, line,
               "characters the game's font has, U+0020 to U+00FF (Latin-1): " + undrawnCharacters(shown));
    if (text.bytes > logRoom)
        c.warn(CheckCode::CutInLog, line,
               "at most " + std::to_string(logRoom) + " bytes: the minilog takes lines of at most " +
                   std::to_string(HostLogLineLimit) + " bytes, so the plugin logs this text cut, ending in \" [...]\"");
}

// What the plugin does with a shown control's lines: it draws the name and sends
// "ApplyChargenMorph " + morph + value, a line the host takes only up to its limit.
void checkShownControl(Checker& c, const ShownControl& shown)
{
    const int morphLine = shown.nameLine + 1;
    const size_t nul = shown.morph.find('\0');
    // The console line ends at a NUL; what stands before it goes to the game as it is.
    const std::string_view sent = shown.morph.substr(0, nul);
    // The caption is logged alone (by "showConvert"); the morph alone too, and after "error near "
    // in the console line that is too long to send.
    warnText(c, shown.nameLine, textFacts(shown.name), textFacts(shownPartOfLabel(shown.name)), HostLogLineLimit);
    const size_t aroundMorph =
        c.plugin.labels.entries[LabelErrorNear].size() + MorphCommand.size() + shown.longestValue.size();
    const size_t morphRoom = aroundMorph < HostLogLineLimit ? HostLogLineLimit - aroundMorph : 0;
    warnText(c, morphLine, textFacts(shown.morph), {}, morphRoom, true);
    if (hasControlByte(sent)) {
        Finding found = c.finding(CheckCode::ControlCharacter, morphLine);
        found.should = "a morph without control characters (shown as \\r, \\t or \\xNN): they go into the console "
                       "line, so the plugin sends \"" +
                       std::string(MorphCommand) + visibleText(sent) + std::string(shown.longestValue) +
                       "\", and the game knows no morph of that name";
        c.check.faults.push_back(found);
    }
    if (nul != std::string_view::npos) {
        Finding found = c.finding(CheckCode::NulByte, morphLine);
        found.should = "a morph without a NUL byte: the console line ends at the NUL, so the plugin sends \"" +
                       std::string(MorphCommand) + visibleText(sent) +
                       "\"; a NUL after every character means the file was saved as UTF-16: save it as UTF-8";
        c.check.faults.push_back(found);
    }
    if (shown.morph == PlaceholderMorph)
        c.warn(CheckCode::PlaceholderMorph, morphLine,
               "the game's morph name followed by one blank: the placeholder \"-\" sends \"" +
                   std::string(MorphCommand) + PlaceholderMorph + std::string(shown.longestValue) + "\"");
    if (MorphCommand.size() + shown.morph.size() + shown.longestValue.size() <= HostCommandLineLimit)
        return;
    Finding found = c.finding(CheckCode::LineTooLong, morphLine);
    found.holds = "a morph of " + std::to_string(shown.morph.size()) + " bytes: \"" +
                  visibleStart(shown.morph, ShownMorphBytes) + "\"";
    found.should = "a morph of at most " +
                   std::to_string(HostCommandLineLimit - MorphCommand.size() - shown.longestValue.size()) +
                   " bytes: the plugin sends \"" + std::string(MorphCommand) + "\", the morph and \"" +
                   std::string(shown.longestValue) + "\" as one console line, the game takes at most " +
                   std::to_string(HostCommandLineLimit) +
                   " bytes a line, and the plugin logs a longer line instead of sending it";
    c.check.faults.push_back(found);
}

// The widgets the plugin's first frame drew, in its order, each named for the report by the
// record its label points into. A button or slider left at its default after a fault has no line.
struct DrawnPanel {
    std::vector<PanelWidget> widgets;
    DrawnControls controls;
};

enum class DrawnKind { RowButton, Button, Slider, InputBox };

// Names each drawn widget by the record its label pointer belongs to: one of the panel's own
// labels, a colour row's step button, a companion, or a button or slider of the file, whose
// line is known when the conversion took it.
struct PanelReader {
    const PreviewSources& sources;
    const ConversionResult& conversion;
    DrawnPanel& drawn;

    static std::string control(const char* kind, int k, int line)
    {
        const std::string name = kind + std::to_string(k + 1);
        return line >= 0 ? name + "'s name on line " + std::to_string(line + 1)
                         : name + " (its default name, kept after the fault)";
    }

    void ownLabel(DrawnKind kind, LabelId id, int row)
    {
        const std::string& text = sources.labels.entries[id];
        const std::string shown = "\"" + visibleText(text) + "\"";
        std::string what;
        if (kind == DrawnKind::RowButton)
            what = (id >= LabelSave1 && id <= LabelLoad3 ? "the presets' button " : "the controls row's button ") + shown;
        else if (kind == DrawnKind::InputBox)
            what = "the input box " + shown;
        for (const ColorRowDef& colorRow : ColorRows)
            if (colorRow.sliderLabel == id)
                what = "the " + std::string(colorRow.reportName) + " row's slider " + shown;
        drawn.widgets.push_back({text, row, -1, what.empty() ? "the widget " + shown : what, id});
    }

    void add(DrawnKind kind, const char* label, int row)
    {
        for (int id = 0; id < LabelCount; id++)
            if (label == sources.widgetLabels.entries[id].c_str())
                return ownLabel(kind, static_cast<LabelId>(id), row);
        for (const ColorRowDef& colorRow : ColorRows)
            for (const auto& [step, stepLabel] : {std::pair{"-", colorRow.minusLabel}, std::pair{"+", colorRow.plusLabel}})
                if (label == stepLabel) {
                    std::string what = "the " + std::string(colorRow.reportName) + " row's ";
                    what.append("\"").append(step).append("\" button (\"").append(stepLabel).append("\")");
                    drawn.widgets.push_back({stepLabel, -1, -1, what});
                    return;
                }
        for (const Companion& companion : CompanionTable)
            if (label == companion.name) {
                drawn.widgets.push_back(
                    {companion.name, row, -1, "the companion button \"" + visibleText(companion.name) + "\""});
                return;
            }
        const ControlTable& table = sources.controls;
        for (int k = 0; k < ButtonCount; k++)
            if (label == table.buttonCaptions[k]) {
                const int line = k < conversion.buttonsTaken ? buttonNameLine(k) : -1;
                drawn.widgets.push_back({table.buttons[k].name, row, line, control("button ", k, line)});
                drawn.controls.buttons.push_back(k);
                return;
            }
        for (int k = 0; k < SliderCount; k++)
            if (label == table.sliderCaptions[k]) {
                const int line = k < slidersNamed(conversion) ? sliderNameLine(k) : -1;
                drawn.widgets.push_back({table.sliders[k].name, row, line, control("slider ", k, line)});
                drawn.controls.sliders.push_back(k);
                return;
            }
        drawn.widgets.push_back({label, row, -1, "the widget \"" + visibleText(label) + "\""});
    }
};

// Runs the plugin's start-up and first frame on the files through the recording host, and
// names what it drew.
DrawnPanel recordFirstFrame(const std::string& path, const std::string& languagePath,
                            const ConversionResult& conversion)
{
    DrawnPanel drawn;
    auto host = std::make_unique<RecordingHost>();
    bindRecordingHost(*host);
    previewPanel(path.c_str(), languagePath.empty() ? nullptr : languagePath.c_str(), host->api,
                 [&](const PreviewSources& sources) {
                     drawFrame(*host);
                     PanelReader reader{sources, conversion, drawn};
                     int rows = 0;
                     for (const Widget& widget : host->frameWidgets) {
                         if (widget.kind == WidgetKind::ButtonRow) {
                             for (const char* label : widget.labelPointers)
                                 reader.add(DrawnKind::RowButton, label, rows);
                             rows++;
                         } else if (widget.kind == WidgetKind::Button) {
                             reader.add(DrawnKind::Button, widget.labelPointer, -1);
                         } else if (widget.kind == WidgetKind::IntSlider) {
                             reader.add(DrawnKind::Slider, widget.labelPointer, -1);
                         } else if (widget.kind == WidgetKind::InputText) {
                             reader.add(DrawnKind::InputBox, widget.labelPointer, -1);
                         }
                     }
                 });
    return drawn;
}

// Each label from the file that looks like an earlier one (the panel's own come first) is
// warned about on its line, naming the first it looks like; so is one that shows nothing.
void warnSameLabels(Checker& c, const std::vector<PanelWidget>& widgets)
{
    for (const PanelWidget& widget : widgets) {
        if (widget.line < 0)
            continue;
        if (isBlank(shownPartOfLabel(widget.label))) {
            c.warn(CheckCode::ShowsNothing, widget.line,
                   "a caption that shows: the panel shows only the text before any ##, and here that is empty or "
                   "blank, so the control shows no caption");
            continue;
        }
        const auto other = std::find_if(widgets.begin(), widgets.end(), [&](const PanelWidget& earlier) {
            return earlier.line < widget.line && labelsLookAlike(earlier, widget);
        });
        if (other == widgets.end())
            continue;
        const std::string translated = c.translated && other->labelId >= 0
                                           ? " (line " + std::to_string(other->labelId + 1) + " of the language file)"
                                           : "";
        c.warn(CheckCode::SameLabel, widget.line,
               "a label no other widget has: " + other->what + translated +
                   " has the same, so the two show the same text and the player cannot tell them apart (both work: "
                   "the plugin keeps them apart with a hidden tag); to show the same text on purpose, add ## and a "
                   "mark of your own after it (the panel shows only the text before ##)");
    }
}

void checkShownControls(Checker& c, const DrawnPanel& drawn)
{
    // The name is logged alone, in the name banner and by "showConvert". A byte-order mark
    // before it is named on its own.
    std::string_view name = c.plugin.config.configName;
    if (startsWithByteOrderMark(name))
        name.remove_prefix(ByteOrderMark.size());
    TextFacts facts = c.boundedName != nullptr ? *c.boundedName : textFacts(name);
    if (c.boundedName == nullptr)
        facts.bytes = c.plugin.config.configName.size();
    warnText(c, Line::Name, facts, facts, HostLogLineLimit);
    for (const ShownControl& shown : shownControls(c, drawn.controls))
        checkShownControl(c, shown);
    warnSameLabels(c, drawn.widgets);
}

// The control check's findings, each tied to the line it is about.
void collectControlWarnings(Checker& c, const ControlCheck& controls)
{
    const struct {
        bool found;
        MessageCode code;
        int line;
    } ControlFindings[] = {
        {controls.noControls, MessageCode::NoControls, -1},
        {controls.buttonsTooHigh, MessageCode::TooManyButtons, Line::ButtonAmount},
        {controls.slidersTooHigh, MessageCode::TooManySliders, Line::SliderAmount},
    };
    for (const auto& control : ControlFindings) {
        if (!control.found)
            continue;
        Finding found = c.finding(codeName(control.code), control.line);
        if (control.line < 0) {
            found.what = "the panel's controls";
            found.should = "at least one control: the companion selection, a colour row, a button or a slider";
        }
        const MessageRow& message = messageRow(control.code);
        found.pluginLines = {message.code + c.plugin.labels.entries[message.label]};
        found.pluginReports = true;
        c.check.warnings.push_back(found);
    }
}

PanelSummary summarizePanel(const PluginFiles& plugin, const DrawnControls& drawn)
{
    const PanelSwitches& panel = plugin.switches;
    const ControlTable& table = plugin.controls;
    PanelSummary summary;
    summary.name = plugin.config.configName;
    summary.companions = panel.showCompanions;
    std::copy(std::begin(panel.showColorRow), std::end(panel.showColorRow), std::begin(summary.colorRows));
    summary.input = panel.showInput;
    summary.buttonAmount = table.buttonAmount;
    summary.sliderAmount = table.sliderAmount;
    for (int k : drawn.buttons)
        summary.buttons.push_back({std::string(shownPartOfLabel(table.buttons[k].name)), table.buttons[k].morph});
    for (int k : drawn.sliders)
        summary.sliders.push_back({std::string(shownPartOfLabel(table.sliders[k].name)), table.sliders[k].morph, sliderTop(table.sliders[k])});
    return summary;
}

}  // namespace

bool labelsLookAlike(const PanelWidget& a, const PanelWidget& b)
{
    return a.label == b.label && !isBlank(shownPartOfLabel(a.label));
}

// --- The check --------------------------------------------------------------------------

ConfigCheck checkConfigFile(const std::string& path, const std::string& languagePath)
{
    ConfigCheck check;
    std::error_code error;
    if (std::filesystem::is_directory(pathFromUtf8(path), error)) {
        check.unreadableReason = "it is a folder";
        return check;
    }

    const FileShape file = scanFileShape(path);
    BoundedCopy bounded;
    if (file.firstLineBytes > FirstLineBound) {
        std::error_code noTemp;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(noTemp);
        const std::string copy =
            utf8FromPath(folder / ("qav-config-" + std::to_string(std::random_device{}()) + ".txt"));
        if (!noTemp && writeBoundedCopy(path, copy, bounded.name))
            bounded.path = copy;
        else
            std::filesystem::remove(pathFromUtf8(copy), noTemp);
    }
    const std::string& readPath = bounded.path.empty() ? path : bounded.path;

    auto plugin = std::make_unique<PluginFiles>();
    resetLabelTable(plugin->labels);
    std::FILE* language = languagePath.empty() ? nullptr : openLanguageFile(languagePath.c_str());
    if (language != nullptr)
        readLanguageFile(language, plugin->labels);
    resetConfigBuffer(plugin->config);
    resetControlTable(plugin->controls);
    plugin->log.labels = &plugin->labels;
    if (readConfigFile(plugin->config, plugin->log, readPath.c_str()) == ConfigReadOutcome::NotFound) {
        check.unreadableReason = "the plugin cannot open it (" +
                                 std::string(codeText(MessageCode::ReadingConfigFails)) +
                                 plugin->labels.entries[LabelReadingFromConfigFails] + ")";
        return check;
    }
    check.readable = true;

    const ConversionResult conversion =
        convertConfig(plugin->config, plugin->switches, plugin->controls, plugin->log, false);
    const ControlCheck controls = checkControls(plugin->switches, plugin->controls, plugin->log);

    Checker checker{
        *plugin, file, conversion, check, language != nullptr, bounded.path.empty() ? nullptr : &bounded.name};
    check.converted = !conversion.faulty();
    fillLookLayout(plugin->controls, check.layout);
    const bool savedWrongly = faultFileEncoding(checker);
    collectFaults(checker);
    DrawnPanel drawn = recordFirstFrame(readPath, languagePath, conversion);
    if (!savedWrongly) {
        collectFaultsAfterStop(checker);
        warnFileShape(checker);
        warnValues(checker);
        checkShownControls(checker, drawn);
    }
    collectControlWarnings(checker, controls);
    std::stable_sort(check.warnings.begin(), check.warnings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    check.panel = summarizePanel(*plugin, drawn.controls);
    check.panel.widgets = std::move(drawn.widgets);
    return check;
}

CheckStatus checkStatus(const ConfigCheck& check)
{
    if (!check.readable)
        return CheckUnreadable;
    return check.faults.empty() && check.converted ? CheckClean : CheckFaulty;
}

// --- The report -------------------------------------------------------------------------

namespace {

std::string placeOf(int line)
{
    if (line < 0)
        return "in the whole file";
    return "at line " + std::to_string(line + 1) + " (the plugin's line " + std::to_string(line) + ")";
}

void printFinding(const Finding& found, std::ostream& out)
{
    out << "  " << found.code << " " << placeOf(found.line);
    if (!found.what.empty())
        out << ": " << found.what;
    out << "\n";
    if (!found.holds.empty())
        out << "      holds:  " << found.holds << "\n";
    if (!found.should.empty())
        out << "      should: " << found.should << "\n";
    for (const std::string& line : found.pluginLines)
        out << "      plugin: " << visibleText(line) << "\n";
}

// The report's sections of faults: how the file is saved, the plugin's faults up to its stop
// and after it, and the checker's own about the controls.
enum class FaultSection { File, Plugin, AfterStop, Controls };

FaultSection sectionOf(const Finding& found)
{
    if (found.pluginReports)
        return found.afterStop ? FaultSection::AfterStop : FaultSection::Plugin;
    return found.line < 0 ? FaultSection::File : FaultSection::Controls;
}

void printFindings(const std::vector<Finding>& findings, FaultSection section, const std::string& heading,
                   std::ostream& out)
{
    bool headed = false;
    for (const Finding& found : findings) {
        if (sectionOf(found) != section)
            continue;
        if (!headed)
            out << "\n" << heading << "\n";
        headed = true;
        printFinding(found, out);
    }
}

const char* shownOrHidden(bool shown) { return shown ? "shown" : "hidden"; }

void printPanel(const PanelSummary& panel, std::ostream& out)
{
    std::string rows;
    for (int i = 0; i < ColorRowCount; i++)
        if (panel.colorRows[i])
            rows += (rows.empty() ? "" : ", ") + std::string(ColorRows[i].reportName);
    out << "The panel:\n"
        << "  name:                " << visibleStart(panel.name, ShownLineBytes)
        << (panel.name == HiddenBannerName ? "  (this name hides the name banner: the minilog shows no name)" : "")
        << "\n"
        << "  companion selection: " << shownOrHidden(panel.companions) << "\n"
        << "  colour rows:         " << (rows.empty() ? "none" : rows) << "\n"
        << "  input line:          " << shownOrHidden(panel.input) << "\n"
        << "  quick-morph buttons: " << panel.buttons.size() << " (button amount " << panel.buttonAmount << ")\n";
    for (size_t k = 0; k < panel.buttons.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.buttons[k].caption) << "  morph \""
            << visibleStart(panel.buttons[k].morph, ShownMorphBytes) << "\"\n";
    out << "  slider morphs:       " << panel.sliders.size() << " (slider amount " << panel.sliderAmount << ")\n";
    for (size_t k = 0; k < panel.sliders.size(); k++)
        out << "    " << k + 1 << ". " << visibleText(panel.sliders[k].caption) << "  morph \""
            << visibleStart(panel.sliders[k].morph, ShownMorphBytes) << "\"  0 to " << panel.sliders[k].top << "\n";
}

}  // namespace

void printConfigCheck(const ConfigCheck& check, const std::string& path, std::ostream& out)
{
    if (!check.readable) {
        out << path << ": cannot be read: " << check.unreadableReason << "\n";
        return;
    }
    out << path << ": " << (checkStatus(check) == CheckClean ? "clean" : "faulty") << ", " << check.faults.size()
        << (check.faults.size() == 1 ? " fault, " : " faults, ") << check.warnings.size()
        << (check.warnings.size() == 1 ? " warning" : " warnings") << "\n";
    printFindings(check.faults, FaultSection::File, "Faults in how the file is saved (the plugin reads it otherwise than "
                  "an editor shows it):", out);
    printFindings(check.faults, FaultSection::Plugin,
                  "Faults (the plugin takes no value after the first one, though it still tests that lines 2, 6, 8 "
                  "and 26 are empty, and closes with \"C100 Config conversion faulty\"):",
                  out);
    const auto stop = std::find_if(check.faults.begin(), check.faults.end(),
                                   [](const Finding& found) { return found.pluginReports; });
    // A line too few or too many puts every later block out of place, each then a fault.
    const bool linesMoved = std::any_of(check.warnings.begin(), check.warnings.end(), [](const Finding& found) {
        return found.code == checkCodeName(CheckCode::ShortFile) || found.code == checkCodeName(CheckCode::LongFile);
    });
    if (stop != check.faults.end())
        printFindings(check.faults, FaultSection::AfterStop,
                      "Faults after the stop (the plugin takes no value from line " + std::to_string(stop->line + 1) +
                          " on, so it reports each of these only once the faults before it are fixed" +
                          (linesMoved ? "; the file is not 427 lines long, and a line too few or too many moves "
                                        "every block after it, so fix that first"
                                      : "") +
                          "):",
                      out);
    printFindings(check.faults, FaultSection::Controls,
                  "Faults the plugin does not report (it takes these lines, but the controls they make cannot work):",
                  out);
    if (!check.warnings.empty()) {
        out << "\nWarnings (the plugin accepts these, but they are likely mistakes):\n";
        for (const Finding& found : check.warnings)
            printFinding(found, out);
    }
    out << "\n";
    printPanel(check.panel, out);
}
