// Counts the heap allocations made through operator new and the files opened
// with fopen, but only while a counting window is open, so that an executable
// shared with other tests behaves exactly as before outside the window.
//
// Include this header in exactly one source file of an executable: it replaces
// the global allocation functions and puts its own fopen in front of the C
// library's (calls from the plugin's code and from shared libraries alike reach
// it; it counts and forwards). The plugin is C++ and allocates only through
// operator new; the C library's own buffers (fopen's FILE and stream buffer) are
// malloc inside libc and are not counted here.
#pragma once

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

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

// Counts so far without closing the window.
inline ProcessCounts countsSoFar()
{
    return ProcessCounts{countingWindow.allocations.load(), countingWindow.fileOpens.load()};
}

// Kept out of line: inlined into a caller, GCC would take the malloc() and free()
// inside for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (countingWindow.open.load(std::memory_order_relaxed))
        countingWindow.allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

using FopenFunction = std::FILE* (*)(const char*, const char*);

inline FopenFunction nextFopen(const char* symbol)
{
    return reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, symbol));
}

inline std::FILE* countedFopen(FopenFunction next, const char* path, const char* mode)
{
    if (countingWindow.open.load(std::memory_order_relaxed))
        countingWindow.fileOpens.fetch_add(1, std::memory_order_relaxed);
    return next(path, mode);
}

extern "C" std::FILE* fopen(const char* path, const char* mode)
{
    static const FopenFunction next = nextFopen("fopen");
    return countedFopen(next, path, mode);
}

extern "C" std::FILE* fopen64(const char* path, const char* mode)
{
    static const FopenFunction next = nextFopen("fopen64");
    return countedFopen(next, path, mode);
}
