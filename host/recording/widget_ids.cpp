// Widget IDs: as the host's widget library does, an ID is a hash of the window, the row
// index and the label's ID part, kept in a table cleared with every frame. Only when two
// hashes are equal are the texts compared, so that a shared ID is reported exactly as it
// stands.
#include "widget_ids.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace qav_sim {

namespace {

// Eight bytes a step, each step a multiply and a shift: every widget of every frame is
// hashed, and equal hashes are told apart by their texts, so speed matters more here than
// the last bit of spread.
uint64_t idHash(uint16_t window, int32_t row, std::string_view id)
{
    constexpr uint64_t Multiplier = 0x9e3779b97f4a7c15ull;
    uint64_t hash = ((uint64_t{window} << 32 | static_cast<uint32_t>(row)) ^ id.size()) * Multiplier;
    const auto mix = [&hash](uint64_t word) {
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    };
    size_t at = 0;
    for (; at + 8 <= id.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, id.data() + at, 8);
        mix(word);
    }
    uint64_t tail = 0;
    for (size_t shift = 0; at < id.size(); at++, shift += 8)
        tail |= uint64_t{static_cast<uint8_t>(id[at])} << shift;
    mix(tail);
    return hash;
}

std::string_view claimedLabel(const RecordingHost& host, const ClaimedId& claim)
{
    const Widget& widget = host.frameWidgets[claim.widget];
    return claim.row >= 0 ? std::string_view(widget.labels[static_cast<size_t>(claim.row)]) : widget.label;
}

void growIdTable(RecordingHost& host)
{
    std::vector<ClaimedId> old(std::max<size_t>(64, host.claimedIds.size() * 2));
    old.swap(host.claimedIds);
    const size_t mask = host.claimedIds.size() - 1;
    for (const ClaimedId& claim : old) {
        if (claim.frame != host.idFrame)
            continue;
        size_t slot = claim.hash & mask;
        while (host.claimedIds[slot].frame == host.idFrame)
            slot = (slot + 1) & mask;
        host.claimedIds[slot] = claim;
    }
}

void reportIdFault(RecordingHost& host, std::string fault)
{
    if (std::find(host.distinctIdFaults.begin(), host.distinctIdFaults.end(), fault) == host.distinctIdFaults.end())
        host.distinctIdFaults.push_back(fault);
    host.idFaults.push_back(std::move(fault));
    if (host.hooks.idFault != nullptr)
        host.hooks.idFault(host, host.idFaults.back());
}

std::string describedWidget(std::string_view label, int32_t row)
{
    std::string what = "\"" + std::string(label) + "\"";
    if (row >= 0)
        what += " (button " + std::to_string(row + 1) + " of its row)";
    return what;
}

}  // namespace

void claimId(RecordingHost& host, int32_t row)
{
    const uint32_t index = static_cast<uint32_t>(host.recordedWidgets - 1);
    const Widget& widget = host.frameWidgets[index];
    const std::string_view label = row >= 0 ? std::string_view(widget.labels[static_cast<size_t>(row)]) : widget.label;
    const std::string_view id = idPartOfLabel(label);
    const std::string& window = host.windowNames[widget.window];
    if (id.empty() && row < 0) {
        reportIdFault(host, "the widget " + describedWidget(label, row) + " in " + window +
                                " has an empty ID, an error of the host's widget library");
        return;
    }
    if ((host.claimedCount + 1) * 2 > host.claimedIds.size())
        growIdTable(host);
    const uint64_t hash = idHash(widget.window, row, id);
    const size_t mask = host.claimedIds.size() - 1;
    size_t slot = hash & mask;
    for (; host.claimedIds[slot].frame == host.idFrame; slot = (slot + 1) & mask) {
        const ClaimedId& earlier = host.claimedIds[slot];
        if (earlier.hash != hash || earlier.window != widget.window || earlier.row != row)
            continue;
        const std::string_view earlierLabel = claimedLabel(host, earlier);
        if (idPartOfLabel(earlierLabel) != id)
            continue;
        reportIdFault(host, "the widgets \"" + std::string(earlierLabel) + "\" and " + describedWidget(label, row) +
                                " in " + window +
                                " share one ID: in the host a click or drag on one acts on both, or on neither");
        break;
    }
    // Shared or not, the widget holds its ID: a third one with it is reported against the first.
    while (host.claimedIds[slot].frame == host.idFrame)
        slot = (slot + 1) & mask;
    host.claimedIds[slot] = ClaimedId{hash, host.idFrame, index, row, widget.window};
    host.claimedCount++;
}

// Each part of a split is a child window of its own, with IDs of its own; a part reached
// by the same path twice in a frame is the same window.
void openWindow(RecordingHost& host, const char* part)
{
    std::string& path = host.scratch;
    path.clear();
    if (!host.openWindows.empty())
        path.append(host.windowNames[host.openWindows.back()]).append(", ");
    path.append(part);
    size_t window = 1;
    while (window < host.windowCount && host.windowNames[window] != path)
        window++;
    if (window == host.windowCount) {
        if (host.windowNames.size() == window)
            host.windowNames.emplace_back();
        host.windowNames[window].assign(path);
        host.windowCount++;
    }
    host.openWindows.push_back(static_cast<uint16_t>(window));
}

void closeWindow(RecordingHost& host)
{
    if (!host.openWindows.empty())
        host.openWindows.pop_back();
}

}  // namespace qav_sim
