// The minimal host: the recording host keeping nothing but the count of each call. Every
// operation answers "nothing pressed, nothing changed" unless the user's action is armed
// (`minimalHost.action`), so a frame costs the plugin's own work plus one indirect call
// and a count per widget. Header-only: the steady-frame test, the benchmarks and the
// two-thread session share it; a stand-in that needs one slot to act otherwise sets that
// slot among the host's hooks.
#pragma once

#include <algorithm>
#include <iterator>

#include "recording_host.h"

// The plugin's callbacks carry no context, so there is one minimal host per process.
inline qav_sim::RecordingHost minimalHost;

// Makes a fresh minimal host the active one, keeping no records; the plugin takes its
// tables from minimalHost.api.
inline void bindMinimalHost()
{
    minimalHost = qav_sim::RecordingHost{};
    minimalHost.keepRecords = false;
    qav_sim::bindRecordingHost(minimalHost);
}

inline void clearMinimalHostCounts()
{
    std::fill(std::begin(minimalHost.widgetCalls), std::end(minimalHost.widgetCalls), 0);
    minimalHost.logCalls = 0;
    minimalHost.commandCalls = 0;
}

inline uint64_t widgetCallCount(qav_sim::WidgetKind kind) { return minimalHost.widgetCalls[static_cast<int>(kind)]; }
