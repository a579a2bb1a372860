// The texts of the panel's own buttons as the plugin shows them in English, each with its
// line of the language file, which may replace it: a script written for the English panel
// ("press Safe 1") is then told which line a translation changed. The simulator links none
// of the plugin's libraries, so it keeps this list itself; a test holds it to the plugin's.
#pragma once

#include <span>
#include <string>

namespace qav_sim {

struct PanelLabel {
    int line;  // of the language file, from 1
    const char* english;
};

std::span<const PanelLabel> panelButtonLabels();

// For a button text that no button shows: where `text` is the English text of a line that
// the game folder's language file gives otherwise, a sentence that names the line and the
// text the panel shows instead, as the command to write ("press Speichern 1"); otherwise
// empty.
std::string translatedLabelNote(const std::string& text);

}  // namespace qav_sim
