/*
 * Turns what the plugin's reader and converter made of a configuration file into findings, listed
 * as faults or warnings. The passes share one Checker: `finding` fills in a line's role and
 * content, and `report` files the result by its check code, while the converter's own faults go
 * straight into the fault list. faultFileEncoding has to run before the other passes, because the
 * savedWrongly flag it sets stops collectFaultsAfterStop and makes `report` drop the rows marked
 * Skipped. Lines count from 0 in the code and from 1 in the texts.
 */
#include "check/line_checks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/integers.h"
#include "check/line_roles.h"
#include "commands/command_texts.h"
#include "config/config_layout.h"
#include "text/shown_text.h"

using namespace qav;

namespace qav_config {

namespace {

namespace Line = ConfigLine;

std::string quotedText(std::string_view text) { return quotedStart(text, text.size()); }

std::string joinedTexts(const std::string_view (&texts)[3])
{
    return std::string(texts[0]).append(texts[1]).append(texts[2]);
}

// A fault of the plugin's converter, with the two lines it logs from `config`.
Finding pluginFault(const Checker& c, const ConversionFault& fault, const ConfigBuffer& config)
{
    // The finding quotes the line from the Checker's own buffer, while the log lines below come
    // from `config`, which for collectFaultsAfterStop is the probe's altered copy.
    Finding found = c.finding(codeName(messageOf(fault.code)), fault.line);
    const FaultLogLines lines = faultLogLines(fault, c.plugin.labels, config);
    found.pluginLines = {joinedTexts(lines.first), joinedTexts(lines.second)};
    found.section = FindingSection::PluginStop;
    return found;
}

// A line that the converter accepts where it expects `expected`.
const char* acceptedLine(LineContent expected)
{
    switch (expected) {
    case LineContent::Text:
        return PlaceholderText;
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
        return PlaceholderText;
    case LineContent::EndMark:
        return "#";
    }
    return "";
}

// A number line is read up to its last digit; whatever follows is ignored without a word.
void warnNumberText(Checker& c, int line)
{
    const std::string& text = c.bufferLine(line);
    int32_t value = 0;
    if (!parseLeadingInteger(text, value))
        return;
    // Printing the value back shows what the parse left out: "12 px" reads as 12, differs from
    // "12" and is warned about, while "+5" passes because only its sign is extra.
    const std::string plain = std::to_string(value);
    if (text == plain || (text[0] == '+' && text.substr(1) == plain))
        return;
    c.report(CheckCode::NumberText, line, "the number alone; the plugin reads " + plain + " and ignores the rest");
}

// A shown control's morph is checked with the lines it sends (checkShownControl); a hidden
// one sends nothing until an amount shows it.
void warnHiddenMorph(Checker& c, const std::vector<int>& drawn, int k, int line, const std::string& morph)
{
    if (!morphJoinsItsValue(morph) || std::find(drawn.begin(), drawn.end(), k) != drawn.end())
        return;
    c.report(CheckCode::MorphBlank, line,
             "the game's morph name followed by one blank: the value is written right after the morph text");
}

}  // namespace

std::string codeName(MessageCode code) { return std::string(codeText(code), 4); }

bool morphJoinsItsValue(std::string_view morph)
{
    // The test for an empty morph has to come before back(), which is undefined on an empty
    // string. An empty morph counts as joining, as does "Jaw", while "Jaw " does not.
    return morph != PlaceholderText && (morph.empty() || morph.back() != ' ');
}

// `start` is the beginning of a text of `bytes` bytes.
std::string quotedStart(std::string_view start, size_t bytes)
{
    // `bytes` and not start.size() picks the form, because `start` may be only the first part of a
    // long text; the size is added just when the text is longer than ShownLineBytes.
    if (bytes == 0)
        return EmptyLine;
    if (bytes <= ShownLineBytes)
        return "\"" + visibleText(start) + "\"";
    return "\"" + visibleStart(start, ShownLineBytes) + "\" (" + std::to_string(bytes) + " bytes)";
}

std::string Checker::holds(int line) const
{
    if (file.endMark >= 0 && line > file.endMark)
        return "nothing: the reading stops at the # on line " + std::to_string(file.endMark + 1);
    // This has to come before the next test, which such a file meets as well but which would blame
    // its length.
    if (line >= file.lines && file.crLineEnds)
        return "nothing: the lines end in CR alone, so the plugin reads the whole file as line 1";
    if (line >= file.lines)
        return "nothing: the file ends after line " + std::to_string(file.lines);
    // The buffer has the first line cut here, so the byte count comes from the facts of the whole
    // line.
    if (line == 0 && boundedName != nullptr)
        return quotedStart(bufferLine(line), boundedName->bytes);
    return quotedText(bufferLine(line));
}

Finding Checker::finding(CheckCode code, int line) const { return finding(checkCodeName(code), line); }

Finding Checker::finding(std::string code, int line) const
{
    Finding found;
    found.code = std::move(code);
    found.line = line;
    // With a negative line there is no role to look up and no buffer entry to read, so `what`,
    // `should` and `holds` stay empty for the caller to fill.
    if (line >= 0) {
        LineRole role = lineRole(line);
        found.what = std::move(role.what);
        found.should = std::move(role.should);
        found.holds = holds(line);
    }
    return found;
}

void Checker::report(CheckCode code, Finding found)
{
    // The row of `code` decides both the section and the list, so a section already set in `found`
    // is overwritten.
    const CheckCodeRow& row = checkCodeRow(code);
    if (savedWrongly && row.savedWrongly == SavedWrongly::Skipped)
        return;
    found.section = row.section;
    (isFault(row.section) ? check.faults : check.warnings).push_back(std::move(found));
}

void Checker::report(CheckCode code, int line, const std::string& should)
{
    Finding found = finding(code, line);
    if (!should.empty())
        found.should = should;
    report(code, std::move(found));
}

void collectFaults(Checker& c)
{
    // These go into the list directly and not through report, so they stay even when the file was
    // saved wrongly.
    for (int i = 0; i < c.conversion.faultCount; i++)
        c.check.faults.push_back(pluginFault(c, c.conversion.faults[i], c.plugin.config));
}

// After its first fault the plugin takes no value, so a fault in a later block shows only
// once the earlier ones are fixed. Its own converter finds them now: each run gets the lines
// of the faults found so far as lines it accepts, and reports the next fault, until it
// converts or that fault lies past the lines the reader took (the file's shape says why).
void collectFaultsAfterStop(Checker& c)
{
    if (c.savedWrongly || !c.conversion.faulty())
        return;
    auto probe = std::make_unique<PluginFiles>();
    probe->config = c.plugin.config;
    probe->labels = c.plugin.labels;
    probe->log.labels = &probe->labels;
    std::vector<bool> accepted(ConfigBufferLines, false);
    // Starting from the real result makes the first round replace the faults collectFaults has
    // listed, without adding them a second time.
    ConversionResult result = c.conversion;
    for (;;) {
        for (int i = 0; i < result.faultCount; i++) {
            const ConversionFault& fault = result.faults[i];
            if (accepted[fault.line])
                return;  // cannot happen: an accepted line gives no fault
            // If index 2 is at fault and expects a switch, it becomes "1" in the probe, and the
            // next run gets past it to the next fault.
            accepted[fault.line] = true;
            probe->config.configLines[fault.line] = acceptedLine(fault.expected);
        }
        resetControlTable(probe->controls);
        result = convertConfig(probe->config, probe->switches, probe->controls, probe->log, false);
        for (int i = 0; i < result.faultCount; i++) {
            // linesRead is a count, so with 10 lines taken index 10 is the first one the file did
            // not fill. Returning here keeps a short file from giving one fault after another for
            // lines it does not have.
            if (result.faults[i].line >= c.file.linesRead)
                return;
            Finding found = pluginFault(c, result.faults[i], probe->config);
            found.section = FindingSection::AfterStop;
            c.check.faults.push_back(found);
        }
        if (!result.faulty())
            return;
    }
}

// A byte-order mark tells the plugin how to read the file, which a warning names. A file saved
// as UTF-16 without one, or with CR-only line ends, is read, but as nothing like what an editor
// shows: one fault says so, and the findings that follow from it are left out.
void faultFileEncoding(Checker& c)
{
    const FileShape& file = c.file;
    if (const char* sentence = byteOrderMarkSentence(file.encoding)) {
        const CheckCode read =
            file.encoding == TextEncoding::Utf8WithMark ? CheckCode::ByteOrderMark : CheckCode::Utf16Read;
        Finding found = c.finding(read, -1);
        found.what = std::string("the file ") + sentence;
        c.report(read, std::move(found));
    }
    if (!file.utf16 && !file.crLineEnds)
        return;
    const CheckCode code = file.utf16 ? CheckCode::Utf16 : CheckCode::CrLineEnds;
    Finding found = c.finding(code, -1);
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
    c.report(code, std::move(found));
    // Set after the report above, so this fault cannot be dropped by its own flag, and the passes
    // that follow see it.
    c.savedWrongly = true;
}

void warnFileShape(Checker& c)
{
    const FileShape& file = c.file;
    const int fileLines = file.lines;
    if (file.endMark < 0) {
        Finding found = c.finding(CheckCode::NoEndMark, -1);
        found.what = "the end mark";
        found.holds = "no line holding only # among the first " +
                      std::to_string(std::min(fileLines, ConfigBufferLines)) + " lines";
        found.should = "# alone on line " + std::to_string(ExpectedConfigLength);
        c.report(CheckCode::NoEndMark, std::move(found));
    }
    const int taken = file.linesRead;
    if (taken < ExpectedConfigLength) {
        // endMark is -1 when there is no mark, which makes this a finding about the whole file;
        // otherwise it sits on the early #.
        Finding found = c.finding(CheckCode::ShortFile, file.endMark);
        found.what = "the length of the file";
        found.holds = file.endMark >= 0 ? "the # alone on line " + std::to_string(file.endMark + 1) +
                                              " ends the reading after " + std::to_string(taken) + " lines"
                                        : std::to_string(fileLines) + " lines";
        found.should = std::to_string(ExpectedConfigLength) +
                       " lines, the last one # alone; a name of exactly # ends the reading too";
        c.report(CheckCode::ShortFile, std::move(found));
    }
    if (file.endMark > Line::EndMark)
        c.report(CheckCode::LongFile, Line::EndMark,
                 "# alone; lines " + std::to_string(ExpectedConfigLength) + " to " + std::to_string(file.endMark) +
                     " are never read");
    // An early # is left to the ShortFile warning, since the lines after it may be the rest of the
    // configuration and not stray text.
    if (file.endMark >= Line::EndMark && file.textAfterEnd >= 0) {
        Finding found = c.finding(CheckCode::AfterEndMark, file.textAfterEnd);
        found.what = "text after the end mark";
        found.holds = quotedStart(file.textAfterEndStart, file.textAfterEndBytes);
        found.should = "nothing: the plugin never reads past the #";
        c.report(CheckCode::AfterEndMark, std::move(found));
    }
}

void warnValues(Checker& c)
{
    const ControlTable& table = c.plugin.controls;
    const ConversionResult& conversion = c.conversion;
    // Values are tested only where the converter took them; past its stop the table does not hold
    // what the file says.
    if (conversion.colorConfigurationTaken)
        warnNumberText(c, Line::ColorConfiguration);
    if (conversion.buttonAmountTaken) {
        warnNumberText(c, Line::ButtonAmount);
        if (table.buttonAmount < 0)
            c.report(CheckCode::AmountRange, Line::ButtonAmount,
                     amountRange(ButtonCount) + "; the panel shows no buttons");
    }
    for (int k = 0; k < conversion.buttonsTaken; k++)
        warnHiddenMorph(c, c.drawn.controls.buttons, k, buttonLine(k, LineValue::ControlMorph), table.buttons[k].morph);
    if (conversion.sliderAmountTaken) {
        warnNumberText(c, Line::SliderAmount);
        if (table.sliderAmount < 0)
            c.report(CheckCode::AmountRange, Line::SliderAmount,
                     amountRange(SliderCount) + "; the panel shows no sliders");
    }
    for (int k = 0; k < conversion.slidersTaken; k++) {
        const int dividerLine = sliderLine(k, LineValue::Divider);
        warnHiddenMorph(c, c.drawn.controls.sliders, k, sliderLine(k, LineValue::ControlMorph), table.sliders[k].morph);
        warnNumberText(c, dividerLine);
        const int32_t divider = table.sliders[k].divider;
        // The top of a slider is ten times its divider, so dividing it by 10 gives the divider the
        // plugin works with: a top of 100 is reported as 10.
        if (divider < 1 || divider > 10)
            c.report(CheckCode::DividerRange, dividerLine,
                     "a number from 1 to 10; the plugin holds it at " +
                         std::to_string(sliderTop(table.sliders[k]) / 10));
    }
}

}  // namespace qav_config
