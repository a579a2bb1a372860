// The widgets' IDs and windows of the recording host's frame, as the host's widget library
// keeps them.
#pragma once

#include <cstdint>

#include "recording_host.h"

namespace qav_sim {

// Claims the ID of the last recorded widget (or of its row's button `row`) in its window,
// and reports a second widget with the same ID, or an empty ID outside a row.
void claimId(RecordingHost& host, int32_t row);
// Opens the split part named `part` within the window drawn into; closes the innermost.
void openWindow(RecordingHost& host, const char* part);
void closeWindow(RecordingHost& host);

}  // namespace qav_sim
