// The panel's replaceable texts: entries in fixed places, each with its English default
// and a note for translators. Line n of the language file replaces entry n-1, so the
// order of this enumeration is a file format. Never change it; add new entries only at
// the end, both here and in LabelRows.
#pragma once

#include <array>
#include <string>

namespace qav {

// clang-format off
enum LabelId : int {
    LabelPauseGame,                  // line 1
    LabelSelectPlayer,
    LabelSelectActor,
    LabelResetAllMorphs,
    // The five colour captions have the values 4 to 8 in the order skin, hair, brow, beard, eye.
    // The five extract states further down keep the same order, 79 places later.
    LabelSkinTone,                   // line 5
    LabelHairColor,
    LabelBrowColor,
    LabelBeardColor,
    LabelEyeColor,
    // Save slot n has the value 8 + n and load slot n the value 11 + n, so slot 2 uses 10 and 13.
    // The slots of one kind must stay next to each other for this to hold.
    LabelSave1,                      // line 10
    LabelSave2,
    LabelSave3,
    LabelLoad1,
    LabelLoad2,
    LabelLoad3,
    LabelControls,                   // line 16
    LabelSelectCompanion,
    // Three pairs of headings start here, each with the singular first and the plural directly
    // after it: 17 and 18, 19 and 20, 21 and 22. Both forms have an entry of their own, so a
    // translation need not form its plural by adding a letter.
    LabelColorCommand,
    LabelColorCommands,
    LabelQuickMorphCommand,
    LabelQuickMorphCommands,
    LabelSliderMorphCommand,
    LabelSliderMorphCommands,
    LabelMinilog,
    LabelInput,                      // line 25
    LabelPresets,
    // This default and the next are both 15 characters long: "Selected:" has 9 and is filled up
    // with 6 blanks, "Loaded Preset:" has 14 and gets 1. Changing the length of one means changing
    // the other.
    LabelSelected,
    LabelLoadedPreset,
    LabelLogicError,
    LabelPlayer,                     // line 30
    LabelSpare,
    LabelCut,
    LabelUncut,
    LabelCommandExecuted,
    // The first label that a row of the message codes refers to. logCoded puts the code directly
    // before the text, and the code brings its own blank, so the default gives "E001 Storage not
    // found!" and the text needs no blank in front.
    LabelStorageNotFound,            // line 35
    LabelStorageNotCreated,
    LabelWriteToStorageSuccessfully,
    LabelReadingFromStorageSuccessfully,
    // First of four blocks of five, one entry per preset slot: failed writes from 38, failed reads
    // from 43, successful writes from 48, successful reads from 53. Slot n is at the block's start
    // plus n - 1, so a failed read of slot 3 is 45.
    LabelWritingToUSave1Fails,       // line 39
    LabelWritingToUSave2Fails,
    LabelWritingToUSave3Fails,
    // No message code refers to the entries for slots 4 and 5. They still take up their lines,
    // which keeps the blocks after them in place.
    LabelWritingToUSave4Fails,
    LabelWritingToUSave5Fails,
    // The codes E011 to E013 belong to the first three entries of this block, as E006 to E008 do
    // to those of the block before. The pairing is made in the message rows, not calculated from
    // the values.
    LabelReadingFromUSave1Fails,     // line 44
    LabelReadingFromUSave2Fails,
    LabelReadingFromUSave3Fails,
    LabelReadingFromUSave4Fails,
    LabelReadingFromUSave5Fails,
    // The two blocks of successes have no message codes, so these texts make up a line without a
    // code in front.
    LabelWritingToUSave1Successfully,  // line 49
    LabelWritingToUSave2Successfully,
    LabelWritingToUSave3Successfully,
    LabelWritingToUSave4Successfully,
    LabelWritingToUSave5Successfully,
    LabelReadingFromUSave1Successfully,  // line 54
    LabelReadingFromUSave2Successfully,
    LabelReadingFromUSave3Successfully,
    LabelReadingFromUSave4Successfully,
    LabelReadingFromUSave5Successfully,
    // The same four outcomes as in the preset blocks, but for the Save file and with one entry
    // each. Only the two failures have a code, E016 and E017; both also cover a companion's file.
    LabelWritingToSaveFails,         // line 59
    LabelReadingFromSaveFails,
    LabelWritingToSaveSuccessfully,
    LabelReadingFromSaveSuccessfully,
    LabelReadingFromConfigFails,     // line 63
    LabelReadingFromConfigSuccessfully,
    LabelGamePaused,                 // line 65
    LabelGameRunning,
    // When the language file cannot be opened, this text can come only from what the table already
    // holds: the English default after a reset, or the line of an earlier load. A translation of
    // it therefore shows only if a load has succeeded before.
    LabelReadingFromLanguageFails,   // line 67
    LabelReadingFromLanguageSuccessfully,
    // These two belong to E020 and E021, which tell apart a preset file that opens but cannot be
    // read and one that cannot be opened at all.
    LabelReadingErrorForPresetComparison,  // line 69
    LabelStorageForComparisonNotFound,
    LabelCommaName,                  // line 71
    LabelLine0,
    LabelLine1,
    LabelLine2,
    LabelLine3,
    LabelLine4,
    LabelLine5,
    LabelLine6,
    // All twelve conversion faults, C000 to C015 and C031, share this one text, so only the code
    // in front tells them apart. A change here changes the line of every one of them.
    LabelConfigConversionAborted,    // line 79
    LabelErrorIn,
    LabelSelectActorState,
    // Unlike its neighbours, this default has no comma in front, because it can also open a line.
    // LabelNotValid has no blank in front either, so the blank at the end of this text is what
    // keeps the two apart.
    LabelColorConfigurationNumber,
    LabelNotValid,
    // The five switches follow the order of the colour captions: skin tone here is 83 and eye
    // colour is 87, as the captions are 4 and 8.
    LabelExtractSkintoneState,
    LabelExtractHaircolorState,
    LabelExtractBrowcolorState,
    LabelExtractBeardcolorState,
    LabelExtractEyecolorState,
    LabelInputState,                 // line 89
    // The partner of LabelErrorIn for faults whose place is less exact. It too ends in a blank, as
    // in "error near button number digit".
    LabelErrorNear,
    LabelButtonAmountDetail,
    LabelButtonNumberDigit,
    LabelButtonSection,
    LabelLineSpace,
    LabelButtonName,
    LabelButtonMorph,
    LabelSliderAmountDetail,
    LabelSliderNumberDigit,
    LabelSliderSection,              // line 99
    // The three texts for a slider's name, morph and divider. A button has only a name and a
    // morph, so the two groups differ in length and no fixed distance leads from one to the other.
    LabelSliderName,
    LabelSliderMorph,
    LabelSliderDivider,
    // Success has no message code, while the faulty ending in the next entry is logged with C100
    // in front.
    LabelConfigConversionSuccessfully,
    LabelConfigConversionFaulty,
    LabelExpectedConfigLength,
    LabelActualConfigLength,
    // This entry and the next two are the texts of A002 to A004. A001 has no label: its row holds
    // LabelCount instead, because that code stands alone on its line.
    LabelNoControlsDefined,          // line 107
    LabelButtonsTooHigh,
    LabelSlidersTooHigh,
    LabelButtonAmountEditor,         // line 110
    LabelSliderAmountEditor,
    LabelNumberTooHigh,
    LabelComboNotProvided,           // line 113
    // Not a text but the number of entries, 113. It sizes the tables and bounds the loops, and
    // grows by itself when an entry is added above it. The message rows also use it to say that a
    // code has no label, so check for it before using a row's label as an index:
    // entries[LabelCount] is past the end.
    LabelCount
};
// clang-format on

struct LabelRow {
    // Repeats the row's own position. Texts are looked up by position alone; the id is there so
    // that labelRowsInOrder can notice a row that is missing, doubled or out of place.
    LabelId id;
    // Must not be null, since resetLabelTable assigns it to a std::string. An empty text would
    // pass the check.
    const char* text;     // the English default
    // Must be neither null nor empty, or the build stops. Where a text has to begin or end with a
    // blank or a comma, say so here, as translators see nothing of how the lines are joined.
    const char* context;  // for translators: where it shows, what it does, any length or blank that matters
};

// One row per entry, in the order of LabelId. The tools print the contexts; the plugin
// takes only the texts.
// clang-format off
inline constexpr LabelRow LabelRows[] = {
    {LabelPauseGame, "Pause game",
     "Controls row, first button: pauses the game or lets it run again. The log then says \"Game paused\" or \"Game running\" (lines 65, 66)."},
    {LabelSelectPlayer, "Select player",
     "Controls row, button: picks the player character, so that the panel's values and changes are the player's."},
    {LabelSelectActor, "Select actor",
     "Controls row, button: picks the actor closest to the player, as the game's console does. The button is hidden while the companion rows are switched off."},
    {LabelResetAllMorphs, "Reset all morphs",
     "Controls row, last button: sets every quick-morph button and slider morph shown back to 0 and sends them to the game; colours stay."},
    {LabelSkinTone, "Skin tone",
     "Colour rows, slider caption: steps the actor's skin tone. Should differ from every other button and slider caption: two equal captions both work, since QAV tags the second, but look alike on the panel."},
    {LabelHairColor, "Hair color",
     "Colour rows, slider caption: the actor's hair colour. Should differ from every other button and slider caption: equal ones both work, but look alike."},
    {LabelBrowColor, "Brow color",
     "Colour rows, slider caption: the actor's eyebrow colour. Should differ from every other button and slider caption: equal ones both work, but look alike."},
    {LabelBeardColor, "Beard color",
     "Colour rows, slider caption: the actor's beard colour. Should differ from every other button and slider caption: equal ones both work, but look alike."},
    {LabelEyeColor, "Eye color",
     "Colour rows, slider caption: the actor's eye colour. Should differ from every other button and slider caption: equal ones both work, but look alike."},
    {LabelSave1, "Safe 1",
     "Presets section, button: saves (stores) the current look into preset slot 1. It is the panel's spelling of save: it stores, it does not mean secure."},
    {LabelSave2, "Safe 2",
     "Presets section, button: saves the current look into preset slot 2."},
    {LabelSave3, "Safe 3",
     "Presets section, button: saves the current look into preset slot 3."},
    {LabelLoad1, "Load 1",
     "Presets section, button: loads preset slot 1 onto the selected actor and sends it to the game."},
    {LabelLoad2, "Load 2",
     "Presets section, button: loads preset slot 2 onto the selected actor."},
    {LabelLoad3, "Load 3",
     "Presets section, button: loads preset slot 3 onto the selected actor."},
    {LabelControls, "Controlls:",
     "Heading above the controls row (the panel's spelling)."},
    {LabelSelectCompanion, "Select a specific companion:",
     "Heading above the two rows of companion buttons."},
    {LabelColorCommand, "Color command:",
     "Heading above the colour rows when exactly one row is shown."},
    {LabelColorCommands, "Color commands:",
     "Heading above the colour rows when two or more are shown."},
    {LabelQuickMorphCommand, "Quick morph command:",
     "Heading above the quick-morph buttons when exactly one is shown."},
    {LabelQuickMorphCommands, "Quick morph commands:",
     "Heading above the quick-morph buttons when two or more are shown."},
    {LabelSliderMorphCommand, "Slider morph command:",
     "Heading above the slider morphs when exactly one is shown."},
    {LabelSliderMorphCommands, "Slider morph commands:",
     "Heading above the slider morphs when two or more are shown."},
    {LabelMinilog, "Minilog:",
     "Heading above the minilog, the list of the plugin's messages."},
    {LabelInput, "Input",
     "Caption of the box under the minilog, where keywords and console commands are typed. Should differ from every button and slider caption, so that the box is not taken for one; any text works."},
    {LabelPresets, "Presets:",
     "Heading of the presets section."},
    {LabelSelected, "Selected:      ",
     "Presets section: put before the selected actor's name. Its blanks make it as long as line 28, so that the two names below each other line up."},
    {LabelLoadedPreset, "Loaded Preset: ",
     "Presets section: put before the number of the preset slot the look was last saved to or loaded from, or found equal to when its actor was selected; empty after any change. Keep it as long as line 27, ending in one blank."},
    {LabelLogicError, "logic error",
     "Minilog: logged before a console command that was too long to send, followed by \"error near \" and the command."},
    {LabelPlayer, "Player",
     "Presets section: the name shown after line 27 while the player character is selected."},
    {LabelSpare, "Selected actor:",
     "Never shown; a spare line of 15 characters. Any text may stand here, but the line must stay."},
    {LabelCut, "Cut",
     "Never shown; the line must stay in its place."},
    {LabelUncut, "Uncut",
     "Never shown; the line must stay in its place."},
    {LabelCommandExecuted, "Command executed:",
     "Minilog: logged before every console command the panel sends; the command follows on the next line."},
    {LabelStorageNotFound, "Storage not found!",
     "Minilog, after the code E001: a value file (a preset or an actor's values) does not exist yet."},
    {LabelStorageNotCreated, "Storage not created!",
     "Minilog, after the code E002: a file could not be opened or created. Alone for a value file that cannot be written; after E018 or E019 for the configuration or this language file."},
    {LabelWriteToStorageSuccessfully, "Write to storage successfully",
     "Never shown; the line must stay in its place."},
    {LabelReadingFromStorageSuccessfully, "Reading from storage successfully",
     "Never shown; the line must stay in its place."},
    {LabelWritingToUSave1Fails, "Writing to uSave1 fails!",
     "Minilog, after the code E006: preset slot 1 could not be saved."},
    {LabelWritingToUSave2Fails, "Writing to uSave2 fails!",
     "Minilog, after the code E007: preset slot 2 could not be saved."},
    {LabelWritingToUSave3Fails, "Writing to uSave3 fails!",
     "Minilog, after the code E008: preset slot 3 could not be saved."},
    {LabelWritingToUSave4Fails, "Writing to uSave4 fails!",
     "Never shown (there is no slot 4); the line must stay in its place."},
    {LabelWritingToUSave5Fails, "Writing to uSave5 fails!",
     "Never shown (there is no slot 5); the line must stay in its place."},
    {LabelReadingFromUSave1Fails, "Reading from uSave1 fails!",
     "Minilog, after the code E011: preset slot 1 could not be read."},
    {LabelReadingFromUSave2Fails, "Reading from uSave2 fails!",
     "Minilog, after the code E012: preset slot 2 could not be read."},
    {LabelReadingFromUSave3Fails, "Reading from uSave3 fails!",
     "Minilog, after the code E013: preset slot 3 could not be read."},
    {LabelReadingFromUSave4Fails, "Reading from uSave4 fails!",
     "Never shown (there is no slot 4); the line must stay in its place."},
    {LabelReadingFromUSave5Fails, "Reading from uSave5 fails!",
     "Never shown (there is no slot 5); the line must stay in its place."},
    {LabelWritingToUSave1Successfully, "Writing to uSave1 successfully",
     "Minilog: preset slot 1 was saved."},
    {LabelWritingToUSave2Successfully, "Writing to uSave2 successfully",
     "Minilog: preset slot 2 was saved."},
    {LabelWritingToUSave3Successfully, "Writing to uSave3 successfully",
     "Minilog: preset slot 3 was saved."},
    {LabelWritingToUSave4Successfully, "Writing to uSave4 successfully",
     "Never shown (there is no slot 4); the line must stay in its place."},
    {LabelWritingToUSave5Successfully, "Writing to uSave5 successfully",
     "Never shown (there is no slot 5); the line must stay in its place."},
    {LabelReadingFromUSave1Successfully, "Reading from uSave1 successfully",
     "Minilog: preset slot 1 was loaded."},
    {LabelReadingFromUSave2Successfully, "Reading from uSave2 successfully",
     "Minilog: preset slot 2 was loaded."},
    {LabelReadingFromUSave3Successfully, "Reading from uSave3 successfully",
     "Minilog: preset slot 3 was loaded."},
    {LabelReadingFromUSave4Successfully, "Reading from uSave4 successfully",
     "Never shown (there is no slot 4); the line must stay in its place."},
    {LabelReadingFromUSave5Successfully, "Reading from uSave5 successfully",
     "Never shown (there is no slot 5); the line must stay in its place."},
    {LabelWritingToSaveFails, "Writing to Save fails!",
     "Minilog, after the code E016: the selected actor's values could not be saved."},
    {LabelReadingFromSaveFails, "Reading from Save fails!",
     "Minilog, after the code E017: the selected actor's values could not be read."},
    {LabelWritingToSaveSuccessfully, "Writing to Save successfully",
     "Minilog: the selected actor's values were saved."},
    {LabelReadingFromSaveSuccessfully, "Reading from Save successfully",
     "Minilog: the selected actor's values were read."},
    {LabelReadingFromConfigFails, "Reading from Config fails!",
     "Minilog, after the code E018: the configuration file could not be opened (E002 follows)."},
    {LabelReadingFromConfigSuccessfully, "Reading from Config successfully",
     "Minilog: the configuration file was read."},
    {LabelGamePaused, "Game paused",
     "Minilog: logged when the pause button pauses the game."},
    {LabelGameRunning, "Game running",
     "Minilog: logged when the pause button lets the game run again."},
    {LabelReadingFromLanguageFails, "Reading from language fails!",
     "Minilog, after the code E019: this language file could not be opened (E002 follows)."},
    {LabelReadingFromLanguageSuccessfully, "Reading from language successfully",
     "Minilog: this language file was read."},
    {LabelReadingErrorForPresetComparison, "Reading error for preset comparison!",
     "Minilog, after the code E020: a preset could not be read to compare it with the current look."},
    {LabelStorageForComparisonNotFound, "Storage for comparison not found!",
     "Minilog, after the code E021: a preset to compare with the current look does not exist."},
    {LabelCommaName, ", Name: ",
     "Conversion report: put after \"line 0\" (line 72) before the configuration's name. Starts with a comma and ends with a blank, as the joined line needs."},
    {LabelLine0, "line 0",
     "Conversion report: names line 0 of the configuration file; joined with the text that follows, without a blank."},
    {LabelLine1, "line 1",
     "Conversion report: names line 1 of the configuration file; joined with the text that follows."},
    {LabelLine2, "line 2",
     "Conversion report: names line 2 of the configuration file; joined with the text that follows."},
    {LabelLine3, "line 3",
     "Conversion report: names line 3 of the configuration file; joined with the text that follows."},
    {LabelLine4, "line 4",
     "Conversion report: names line 4 of the configuration file; joined with the text that follows."},
    {LabelLine5, "line 5",
     "Conversion report: names line 5 of the configuration file; joined with the text that follows."},
    {LabelLine6, "line 6",
     "Conversion report: names line 6 of the configuration file; joined with the text that follows."},
    {LabelConfigConversionAborted, "Config conversion aborted: ",
     "Minilog, after a code C000 to C015: the configuration has a fault; the next line says where. Ends with a blank, as more text may follow on the line."},
    {LabelErrorIn, "error in ",
     "Minilog, second line of a configuration fault: followed directly by the place, such as \"line 2\". Ends with a blank."},
    {LabelSelectActorState, ", select Actor state:",
     "Conversion report: after \"line 2\", the companion selection switch (0 or 1) read from the configuration. Starts with a comma."},
    {LabelColorConfigurationNumber, "color configuration number: ",
     "Conversion report and fault C031: the colour configuration number of line 3. Ends with a blank; no comma in front, as it also starts a line."},
    {LabelNotValid, "not valid!",
     "Minilog, fault C031: put after line 82 when the colour configuration number is out of range."},
    {LabelExtractSkintoneState, ", extract skintone state:",
     "Conversion report: after \"line 3\", whether the skin tone row is shown (0 or 1). Starts with a comma."},
    {LabelExtractHaircolorState, ", extract haircolor state:",
     "Conversion report: after \"line 3\", whether the hair colour row is shown. Starts with a comma."},
    {LabelExtractBrowcolorState, ", extract browcolor state:",
     "Conversion report: after \"line 3\", whether the brow colour row is shown. Starts with a comma."},
    {LabelExtractBeardcolorState, ", extract beardcolor state:",
     "Conversion report: after \"line 3\", whether the beard colour row is shown. Starts with a comma."},
    {LabelExtractEyecolorState, ", extract eyecolor state:",
     "Conversion report: after \"line 3\", whether the eye colour row is shown. Starts with a comma."},
    {LabelInputState, ", input state:",
     "Conversion report: after \"line 4\", whether the input box is shown. Starts with a comma."},
    {LabelErrorNear, "error near ",
     "Minilog: put before the place or text a fault is near, such as a configuration line or a console command too long to send. Ends with a blank."},
    {LabelButtonAmountDetail, ", button amount",
     "Conversion report: after \"line 6\", the number of quick-morph buttons. Starts with a comma."},
    {LabelButtonNumberDigit, "button number digit",
     "Minilog, fault C010: put after \"error near \" when the line after the button amount is not empty."},
    {LabelButtonSection, "button section",
     "Minilog, fault C011: put after \"error in \" when a button's name line is empty."},
    {LabelLineSpace, "line ",
     "Conversion report: put before a line number, as in: line 8, buttonname: (lines 94, 95). Ends with a blank."},
    {LabelButtonName, ", buttonname:",
     "Conversion report: after a line number, a quick-morph button's caption. Starts with a comma."},
    {LabelButtonMorph, ", buttonmorph:",
     "Conversion report: after a line number, a quick-morph button's morph. Starts with a comma."},
    {LabelSliderAmountDetail, ", slider amount:",
     "Conversion report: after line 24's number, the number of slider morphs. Starts with a comma."},
    {LabelSliderNumberDigit, "slider number digit",
     "Minilog, fault C013: put after \"error near \" when the line after the slider amount is not empty."},
    {LabelSliderSection, "slider section",
     "Minilog, fault C014: put after \"error in \" when a slider's name or divider line is wrong."},
    {LabelSliderName, ", slidername:",
     "Conversion report: after a line number, a slider's caption. Starts with a comma."},
    {LabelSliderMorph, ", slidermorph:",
     "Conversion report: after a line number, a slider's morph. Starts with a comma."},
    {LabelSliderDivider, ", sliderdivider:",
     "Conversion report: after a line number, a slider's divider. Starts with a comma."},
    {LabelConfigConversionSuccessfully, "Config conversion successfully",
     "Minilog: the configuration was read without a fault."},
    {LabelConfigConversionFaulty, "Config conversion faulty",
     "Minilog, after the code C100: closes a conversion that found a fault."},
    {LabelExpectedConfigLength, "expected config length:",
     "Minilog, after the keyword configLength: followed by the number of lines a complete configuration has."},
    {LabelActualConfigLength, "actual config length:",
     "Minilog, after the keyword configLength: followed by the number of lines the configuration file has."},
    {LabelNoControlsDefined, "no controls are defined!",
     "Minilog, after the code A002: the configuration shows no companion row, colour row, button or slider."},
    {LabelButtonsTooHigh, "number of buttons too high!",
     "Minilog, after the code A003: the configuration asks for more than 5 buttons."},
    {LabelSlidersTooHigh, "number of slider too high!",
     "Minilog, after the code A004: the configuration asks for more than 100 sliders."},
    {LabelButtonAmountEditor, "buttonAmount",
     "Caption of the input box while it takes a new number of buttons (after typing the keyword buttonAmount). Should differ from every button and slider caption, so that the box is not taken for one; any text works."},
    {LabelSliderAmountEditor, "sliderAmount",
     "Caption of the input box while it takes a new number of sliders (after typing the keyword sliderAmount). Should differ from every button and slider caption, so that the box is not taken for one; any text works."},
    {LabelNumberTooHigh, "Number to high!",
     "Minilog: a number typed into the amount box is above 5 buttons or 100 sliders."},
    {LabelComboNotProvided, "this combo is not provided!",
     "Minilog: a button-morph hotkey was pressed for a button the configuration does not show."},
};
// clang-format on

constexpr bool labelRowsInOrder()
{
    // The size has to be compared first, because the loop reads rows 0 to 112 and would run past
    // the end of a shorter list. It also catches surplus rows, which the loop would never reach.
    if (std::size(LabelRows) != LabelCount)
        return false;
    // Each row's id must equal its index. With rows 1 and 2 swapped, the loop finds id 2 at index
    // 1 and returns false. The null tests come before context[0] is read, since reading through a
    // null pointer is not allowed, in a constant expression either.
    for (int i = 0; i < LabelCount; i++)
        if (LabelRows[i].id != i || LabelRows[i].text == nullptr || LabelRows[i].context == nullptr ||
            LabelRows[i].context[0] == '\0')
            return false;
    return true;
}
// Runs while compiling, in each source file that includes this header, so adding an entry to only
// one of the two lists stops the build. The code below relies on it when it takes a row's position
// for its LabelId.
static_assert(labelRowsInOrder(),
              "LabelRows holds one row per LabelId, in the enumeration's order, each with its context");

// Picks the texts out of the rows into an array indexed by LabelId. The lambda is called on the
// spot during compilation, so nothing has to run at startup and the array can be used from the
// very beginning.
inline constexpr std::array<const char*, LabelCount> DefaultLabelTexts = [] {
    // The braces set every pointer to null first. Before C++20 a constant expression may not
    // declare a variable without initialising it.
    std::array<const char*, LabelCount> texts{};
    for (int i = 0; i < LabelCount; i++)
        texts[i] = LabelRows[i].text;
    return texts;
}();

// The texts in use at the moment. A new table holds 113 empty strings, not the defaults, so call
// resetLabelTable before the first text is shown or logged.
struct LabelTable {
    // Each entry owns a copy of its text, so a line from the language file stays after the file is
    // closed. The index is a LabelId, one less than the line number.
    std::array<std::string, LabelCount> entries;
};

// Overwrites every entry, including those a language file has replaced. Since readLanguageFile
// also sets every entry, a reset just before it affects only the messages logged in between.
void resetLabelTable(LabelTable& table);

// Never returns null: a cleared entry gives an empty string. The pointer leads into the table and
// may become invalid once that entry is reset or read again, so don't keep it across either. The
// index is not checked, and LabelCount must not be passed.
inline const char* labelText(const LabelTable& table, LabelId id) { return table.entries[id].c_str(); }

}  // namespace qav
