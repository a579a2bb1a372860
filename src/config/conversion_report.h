// The conversion explaining itself: detail lines of every value it takes (on
// request by "showConvert") and the catalogue of all its sentences.
#pragma once

struct Plugin;

void logNameDetail(Plugin& plugin);
void logSelectActorDetail(Plugin& plugin);
void logColorConfigurationDetail(Plugin& plugin);
void logInputStateDetail(Plugin& plugin);
void logButtonAmountDetail(Plugin& plugin);
void logButtonDetail(Plugin& plugin, int buttonIndex, int nameLine);
void logSliderAmountDetail(Plugin& plugin);
void logSliderDetail(Plugin& plugin, int sliderIndex, int nameLine);

void logSentenceCatalogue(Plugin& plugin);
