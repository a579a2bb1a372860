#include "panel_labels.h"

#include <fstream>

#include "script.h"
#include "script_text.h"

namespace qav_sim {

namespace {

// Lines 1 to 15 of the language file: the controls' buttons, the colour rows' names and the
// presets' buttons.
constexpr PanelLabel PanelButtonLabels[] = {
    {1, "Pause game"}, {2, "Select player"}, {3, "Select actor"}, {4, "Reset all morphs"}, {5, "Skin tone"},
    {6, "Hair color"}, {7, "Brow color"},    {8, "Beard color"},  {9, "Eye color"},        {10, "Safe 1"},
    {11, "Safe 2"},    {12, "Safe 3"},       {13, "Load 1"},      {14, "Load 2"},          {15, "Load 3"},
};

// Line `number` of the game folder's language file, without its line end; none when the
// file has no such line.
bool languageLine(int number, std::string& line)
{
    std::ifstream file(std::string(sim_script::PluginFolder) + "/language.txt", std::ios::binary);
    for (int read = 0; read < number; read++)
        if (!std::getline(file, line))
            return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    return true;
}

}  // namespace

std::span<const PanelLabel> panelButtonLabels() { return PanelButtonLabels; }

std::string translatedLabelNote(const std::string& text)
{
    for (const PanelLabel& label : PanelButtonLabels) {
        std::string translated;
        if (text != label.english || !languageLine(label.line, translated) || translated == text)
            continue;
        std::string note = "\"" + text + "\" is the English text of line " + std::to_string(label.line);
        note += " of the language file, and the game folder's " QAV_SHOWN_PLUGIN_FOLDER "language.txt gives \"";
        note += translated;
        note += "\" there: the panel shows that, so write press ";
        note += translated;
        return note;
    }
    return "";
}

}  // namespace qav_sim
