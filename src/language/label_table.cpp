#include "language/label_table.h"

const char* const DefaultLabelTexts[] = {
    "Pause game", "Select player", "Select actor", "Reset all morphs",
    "Skin tone", "Hair color", "Brow color", "Beard color", "Eye color",
    "Safe 1", "Safe 2", "Safe 3",
    "Load 1", "Load 2", "Load 3",
    "Controlls:", "Select a specific companion:", "Color command:", "Color commands:",
    "Quick morph command:", "Quick morph commands:", "Slider morph command:", "Slider morph commands:",
    "Minilog:",
    "Input",
    "Presets:", "Selected:      ", "Loaded Preset: ",
    "logic error",
    "Player",
    "Selected actor:",  // spare, 15 characters, never shown
    "Cut", "Uncut",
    "Command executed:",
    "Storage not found!", "Storage not created!", "Write to storage successfully", "Reading from storage successfully",
    "Writing to uSave1 fails!", "Writing to uSave2 fails!", "Writing to uSave3 fails!", "Writing to uSave4 fails!",
    "Writing to uSave5 fails!",
    "Reading from uSave1 fails!", "Reading from uSave2 fails!", "Reading from uSave3 fails!",
    "Reading from uSave4 fails!", "Reading from uSave5 fails!",
    "Writing to uSave1 successfully", "Writing to uSave2 successfully", "Writing to uSave3 successfully",
    "Writing to uSave4 successfully", "Writing to uSave5 successfully",
    "Reading from uSave1 successfully", "Reading from uSave2 successfully", "Reading from uSave3 successfully",
    "Reading from uSave4 successfully", "Reading from uSave5 successfully",
    "Writing to Save fails!", "Reading from Save fails!", "Writing to Save successfully",
    "Reading from Save successfully",
    "Reading from Config fails!", "Reading from Config successfully",
    "Game paused", "Game running",
    "Reading from language fails!", "Reading from language successfully",
    "Reading error for preset comparison!", "Storage for comparison not found!",
    ", Name: ", "line 0", "line 1", "line 2", "line 3", "line 4", "line 5", "line 6",
    "Config conversion aborted: ", "error in ", ", select Actor state:", "color configuration number: ",
    "not valid!", ", extract skintone state:", ", extract haircolor state:", ", extract browcolor state:",
    ", extract beardcolor state:", ", extract eyecolor state:",
    ", input state:", "error near ", ", button amount", "button number digit", "button section", "line ",
    ", buttonname:", ", buttonmorph:", ", slider amount:", "slider number digit",
    "slider section", ", slidername:", ", slidermorph:", ", sliderdivider:", "Config conversion successfully",
    "Config conversion faulty", "expected config length:", "actual config length:",
    "no controls are defined!", "number of buttons too high!", "number of slider too high!",
    "buttonAmount", "sliderAmount", "Number to high!",
    "this combo is not provided!",
};

static_assert(sizeof(DefaultLabelTexts) / sizeof(DefaultLabelTexts[0]) == LabelCount,
              "every entry needs its default text");

void resetLabelTable(LabelTable& table)
{
    for (int i = 0; i < LabelCount; i++)
        table.entries[i] = DefaultLabelTexts[i];
}
