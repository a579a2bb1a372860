#include "sections/controls.h"

#include <array>

#include "commands/appearance.h"
#include "commands/command_texts.h"
#include "commands/looks.h"
#include "qav/host_api.h"
#include "storage/actor_storage.h"

namespace qav {

namespace {

enum ControlAction { PauseAction, SelectPlayerAction, SelectActorAction, ResetAction };

// The row's buttons by index, with and without the companion selection.
constexpr ControlAction WithCompanions[] = {PauseAction, SelectPlayerAction, SelectActorAction, ResetAction};
constexpr ControlAction WithoutCompanions[] = {PauseAction, SelectPlayerAction, ResetAction};
constexpr LabelId ActionLabels[] = {LabelPauseGame, LabelSelectPlayer, LabelSelectActor, LabelResetAllMorphs};

// The companion rows' captions never change, so they are gathered once at load instead
// of in every frame. CompanionTable is constant-initialised, so it is complete before this runs.
std::array<const char*, CompanionCount> gatherCompanionCaptions()
{
    std::array<const char*, CompanionCount> captions{};
    for (int i = 0; i < CompanionCount; i++)
        captions[i] = CompanionTable[i].name;
    return captions;
}

const std::array<const char*, CompanionCount> CompanionCaptions = gatherCompanionCaptions();

}  // namespace

int32_t drawControlsRow(const SectionView& view)
{
    PanelState& panel = view.panel;
    const HostDrawApi& draw = *panel.drawApi;
    drawPlainText(draw, labelText(view.labels, LabelControls));

    const bool withCompanions = panel.switches.showCompanions;
    const ControlAction* actions = withCompanions ? WithCompanions : WithoutCompanions;
    const int count = withCompanions ? 4 : 3;
    const char* captions[4];
    for (int i = 0; i < count; i++)
        captions[i] = labelText(view.labels, ActionLabels[actions[i]]);
    const int32_t pressed = draw.buttonRow(captions, static_cast<uint32_t>(count));
    if (pressed < 0 || pressed >= count)
        return NothingPressed;

    Appearance& appearance = view.appearance;
    switch (actions[pressed]) {
    case PauseAction:
        togglePause(panel, appearance);
        break;
    case SelectPlayerAction:
        selectPlayer(appearance);
        break;
    case SelectActorAction:
        selectClosestActor(appearance);
        break;
    case ResetAction:
        keepUndoLook(appearance, appearance.values.currentValues);
        resetAllMorphs(appearance);
        break;
    }
    return pressed;
}

// The row's captions go by their index with the companions shown; without the
// companions, the controls row is the window's only row.
void declareControlsRowWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (int i = 0; i < static_cast<int>(std::size(WithCompanions)); i++)
        declareLabel(widgets, ActionLabels[WithCompanions[i]], i);
}

int32_t drawCompanionRows(const SectionView& view)
{
    if (!view.panel.switches.showCompanions)
        return NothingPressed;
    const HostDrawApi& draw = *view.panel.drawApi;
    drawPlainText(draw, labelText(view.labels, LabelSelectCompanion));

    constexpr int SecondRowCompanions = CompanionCount - FirstRowCompanions;
    int32_t pressed = NothingPressed;
    const int32_t first = draw.buttonRow(CompanionCaptions.data(), FirstRowCompanions);
    if (first >= 0 && first < FirstRowCompanions) {
        selectCompanion(view.appearance, first + 1);
        pressed = first;
    }
    const int32_t second = draw.buttonRow(CompanionCaptions.data() + FirstRowCompanions, SecondRowCompanions);
    if (second >= 0 && second < SecondRowCompanions) {
        selectCompanion(view.appearance, second + FirstRowCompanions + 1);
        pressed = second + FirstRowCompanions;
    }
    return pressed;
}

// The companions' fixed names differ at each button index, so they keep their IDs.
void declareCompanionRowWidgets(WidgetLabels& widgets, const ControlTable&)
{
    for (int i = 0; i < CompanionCount; i++)
        takeFixedId(widgets, i < FirstRowCompanions ? i : i - FirstRowCompanions, CompanionTable[i].name);
}

void togglePause(PanelState& panel, Appearance& appearance)
{
    sendCommandUnlogged(appearance.commands, appearance.log, CommandText::ToggleGamePause);
    logLabel(appearance.log, panel.gameRunning ? LabelGamePaused : LabelGameRunning);
    panel.gameRunning = !panel.gameRunning;
}

ValueFileOutcome pickPlayer(Appearance& appearance)
{
    ValueStore& values = appearance.values;
    // The player's file is about to replace the current values, so a pending edit is
    // saved to its own actor first.
    settlePendingSave(values, appearance.log);
    sendCommand(appearance.commands, appearance.log, CommandText::PickPlayer);
    values.selectedActor = 0;
    values.closestActorPicked = false;
    return readActorValues(values, appearance.log, 0);
}

// The preset that the selected actor's values match, once its file was read. Where the
// file gave no values, the panel still holds the actor's selected before, and a match of
// theirs says nothing about this actor: the comparison still runs and logs, but no preset
// is shown.
static int32_t presetOfSelection(Appearance& appearance, ValueFileOutcome ownFile)
{
    const int match = matchPreset(appearance.values, appearance.log);
    return contentWasRead(ownFile) ? match : 0;
}

void selectPlayer(Appearance& appearance)
{
    const ValueFileOutcome ownFile = pickPlayer(appearance);
    appearance.values.loadedPreset[0] = presetOfSelection(appearance, ownFile);
}

void selectClosestActor(Appearance& appearance)
{
    settlePendingSave(appearance.values, appearance.log);
    sendCommand(appearance.commands, appearance.log, CommandText::PickClosestActor);
    appearance.values.closestActorPicked = true;
}

void selectCompanion(Appearance& appearance, int selection)
{
    ValueStore& values = appearance.values;
    const Companion& companion = CompanionTable[selection - 1];
    settlePendingSave(values, appearance.log);
    sendComposedCommand(appearance.commands, appearance.log, CommandText::PickRefById, companion.formId);
    logText(appearance.log, companion.name);
    values.selectedActor = selection;
    values.closestActorPicked = false;
    values.loadedPreset[selection] = 0;
    // A companion's file that was not found is compared with nothing.
    const ValueFileOutcome ownFile = readActorValues(values, appearance.log, selection);
    if (ownFile != ValueFileOutcome::NotFound && ownFile != ValueFileOutcome::Unreadable)
        values.loadedPreset[selection] = presetOfSelection(appearance, ownFile);
}

}  // namespace qav
