#include "gui_window.h"

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <stb_image_write.h>

#include "desktop_layout.h"
#include "game_console.h"

namespace qav_sim {

namespace {

constexpr int ConsoleKey = GLFW_KEY_F12;  // closes and opens the console window

// A split that the plugin has begun and not yet ended.
struct OpenSplit {
    bool sideBySide = false;  // family A divides left and right, family B top and bottom
    ImGuiID id = 0;
    float minimum = 0;
    ImVec2 origin;  // the screen position of the room the split divides
    ImVec2 area;    // and its size
};

struct GuiWindow {
    GLFWwindow* window = nullptr;
    RecordingHost* host = nullptr;
    const GameConsole* game = nullptr;
    std::vector<OpenSplit> splits;
    std::string glfwError;
    bool screenshotPending = false;
    std::string screenshotPath;
    std::string screenshotError;
    bool screenshotTaken = false;
    int unnamedWidgets = 0;                // widgets of this frame whose label gives no ID of its own
    std::vector<std::string> rowsTooWide;  // each button row named once on standard error
};

// The plugin's callbacks carry no context: they reach the one open window through this.
GuiWindow gui;

// ImGui stops on a widget whose label yields no ID of its own where it stands: an
// empty label, or one that is all "###" mark, at the root of a window. Such a widget
// is drawn in an ID scope of its own, numbered within the frame.
struct OwnIdScope {
    bool pushed = false;
    explicit OwnIdScope(const char* label) : pushed(ImGui::GetID(label) == ImGui::GetID(""))
    {
        if (pushed)
            ImGui::PushID(gui.unnamedWidgets++);
    }
    ~OwnIdScope()
    {
        if (pushed)
            ImGui::PopID();
    }
    OwnIdScope(const OwnIdScope&) = delete;
    OwnIdScope& operator=(const OwnIdScope&) = delete;
};

// The recording host's hooks: it records every call and plays scripted presses, slides
// and typing exactly as headless, then these draw the real widget; either one acting counts.
namespace DrawCalls {

void separator() { ImGui::Separator(); }

// The host hands its hooks the formatted text, as "%s" and the text.
void text(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    ImGui::TextUnformatted(va_arg(arguments, const char*));
    va_end(arguments);
}

bool button(const char* label)
{
    const OwnIdScope scope(label);
    return ImGui::Button(label);
}

// ImGui's box edits a NUL-terminated text. The host writes only what the user typed,
// so the box edits a terminated copy with room for all `size` bytes, and what the user
// changed goes back as the host writes it: the NUL only where it fits.
bool inputText(const char* label, char* buffer, uint32_t size, bool confirmOnEnter)
{
    const ImGuiInputTextFlags flags = confirmOnEnter ? ImGuiInputTextFlags_EnterReturnsTrue : 0;
    const std::string before(buffer, strnlen(buffer, size));
    std::vector<char> edited(static_cast<size_t>(size) + 1, '\0');
    std::memcpy(edited.data(), before.data(), before.size());
    const OwnIdScope scope(label);
    const bool confirmed = ImGui::InputText(label, edited.data(), edited.size(), flags);
    const size_t length = std::strlen(edited.data());
    if (before != edited.data()) {
        std::memcpy(buffer, edited.data(), length);
        if (length < size)
            buffer[length] = '\0';
    }
    return confirmed;
}

void beginSplit(bool sideBySide, float fraction, float minimum)
{
    OpenSplit split;
    split.sideBySide = sideBySide;
    split.id = ImGui::GetID(sideBySide ? "##splitA" : "##splitB");
    split.minimum = minimum;
    split.origin = ImGui::GetCursorScreenPos();
    split.area = ImGui::GetContentRegionAvail();
    gui.splits.push_back(split);
    // The plugin's fraction is where the split starts; after that the user's drag rules.
    const float shared = ImGui::GetStateStorage()->GetFloat(split.id, fraction);
    const ImVec2 first = sideBySide ? ImVec2(split.area.x * shared - DesktopSplitterThickness / 2, split.area.y)
                                    : ImVec2(split.area.x, split.area.y * shared - DesktopSplitterThickness / 2);
    ImGui::BeginChild(sideBySide ? "##splitA first" : "##splitB first", first);
}

void nextSplit()
{
    ImGui::EndChild();
    if (gui.splits.empty())
        return;
    const OpenSplit& split = gui.splits.back();
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const float extent = split.sideBySide ? split.area.x : split.area.y;
    if (split.sideBySide)
        ImGui::SameLine(0, 0);
    ImGui::InvisibleButton(split.sideBySide ? "##splitA bar" : "##splitB bar",
                           split.sideBySide ? ImVec2(DesktopSplitterThickness, split.area.y)
                                            : ImVec2(split.area.x, DesktopSplitterThickness));
    if (ImGui::IsItemHovered() || ImGui::IsItemActive())
        ImGui::SetMouseCursor(split.sideBySide ? ImGuiMouseCursor_ResizeEW : ImGuiMouseCursor_ResizeNS);
    if (ImGui::IsItemActive() && extent > 0) {
        // The bar follows the pointer: the split's fraction is where the pointer is.
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        const float along = split.sideBySide ? pointer.x - split.origin.x : pointer.y - split.origin.y;
        const float upper = std::max(split.minimum, 1.0f - split.minimum);
        storage->SetFloat(split.id, std::clamp(along / extent, split.minimum, upper));
    }
    const ImVec2 from = ImGui::GetItemRectMin();
    const ImVec2 to = ImGui::GetItemRectMax();
    const ImU32 colour = ImGui::GetColorU32(ImGui::IsItemActive()    ? ImGuiCol_SeparatorActive
                                            : ImGui::IsItemHovered() ? ImGuiCol_SeparatorHovered
                                                                     : ImGuiCol_Separator);
    const ImVec2 middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    ImGui::GetWindowDrawList()->AddLine(split.sideBySide ? ImVec2(middle.x, from.y) : ImVec2(from.x, middle.y),
                                        split.sideBySide ? ImVec2(middle.x, to.y) : ImVec2(to.x, middle.y), colour, 2);
    if (split.sideBySide)
        ImGui::SameLine(0, 0);
    ImGui::BeginChild(split.sideBySide ? "##splitA second" : "##splitB second", ImVec2(0, 0));
}

void endSplit()
{
    ImGui::EndChild();
    if (!gui.splits.empty())
        gui.splits.pop_back();
}

void beginSplitA(float fraction, float minimum) { beginSplit(true, fraction, minimum); }
void beginSplitB(float fraction, float minimum) { beginSplit(false, fraction, minimum); }

bool intSlider(const char* label, int32_t* value, int32_t minimum, int32_t maximum)
{
    const OwnIdScope scope(label);
    // The host's slot is this drag widget with these arguments: a drag changes the value in
    // every frame of it, and Ctrl+click opens a text field that writes every keystroke's
    // number unclamped, as the host does.
    return ImGui::DragInt(label, value, 1.0f, minimum, maximum);
}

// A scrolling view of the buffer that the player can scroll; the plugin's flag scrolls
// it to the end in this frame, as the host's does. As in the host, the view takes all the
// height left in its pane, so what is drawn under it (the input box) lies below the pane's
// fold: the pane scrolls by that much, and the wheel over a full log scrolls the log.
void showLog(uint32_t log, bool scrollToEnd)
{
    const std::vector<LogBuffer>& logs = gui.host->logs;
    ImGui::BeginChild("##log", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
    if (log >= 1 && log <= logs.size()) {
        for (const std::string& line : logs[log - 1].lines)
            ImGui::TextUnformatted(line.c_str());
        if (scrollToEnd)
            ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
}

// A row that wraps is named once on standard error with the room it lacks, so that a
// translator previewing the panel sees which texts to shorten. The transcript on standard
// output stays the headless one.
void noteRowTooWide(const char* const* labels, uint32_t count, float room)
{
    const float needed = hostButtonRowWidth({labels, labels + count});
    if (needed <= room)
        return;
    std::string row;
    for (uint32_t i = 0; i < count; i++)
        row += (i > 0 ? ", \"" : "\"") + std::string(labels[i]) + "\"";
    if (std::find(gui.rowsTooWide.begin(), gui.rowsTooWide.end(), row) != gui.rowsTooWide.end())
        return;
    gui.rowsTooWide.push_back(row);
    std::fprintf(stderr, "note: the button row %s needs %.0f pixels and its pane has %.0f: it wraps onto more lines\n",
                 row.c_str(), static_cast<double>(needed), static_cast<double>(room));
}

// The buttons side by side, wrapping to a new line where the next would not fit. Each
// has an ID scope of its own, as in the host, so equal and empty labels stay apart.
int32_t buttonRow(const char* const* labels, uint32_t count)
{
    int32_t pressed = -1;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (count > 0)
        noteRowTooWide(labels, count, right - ImGui::GetCursorScreenPos().x);
    for (uint32_t i = 0; i < count; i++) {
        const float width = hostButtonWidth(labels[i]);
        if (i > 0 && ImGui::GetItemRectMax().x + style.ItemSpacing.x + width <= right)
            ImGui::SameLine();
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(labels[i]) && pressed < 0)
            pressed = static_cast<int32_t>(i);
        ImGui::PopID();
    }
    return pressed;
}

void sameLine() { ImGui::SameLine(); }

}  // namespace DrawCalls

const HostDrawApi ImGuiDrawing = {
    .separator = DrawCalls::separator,
    .text = DrawCalls::text,
    .button = DrawCalls::button,
    .inputText = DrawCalls::inputText,
    .beginSplitA = DrawCalls::beginSplitA,
    .nextSplitA = DrawCalls::nextSplit,
    .endSplitA = DrawCalls::endSplit,
    .beginSplitB = DrawCalls::beginSplitB,
    .nextSplitB = DrawCalls::nextSplit,
    .endSplitB = DrawCalls::endSplit,
    .intSlider = DrawCalls::intSlider,
    .showLog = DrawCalls::showLog,
    .buttonRow = DrawCalls::buttonRow,
    .sameLine = DrawCalls::sameLine,
};

// The hotkey keys fire the plugin's hotkeys between its frames.
void fireHotkeyKeys(RecordingHost& host)
{
    const size_t keys = std::min<size_t>(host.hotkeys.size(), HotkeyKeys);
    for (size_t i = 0; i < keys; i++)
        if (ImGui::IsKeyPressed(GLFW_KEY_F1 + static_cast<int>(i), false))
            fireHotkey(host, host.hotkeys[i].id);
}

void toggleConsole(RecordingHost& host)
{
    if (!closeConsole(host))
        openConsole(host);
}

void beginFrame(RecordingHost& host)
{
    glfwPollEvents();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    fireHotkeyKeys(host);
    if (ImGui::IsKeyPressed(ConsoleKey, false))
        toggleConsole(host);
    gui.splits.clear();
    gui.unnamedWidgets = 0;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(screen.x * DesktopPanelShare, screen.y));
    const std::string title = (host.modName.empty() ? std::string("Plugin") : host.modName) + " panel";
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (!host.consoleOpen)
        ImGui::TextWrapped("The console window is closed: the plugin draws nothing until it opens again. Hotkeys "
                           "still reach it. F12 or the button in the game pane opens it.");
}

// The pane beside the panel: the console window's switch, the hotkeys, what the game
// did to whom, and every console line the game received.
void drawGamePane(RecordingHost& host)
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * DesktopPanelShare, 0));
    ImGui::SetNextWindowSize(ImVec2(screen.x * (1 - DesktopPanelShare), screen.y));
    ImGui::Begin("Game", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (ImGui::Button(host.consoleOpen ? "Close the console (F12)" : "Open the console (F12)"))
        toggleConsole(host);
    ImGui::SameLine();
    ImGui::TextUnformatted(host.consoleOpen ? "The console window is open." : "The console window is closed.");
    ImGui::Separator();
    ImGui::TextUnformatted("Hotkeys:");
    for (size_t i = 0; i < std::min<size_t>(host.hotkeys.size(), HotkeyKeys); i++)
        ImGui::Text("  F%d  %s", static_cast<int>(i) + 1, host.hotkeys[i].name.c_str());
    ImGui::Separator();
    ImGui::TextUnformatted("What the console lines did:");
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(describeGame(*gui.game, host.ending).c_str());
    ImGui::PopTextWrapPos();
    ImGui::Separator();
    ImGui::Text("Console lines the game received (%d):", static_cast<int>(host.consoleLines.size()));
    ImGui::BeginChild("##console", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
    for (const std::string& line : host.consoleLines)
        ImGui::TextUnformatted(line.c_str());
    int& linesSeen = *ImGui::GetStateStorage()->GetIntRef(ImGui::GetID("##lines seen"), 0);
    if (static_cast<size_t>(linesSeen) != host.consoleLines.size())
        ImGui::SetScrollHereY(1.0f);
    linesSeen = static_cast<int>(host.consoleLines.size());
    ImGui::EndChild();
    ImGui::End();
}

void writeScreenshot(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);  // OpenGL's rows run bottom to top
    if (stbi_write_png(gui.screenshotPath.c_str(), width, height, 3, pixels.data(), width * 3) == 0)
        gui.screenshotError = "cannot write the screenshot " + gui.screenshotPath;
    gui.screenshotTaken = true;
}

void endFrame(RecordingHost& host)
{
    // Whatever the plugin left open (it never should) is closed, so ImGui stays balanced.
    while (!gui.splits.empty())
        DrawCalls::endSplit();
    ImGui::End();
    drawGamePane(host);
    ImGui::Render();
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(gui.window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (gui.screenshotPending) {
        writeScreenshot(width, height);
        gui.screenshotPending = false;
    }
    glfwSwapBuffers(gui.window);
}

void noteGlfwError(int, const char* description) { gui.glfwError = description; }

// The window measures its rows by the host's default font and style (desktop_layout.h), as the
// tools do: a widget library whose defaults differ would draw another panel than it measures.
std::string defaultsDiffer()
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Build();  // the default font, which the renderer would build at the first frame
    const ImFont* font = io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0];
    std::string sample = "\t\xC4\x99";  // a tab, and a character the font draws as '?'
    for (char32_t c = 0x20; c <= 0xFF; c++) {
        if (c < 0x80) {
            sample += static_cast<char>(c);
        } else {
            sample += static_cast<char>(0xC0 | (c >> 6));
            sample += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    if (font == nullptr || font->FontSize != HostFontSize ||
        font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, sample.c_str()).x != hostTextWidth(sample))
        return "its widget library's default font is not the host's";
    if (style.WindowPadding.x != HostWindowPadding || style.FramePadding.x != HostFramePaddingX ||
        style.ItemSpacing.x != HostItemSpacingX)
        return "its widget library's default style is not the host's";
    return {};
}

}  // namespace

bool openGuiWindow(RecordingHost& host, const GameConsole& game, std::string& error)
{
    glfwSetErrorCallback(noteGlfwError);
    if (!glfwInit()) {
        error = "cannot open the desktop window: " + gui.glfwError;
        return false;
    }
    const std::string title = "qav-sim: " + (host.modName.empty() ? std::string("plugin") : host.modName);
    gui.window = glfwCreateWindow(DesktopWindowWidth, DesktopWindowHeight, title.c_str(), nullptr, nullptr);
    if (gui.window == nullptr) {
        error = "cannot open an OpenGL window (" + gui.glfwError + ")";
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(gui.window);
    glfwSwapInterval(1);
    IMGUI_CHECKVERSION();
    // No font is added: the default one with its default glyph ranges is the game overlay's
    // own, which draws U+0020 to U+00FF and '?' for every other character, as the game shows it.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // the window writes nothing into the game folder
    ImGui::StyleColorsDark();
    if (const std::string differs = defaultsDiffer(); !differs.empty()) {
        error = "cannot open the desktop window: " + differs;
        ImGui::DestroyContext();
        glfwDestroyWindow(gui.window);
        glfwTerminate();
        gui = GuiWindow{};
        return false;
    }
    ImGui_ImplGlfw_InitForOpenGL(gui.window, true);
    ImGui_ImplOpenGL3_Init("#version 130");

    gui.host = &host;
    gui.game = &game;
    host.hooks.draw = ImGuiDrawing;
    host.hooks.frameBegin = beginFrame;
    host.hooks.frameEnd = endFrame;
    return true;
}

bool guiWindowClosed() { return gui.window == nullptr || glfwWindowShouldClose(gui.window); }

bool runGuiWindow(RecordingHost& host, const GuiOptions& options, std::string& error)
{
    gui.screenshotPath = options.screenshotPath;
    for (int drawn = 0; !guiWindowClosed() && !host.ending.ended && (options.frames == 0 || drawn < options.frames);
         drawn++) {
        gui.screenshotPending = !options.screenshotPath.empty() && drawn == options.frames - 1;
        drawFrame(host);
    }
    if (!options.screenshotPath.empty() && !gui.screenshotTaken) {
        gui.screenshotPending = true;  // the user closed the window: the last frame once more
        drawFrame(host);
    }
    error = gui.screenshotError;
    if (host.ending.ended)
        error = "the game has ended: " + gameEndingCause(host.ending);
    return error.empty();
}

void closeGuiWindow(RecordingHost& host)
{
    if (gui.window == nullptr)
        return;
    host.hooks.draw = HostDrawApi{};
    host.hooks.frameBegin = nullptr;
    host.hooks.frameEnd = nullptr;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(gui.window);
    glfwTerminate();
    gui = GuiWindow{};
}

}  // namespace qav_sim
