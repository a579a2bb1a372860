// The "Controlls:" row and the two companion rows: pause, actor selection, reset.
#pragma once

struct Plugin;

void drawControlsRow(Plugin& plugin);
void drawCompanionRows(Plugin& plugin);

void togglePause(Plugin& plugin);
void selectPlayer(Plugin& plugin);
void selectClosestActor(Plugin& plugin);
void selectCompanion(Plugin& plugin, int selection);
