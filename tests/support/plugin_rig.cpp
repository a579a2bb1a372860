/*
 * Gives each test its own plugin, simulated host and temporary game folder, and drives them one
 * frame at a time. GameFolder makes its folder the working directory, and PluginRig binds the host
 * to the console before it hands the host's API to the plugin. User actions are armed on the host
 * and take effect when the next frame is drawn, whose widgets the lookups then read. The free
 * functions at the end build configuration and value file texts for tests to write or compare.
 */
#include "plugin_rig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "config/config_layout.h"
#include "config_lines.h"
#include "plugin/callbacks.h"
#include "storage/value_record.h"
#include "template/config_template.h"

using namespace qav;
using namespace qav_sim;

namespace fs = std::filesystem;

GameFolder::GameFolder()
{
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart.
    static std::atomic<int> counter{0};
    previous = fs::current_path();
    root = fs::temp_directory_path() / ("qav-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can be reused, so a folder left under the same name is cleared first.
    fs::remove_all(root);
    fs::create_directories(pluginFolder());
    fs::current_path(root);
}

GameFolder::~GameFolder()
{
    std::error_code ignored;
    // The working directory moves back before the folder it stood in is deleted. Errors go into
    // `ignored`, because an exception leaving a destructor would end the process.
    fs::current_path(previous, ignored);
    // A folder without owner write permission can't be emptied, so the owner's rights are added
    // back before remove_all.
    fs::permissions(pluginFolder(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
}

fs::path GameFolder::pluginFolder() const { return root / "Data" / "SFSE" / "Plugins" / "QAV"; }

PluginRig::PluginRig() : plugin(std::make_unique<Plugin>())
{
    bindSimHost(host, game);
    receiveHostApi(*plugin, &host.api);
}

void PluginRig::frame(int count)
{
    for (int i = 0; i < count; i++)
        drawFrame(host);
}

static void armAndDraw(PluginRig& rig, UserAction action)
{
    // Copied before the move below, which may leave action.label empty, so that the failure
    // message can still name it.
    const std::string label = action.label;
    rig.host.action = std::move(action);
    drawFrame(rig.host);
    EXPECT_TRUE(rig.host.actionLanded) << "no widget labelled \"" << label << "\" in this frame";
}

void PluginRig::press(const std::string& label)
{
    UserAction action;
    action.kind = UserAction::Press;
    action.label = label;
    armAndDraw(*this, action);
}

void PluginRig::slide(const std::string& label, int value)
{
    UserAction action;
    action.kind = UserAction::Slide;
    action.label = label;
    action.value = value;
    armAndDraw(*this, action);
}

void PluginRig::type(const std::string& text)
{
    // The box is whichever input the last frame drew; a test's first action draws a frame first.
    if (host.framesDrawn == 0)
        frame();
    const Widget* box = nullptr;
    // There is no break, so with several input boxes the last one drawn is taken.
    for (const Widget& widget : host.frameWidgets)
        if (widget.kind == WidgetKind::InputText)
            box = &widget;
    // A failed ASSERT returns from this method only; the calling test runs on unless it checks for
    // the failure.
    ASSERT_NE(box, nullptr) << "no input box in the last frame";
    UserAction action;
    action.kind = UserAction::Type;
    action.label = box->label;
    action.text = text;
    armAndDraw(*this, action);
}

void PluginRig::hotkey(uintptr_t id) { fireHotkey(host, id); }

namespace {
// The host's draw callback carries no context: the section and its result wait here.
struct SectionDraw {
    int32_t (*section)(const SectionView&);
    Plugin* plugin;
    int32_t pressed;
};
SectionDraw* pendingSection = nullptr;
}  // namespace

int32_t PluginRig::drawSection(int32_t (*section)(const SectionView&), UserAction action)
{
    // NothingPressed is the result if the section never runs. `draw` lives on this stack frame, so
    // pendingSection is cleared before returning.
    SectionDraw draw{section, plugin.get(), NothingPressed};
    pendingSection = &draw;
    const HostDrawCallback frameCallback = host.draw;
    host.draw = [](void*) {
        Plugin& drawn = *pendingSection->plugin;
        Appearance appearance = appearanceOf(drawn);
        pendingSection->pressed = pendingSection->section(SectionView{drawn.panel, drawn.widgets.labels, appearance});
    };
    host.action = std::move(action);
    drawFrame(host);
    host.draw = frameCallback;
    pendingSection = nullptr;
    return draw.pressed;
}

std::vector<std::string> PluginRig::newLog()
{
    const std::vector<std::string>& lines = log();
    // The mark is capped at the current size: with a mark of 10 and only 4 lines left, the range
    // starts at the end and the result is empty.
    std::vector<std::string> fresh(lines.begin() + static_cast<long>(std::min(logMark, lines.size())), lines.end());
    logMark = lines.size();
    return fresh;
}

std::vector<std::string> PluginRig::newConsole()
{
    const std::vector<std::string>& lines = host.consoleLines;
    std::vector<std::string> fresh(lines.begin() + static_cast<long>(std::min(consoleMark, lines.size())), lines.end());
    consoleMark = lines.size();
    return fresh;
}

void PluginRig::mark()
{
    logMark = log().size();
    consoleMark = host.consoleLines.size();
}

void PluginRig::writeFile(const std::string& name, const std::string& content) const
{
    // Binary mode writes line endings and byte-order marks exactly as given.
    std::ofstream file(folder.pluginFolder() / name, std::ios::binary | std::ios::trunc);
    file << content;
}

std::string PluginRig::readFile(const std::string& name) const
{
    std::ifstream file(folder.pluginFolder() / name, std::ios::binary);
    std::ostringstream content;
    // A file that can't be opened reads as an empty string, the same as an empty file; fileExists
    // tells them apart.
    content << file.rdbuf();
    return content.str();
}

bool PluginRig::fileExists(const std::string& name) const { return fs::exists(folder.pluginFolder() / name); }

void PluginRig::removeFile(const std::string& name) const { fs::remove(folder.pluginFolder() / name); }

const Widget* PluginRig::findWidget(WidgetKind kind, const std::string& label) const
{
    // The first match wins. The pointer leads into host.frameWidgets, so use it before drawing
    // another frame.
    for (const Widget& widget : host.frameWidgets)
        if (widget.kind == kind && widget.label == label)
            return &widget;
    return nullptr;
}

std::vector<std::string> PluginRig::frameTexts() const
{
    std::vector<std::string> texts;
    for (const Widget& widget : host.frameWidgets)
        if (widget.kind == WidgetKind::Text)
            texts.push_back(widget.label);
    return texts;
}

std::vector<std::string> validConfigLines()
{
    qav_config::TemplateOptions options;
    options.name = "Test config";
    options.buttons = ButtonCount;
    options.sliders = SliderCount;
    std::vector<std::string> lines = qav_config::templateLines(options);
    // Every control has a caption and a morph of its own, while the panel shows fewer of them.
    lines[ConfigLine::ButtonAmount] = "4";
    lines[ConfigLine::SliderAmount] = "43";
    for (int k = 1; k <= ButtonCount; k++)
        lines[buttonMorph(k)] = "MorphB" + std::to_string(k) + " ";
    for (int k = 1; k <= SliderCount; k++)
        lines[sliderMorph(k)] = "MorphS" + std::to_string(k) + " ";
    return lines;
}

std::string savedAsUtf16(std::string_view utf8, bool littleEndian)
{
    std::string wide;
    const auto unit = [&](uint32_t value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
        // The braces list two characters, so a zero byte is kept as part of the text.
        wide += littleEndian ? std::string{low, high} : std::string{high, low};
    };
    unit(0xFEFF);
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask strips the length bits from the lead byte. For "é", bytes C3 A9, it is 0x7F >>
        // 2 = 0x1F, leaving 3, and the next byte adds six bits: 3 << 6 | 0x29 = 0xE9. The input
        // must be well-formed UTF-8, since continuation bytes are read without a bounds check.
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; i++)
            point = point << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        at += length;
        if (point >= 0x10000) {
            // Points past 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
            // 0xD83D and then 0xDE00.
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            unit(point);
        }
    }
    return wide;
}

std::string valueFileText(const std::vector<int>& values)
{
    std::string text;
    // The last value gets a line break too: 0 and 100 become "0\r\n100\r\n", and no values give an
    // empty text.
    for (int value : values)
        text += std::to_string(value) + "\r\n";
    return text;
}

std::vector<int> uniformValues(int value) { return std::vector<int>(ValueCount, value); }
