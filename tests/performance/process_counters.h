// Counts calls of operator new, heap blocks and the files opened with fopen, but
// only while a counting window is open, so that an executable shared with other
// tests behaves exactly as before outside the window.
//
// An executable that uses this header also links the qav_process_counters object
// library (process_counters.cpp), which puts its own operator new and delete, malloc
// and fopen in front of the C++ and C libraries' (calls from the plugin's code and
// from shared libraries alike reach them; they count and forward). No other file of
// the executable may replace operator new or malloc.
#pragma once

#include <atomic>
#include <cstdint>

struct ProcessCounts {
    // Calls of operator new in every form: the plugin's own allocations, since it is
    // C++ and allocates only that way.
    uint64_t newCalls = 0;
    // Blocks handed out by malloc, calloc and realloc: operator new's and the C
    // library's own (fopen's FILE and stream buffer) alike.
    uint64_t allocations = 0;
    uint64_t fileOpens = 0;
};

struct CountingWindow {
    std::atomic<bool> open{false};
    std::atomic<uint64_t> newCalls{0};
    std::atomic<uint64_t> allocations{0};
    std::atomic<uint64_t> fileOpens{0};
};

inline CountingWindow countingWindow;

inline void openCountingWindow()
{
    countingWindow.newCalls = 0;
    countingWindow.allocations = 0;
    countingWindow.fileOpens = 0;
    countingWindow.open = true;
}

inline ProcessCounts closeCountingWindow()
{
    countingWindow.open = false;
    return ProcessCounts{countingWindow.newCalls.load(), countingWindow.allocations.load(),
                         countingWindow.fileOpens.load()};
}

// Counts nothing for its life, e.g. around a call into a host whose work is not the
// plugin's; the window is then as it was before. Pauses nest.
struct CountingPause {
    bool wasOpen = countingWindow.open.exchange(false);
    CountingPause() = default;
    ~CountingPause() { countingWindow.open = wasOpen; }
    CountingPause(const CountingPause&) = delete;
    CountingPause& operator=(const CountingPause&) = delete;
};

// Under AddressSanitizer, which brings an allocator of its own, malloc is not
// replaced and blocks are not counted. Calls of operator new are counted in every
// build: the replaced operator new allocates with whichever malloc there is.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool allocationsCounted = false;
#else
inline constexpr bool allocationsCounted = true;
#endif
