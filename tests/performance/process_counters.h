// Counts heap allocations and the files opened with fopen, but only while a
// counting window is open, so that an executable shared with other tests behaves
// exactly as before outside the window.
//
// An executable that uses this header also compiles process_counters.cpp, which
// puts its own malloc and fopen in front of the C library's (calls from the
// plugin's code and from shared libraries alike reach them; they count and
// forward). It leaves operator new alone, which other tests may replace: it
// allocates with malloc.
#pragma once

#include <atomic>
#include <cstdint>

struct ProcessCounts {
    uint64_t allocations = 0;
    uint64_t fileOpens = 0;
};

struct CountingWindow {
    std::atomic<bool> open{false};
    std::atomic<uint64_t> allocations{0};
    std::atomic<uint64_t> fileOpens{0};
};

inline CountingWindow countingWindow;

inline void openCountingWindow()
{
    countingWindow.allocations = 0;
    countingWindow.fileOpens = 0;
    countingWindow.open = true;
}

inline ProcessCounts closeCountingWindow()
{
    countingWindow.open = false;
    return ProcessCounts{countingWindow.allocations.load(), countingWindow.fileOpens.load()};
}

// Under a sanitizer, which brings an allocator of its own, allocations are not counted.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool allocationsCounted = false;
#else
inline constexpr bool allocationsCounted = true;
#endif
