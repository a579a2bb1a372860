// The desktop front end: the same host drawn with Dear ImGui in a GLFW window.
// Every frame that drawFrame draws, scripted or not, is shown in the window; the
// plugin's widgets become real ImGui widgets and F1 onward fire its hotkeys.
#pragma once

#include <string>

#include "sim_host.h"

namespace qav_sim {

struct GuiOptions {
    int frames = 0;              // above 0: close once this many frames are drawn
    std::string screenshotPath;  // a PNG of the last frame, written before closing
};

// Opens the window and makes drawFrame show the frames of `host` in it, with what the
// console lines did to `game` beside them.
bool openGuiWindow(RecordingHost& host, const GameConsole& game, std::string& error);
// Draws frames until the window is closed or the frame count of `options` is
// reached, then writes the screenshot if one is asked for.
bool runGuiWindow(RecordingHost& host, const GuiOptions& options, std::string& error);
bool guiWindowClosed();
void closeGuiWindow(RecordingHost& host);

}  // namespace qav_sim
