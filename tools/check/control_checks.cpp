// The checks of what the panel shows from the file: the texts of its name and of each drawn
// button and slider, the console lines they send, the labels that look alike, and the
// control check's findings.
#include <algorithm>

#include "check/control_checks.h"
#include "check/line_checks.h"
#include "check/line_roles.h"
#include "commands/command_texts.h"
#include "config/config_layout.h"
#include "text/shown_text.h"

using namespace qav;

namespace qav_config {

namespace {

namespace Line = ConfigLine;

constexpr std::string_view MorphCommand = CommandText::ApplyChargenMorph;
// The longest texts the plugin puts after a morph: a button sends its state, "0" or "1",
// a slider its tenth, "0" to "1", of which "0.1" to "0.9" are the longest.
constexpr std::string_view LongestButtonValue = "1";
constexpr std::string_view LongestSliderValue = "0.1";

// A button or slider the panel shows, with the name and morph the plugin took from the file.
struct ShownControl {
    int nameLine;
    std::string_view name;
    std::string_view morph;
    std::string_view longestValue;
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
        c.report(CheckCode::NotUtf8, line,
                 "UTF-8 text: the host draws UTF-8, and the bytes shown as \\xNN are not UTF-8 (as in a file saved "
                 "as Windows-1252); save the file as UTF-8 without a byte-order mark");
    if (text.control && !controlFault)
        c.report(CheckCode::ControlCharacter, line,
                 "text without control characters (shown as \\r, \\t or \\xNN): a stray CR or a tab draws as a "
                 "box in a name and goes into the console line with a morph");
    if (shown.undrawnCount > 0)
        c.report(CheckCode::OutsideFont, line,
                 "characters the game's font has, U+0020 to U+00FF (Latin-1): " + undrawnCharacters(shown));
    if (text.bytes > logRoom)
        c.report(CheckCode::CutInLog, line,
                 "at most " + std::to_string(logRoom) + " bytes: the minilog takes lines of at most " +
                     std::to_string(HostLogLineLimit) +
                     " bytes, so the plugin logs this text cut, ending in \" [...]\"");
}

// The value is written right after the morph, so without the blank it joins the name.
void faultMorphWithoutBlank(Checker& c, int morphLine, const ShownControl& shown)
{
    Finding found = c.finding(CheckCode::ShownMorphBlank, morphLine);
    found.should = "the game's morph name followed by one blank: the value is written right after the morph text, "
                   "so the plugin sends \"" +
                   std::string(MorphCommand) + visibleText(shown.morph) + std::string(shown.longestValue) +
                   "\", and the game knows no morph of that name (an editor that trims trailing blanks removes it)";
    c.report(CheckCode::ShownMorphBlank, std::move(found));
}

// What the plugin does with a shown control's lines: it draws the name and sends
// "ApplyChargenMorph " + morph + value, a line the host takes only up to its limit.
void checkShownControl(Checker& c, const ShownControl& shown)
{
    const int morphLine = blockMorphLine(shown.nameLine);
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
        Finding found = c.finding(CheckCode::MorphControlCharacter, morphLine);
        found.should = "a morph without control characters (shown as \\r, \\t or \\xNN): they go into the console "
                       "line, so the plugin sends \"" +
                       std::string(MorphCommand) + visibleText(sent) + std::string(shown.longestValue) +
                       "\", and the game knows no morph of that name";
        c.report(CheckCode::MorphControlCharacter, std::move(found));
    }
    if (nul != std::string_view::npos) {
        Finding found = c.finding(CheckCode::NulByte, morphLine);
        found.should = "a morph without a NUL byte: the console line ends at the NUL, so the plugin sends \"" +
                       std::string(MorphCommand) + visibleText(sent) +
                       "\"; a NUL after every character means the file was saved as UTF-16: save it as UTF-8";
        c.report(CheckCode::NulByte, std::move(found));
    }
    if (shown.morph == PlaceholderText)
        c.report(CheckCode::PlaceholderMorph, morphLine,
                 "the game's morph name followed by one blank: the placeholder \"" QAV_PLACEHOLDER_TEXT "\" sends \"" +
                     std::string(MorphCommand) + PlaceholderText + std::string(shown.longestValue) + "\"");
    // After a NUL nothing more is sent, the value neither; a control character's fault already
    // quotes the line sent. A morph line past the reading's end is the fault that ended it.
    if (nul == std::string_view::npos && !hasControlByte(sent) && morphJoinsItsValue(shown.morph) &&
        morphLine < c.file.linesRead)
        faultMorphWithoutBlank(c, morphLine, shown);
    if (MorphCommand.size() + shown.morph.size() + shown.longestValue.size() <= HostCommandLineLimit)
        return;
    Finding found = c.finding(CheckCode::LineTooLong, morphLine);
    found.holds = "a morph of " + std::to_string(shown.morph.size()) + " bytes: \"" +
                  visibleStart(shown.morph, ShownMorphBytes) + "\"";
    found.should =
        "a morph of at most " + std::to_string(HostCommandLineLimit - MorphCommand.size() - shown.longestValue.size()) +
        " bytes: the plugin sends \"" + std::string(MorphCommand) + "\", the morph and \"" +
        std::string(shown.longestValue) + "\" as one console line, the game takes at most " +
        std::to_string(HostCommandLineLimit) + " bytes a line, and the plugin logs a longer line instead of sending it";
    c.report(CheckCode::LineTooLong, std::move(found));
}

// Each label from the file that looks like an earlier one (the panel's own come first) is
// warned about on its line, naming the first it looks like; so is one that shows nothing.
void warnSameLabels(Checker& c, const std::vector<PanelWidget>& widgets)
{
    for (const PanelWidget& widget : widgets) {
        if (widget.line < 0)
            continue;
        if (isBlank(shownPartOfLabel(widget.label))) {
            c.report(CheckCode::ShowsNothing, widget.line,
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
        c.report(CheckCode::SameLabel, widget.line,
                 "a label no other widget has: " + other->what + translated +
                     " has the same, so the two show the same text and the player cannot tell them apart (both work: "
                     "the plugin keeps them apart with a hidden tag); to show the same text on purpose, add ## and a "
                     "mark of your own after it (the panel shows only the text before ##)");
    }
}

}  // namespace

bool labelsLookAlike(const PanelWidget& a, const PanelWidget& b)
{
    return a.label == b.label && !isBlank(shownPartOfLabel(a.label));
}

void checkShownControls(Checker& c)
{
    // The name is logged alone, in the name banner and by "showConvert".
    TextFacts facts = c.boundedName != nullptr ? *c.boundedName : textFacts(c.plugin.config.configName);
    if (c.boundedName == nullptr)
        facts.bytes = c.plugin.config.configName.size();
    warnText(c, Line::Name, facts, facts, HostLogLineLimit);
    for (const ShownControl& shown : shownControls(c, c.drawn.controls))
        checkShownControl(c, shown);
    warnSameLabels(c, c.drawn.widgets);
}

// The control check's findings, each tied to the line it is about.
void collectControlWarnings(Checker& c)
{
    const ControlCheck& controls = c.controls;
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
        c.check.warnings.push_back(found);
    }
}

}  // namespace qav_config
