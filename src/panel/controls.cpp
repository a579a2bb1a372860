/*
 * Draws the controls row and the two companion rows, and runs a pressed button's action in the
 * same frame. Each selection settles the pending save, then sends the command that picks the
 * actor. For the player or a companion it also moves selectedActor and reads that actor's values.
 * In selectedActor and loadedPreset, index 0 is the player and companions count from 1.
 */
#include "panel/controls.h"

#include <array>

#include "commands/command_runner.h"
#include "commands/command_texts.h"
#include "commands/slider_morphs.h"
#include "log/message_log.h"
#include "qav/host_api.h"
#include "plugin/plugin.h"
#include "storage/actor_storage.h"

namespace {

// The values index ActionLabels, so both must keep the same order.
enum ControlAction { PauseAction, SelectPlayerAction, SelectActorAction, ResetAction };

// The row's buttons by index, with and without the companion selection.
constexpr ControlAction WithCompanions[] = {PauseAction, SelectPlayerAction, SelectActorAction, ResetAction};
constexpr ControlAction WithoutCompanions[] = {PauseAction, SelectPlayerAction, ResetAction};
constexpr LabelId ActionLabels[] = {LabelPauseGame, LabelSelectPlayer, LabelSelectActor, LabelResetAllMorphs};

// The companion rows' captions never change: gathered once at load, not in every frame.
// CompanionTable is constant-initialised, so it is complete before this runs.
std::array<const char*, CompanionCount> gatherCompanionCaptions()
{
    std::array<const char*, CompanionCount> captions{};
    for (int i = 0; i < CompanionCount; i++)
        captions[i] = CompanionTable[i].name;
    return captions;
}

const std::array<const char*, CompanionCount> CompanionCaptions = gatherCompanionCaptions();

}  // namespace

void drawControlsRow(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const HostDrawApi& draw = *panel.drawApi;
    drawPlainText(draw, labelText(plugin.labels, LabelControlls));

    // The counts below must equal the lengths of these two arrays. With the companions hidden,
    // index 2 is ResetAction, whose caption is ActionLabels[3].
    const ControlAction* actions = panel.showCompanions ? WithCompanions : WithoutCompanions;
    const int count = panel.showCompanions ? 4 : 3;
    const char* labels[4];
    for (int i = 0; i < count; i++)
        labels[i] = labelText(plugin.labels, ActionLabels[actions[i]]);
    panel.controlsChoice = draw.buttonRow(labels, static_cast<uint32_t>(count));
    // A result outside the row runs nothing and must not index actions.
    if (panel.controlsChoice < 0 || panel.controlsChoice >= count)
        return;

    switch (actions[panel.controlsChoice]) {
    case PauseAction:
        togglePause(plugin);
        break;
    case SelectPlayerAction:
        selectPlayer(plugin);
        break;
    case SelectActorAction:
        selectClosestActor(plugin);
        break;
    case ResetAction:
        resetAllMorphs(plugin);
        if (count == 4)
            panel.loadedPreset[panel.selectedActor] = 0;
        break;
    }
}

void drawCompanionRows(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    const HostDrawApi& draw = *panel.drawApi;
    drawPlainText(draw, labelText(plugin.labels, LabelSelectCompanion));

    constexpr int SecondRowCompanions = CompanionCount - FirstRowCompanions;

    panel.companionChoice1 = draw.buttonRow(CompanionCaptions.data(), FirstRowCompanions);
    if (panel.companionChoice1 >= 0 && panel.companionChoice1 < FirstRowCompanions)
        selectCompanion(plugin, panel.companionChoice1 + 1);
    panel.companionChoice2 = draw.buttonRow(CompanionCaptions.data() + FirstRowCompanions, SecondRowCompanions);
    // The second row counts from 0 again, so its button 0 becomes selection FirstRowCompanions +
    // 1.
    if (panel.companionChoice2 >= 0 && panel.companionChoice2 < SecondRowCompanions)
        selectCompanion(plugin, panel.companionChoice2 + FirstRowCompanions + 1);
}

void togglePause(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    sendCommandUnlogged(plugin, CommandText::ToggleGamePause);
    // The label is chosen before the flag flips: while gameRunning is still true, the toggle just
    // sent pauses the game.
    logLabel(plugin, panel.gameRunning ? LabelGamePaused : LabelGameRunning);
    panel.gameRunning = !panel.gameRunning;
}

void selectPlayer(Plugin& plugin)
{
    PanelState& panel = plugin.panel;
    // This comes before selectedActor changes, as the pending edit belongs to the actor selected
    // until now.
    settlePendingSave(plugin);
    sendCommand(plugin, CommandText::PickPlayer);
    panel.selectedActor = 0;
    panel.closestActorPicked = false;
    readActorValues(plugin, 0);
    panel.loadedPreset[0] = matchPreset(plugin);
}

// Leaves selectedActor as it was and reads no values; only closestActorPicked records the new
// pick.
void selectClosestActor(Plugin& plugin)
{
    settlePendingSave(plugin);
    sendCommand(plugin, CommandText::PickClosestActor);
    plugin.panel.closestActorPicked = true;
}

void selectCompanion(Plugin& plugin, int selection)
{
    PanelState& panel = plugin.panel;
    // Selection 1 reads entry 0; selection 0, the player, would read before the table.
    const Companion& companion = CompanionTable[selection - 1];
    settlePendingSave(plugin);
    sendComposedCommand(plugin, CommandText::PickRefById, companion.formId);
    logText(plugin, companion.name);
    panel.selectedActor = selection;
    panel.closestActorPicked = false;
    // Cleared first, so that an actor without values keeps 0; the comparison runs only when
    // readActorValues returns false.
    panel.loadedPreset[selection] = 0;
    const bool notFound = readActorValues(plugin, selection);
    if (!notFound)
        panel.loadedPreset[selection] = matchPreset(plugin);
}
