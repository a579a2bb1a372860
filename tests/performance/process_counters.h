// Counts heap allocations and the files opened with fopen, but only while a
// counting window is open, so that an executable shared with other tests behaves
// exactly as before outside the window.
//
// Include this header in exactly one source file of an executable: it puts its
// own malloc and fopen in front of the C library's (calls from the plugin's code
// and from shared libraries alike reach them; they count and forward). It leaves
// operator new alone, which other tests may replace: it allocates with malloc.
#pragma once

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// Every block that malloc, calloc or realloc hands out, the C++ allocation
// functions' and the C library's own (fopen's FILE and stream buffer) alike,
// forwarded to the C library's allocator; glibc routes its own calls through a
// program's malloc too. A sanitizer brings an allocator of its own, so under one
// nothing is replaced and nothing is counted.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool allocationsCounted = false;
#else
inline constexpr bool allocationsCounted = true;

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

inline void countAllocation()
{
    if (countingWindow.open.load(std::memory_order_relaxed))
        countingWindow.allocations.fetch_add(1, std::memory_order_relaxed);
}

extern "C" void* malloc(size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size)
{
    countAllocation();
    return __libc_realloc(block, size);
}

extern "C" void free(void* block) { __libc_free(block); }
#endif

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
