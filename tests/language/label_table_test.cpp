/*
 * Resets a label table and compares chosen entries with the texts expected at their indexes, then
 * checks that no entry at all is empty. The comparison is by number and not by the named label
 * constants, so a reordering that keeps names and texts together is still noticed.
 */
#include <gtest/gtest.h>

#include "language/label_table.h"

using namespace qav;

// Each entry's place is a file format: line n of the language file replaces entry n-1.
TEST(LabelTable, DefaultsStandInTheirPlaces)
{
    LabelTable table;
    resetLabelTable(table);
    // clang-format off
    const struct {
        // A sample of places is enough to notice a shift: one entry added before 42 would move the
        // "uSave5" message to 43 and fail this and the later places. Trailing blanks count, as in
        // "Selected:" with its six.
        int entry;
        const char* text;
    } places[] = {
        {0, "Pause game"},          {3, "Reset all morphs"},
        {4, "Skin tone"},           {9, "Safe 1"},
        {14, "Load 3"},             {15, "Controlls:"},
        {23, "Minilog:"},           {24, "Input"},
        {26, "Selected:      "},    {27, "Loaded Preset: "},
        {29, "Player"},             {33, "Command executed:"},
        {34, "Storage not found!"}, {35, "Storage not created!"},
        {42, "Writing to uSave5 fails!"}, {57, "Reading from uSave5 successfully"},
        {58, "Writing to Save fails!"},   {61, "Reading from Save successfully"},
        {62, "Reading from Config fails!"}, {64, "Game paused"},
        {67, "Reading from language successfully"}, {69, "Storage for comparison not found!"},
        {70, ", Name: "},           {77, "line 6"},
        {78, "Config conversion aborted: "}, {81, "color configuration number: "},
        {93, "line "},              {98, "slider section"},
        {103, "Config conversion faulty"}, {105, "actual config length:"},
        {106, "no controls are defined!"}, {108, "number of slider too high!"},
        {109, "buttonAmount"},      {111, "Number to high!"},
        {112, "this combo is not provided!"},
    };
    // clang-format on
    for (const auto& place : places)
        EXPECT_EQ(table.entries[place.entry], place.text) << "entry " << place.entry;
    // Only the length is fixed for this entry, not its text.
    EXPECT_EQ(table.entries[30].size(), 15u) << "the spare label holds 15 characters";
    for (const std::string& entry : table.entries)
        EXPECT_FALSE(entry.empty());
}
