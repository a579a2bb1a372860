// A fresh plugin on a fresh host in a fresh game folder, in-process: the frame,
// the user's actions and the files of one test, with nothing shared between tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_lines.h"
#include "plugin/plugin.h"
#include "sim_host.h"

// A log's, a console's or a button row's lines, as the tests compare them.
using Lines = std::vector<std::string>;

// A temporary game folder holding Data/SFSE/Plugins/QAV/, entered for the test's life.
struct GameFolder {
    std::filesystem::path root;
    std::filesystem::path previous;
    GameFolder();
    ~GameFolder();
    std::filesystem::path pluginFolder() const;
};

struct PluginRig {
    GameFolder folder;
    qav_sim::RecordingHost host;
    qav_sim::GameConsole game;  // what the console lines did
    std::unique_ptr<qav::Plugin> plugin;
    size_t logMark = 0;
    size_t consoleMark = 0;

    PluginRig();

    // The records the appearance commands and the panel's sections take.
    qav::Appearance appearance() { return appearanceOf(*plugin); }

    void frame(int count = 1);
    // Each draws one frame with the action armed and fails the test if no widget took it.
    void press(const std::string& label);
    void slide(const std::string& label, int value);
    void type(const std::string& text);
    void hotkey(uintptr_t id);
    // Draws one section alone, in a frame of its own with `action` armed, and returns
    // what the section returned. The rest of the panel is not drawn in that frame.
    int32_t drawSection(int32_t (*section)(const qav::SectionView&), qav_sim::UserAction action);

    const std::vector<std::string>& log() const { return pluginLog(host); }
    // Log and console lines since the last call of each.
    std::vector<std::string> newLog();
    std::vector<std::string> newConsole();
    // Skips what the log and console hold so far.
    void mark();

    // Files in the plugin's folder, by name.
    void writeFile(const std::string& name, const std::string& content) const;
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    void removeFile(const std::string& name) const;

    // The widgets of the last frame with this kind and whole label.
    const qav_sim::Widget* findWidget(qav_sim::WidgetKind kind, const std::string& label) const;
    std::vector<std::string> frameTexts() const;
};

// A complete, valid configuration: every line and block present, 4 buttons and 43 sliders.
std::vector<std::string> validConfigLines();
using qav::joinLines;
// The UTF-8 text as Notepad saves it as "Unicode" (little-endian) or "Unicode big endian":
// UTF-16 after its byte-order mark.
std::string savedAsUtf16(std::string_view utf8, bool littleEndian = true);
// The values as the plugin writes them, one a line.
std::string valueFileText(const std::vector<int>& values);
std::vector<int> uniformValues(int value);
