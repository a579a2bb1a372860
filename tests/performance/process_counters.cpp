#include "process_counters.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <new>

// Every form of operator new, counted and allocated with malloc; the deletes below
// give the blocks back to the same allocator. Under a sanitizer that malloc is the
// sanitizer's own, so calls of new are counted there too. Kept out of line: inlined
// into a caller, GCC would take the malloc() and free() inside for a mismatch with
// new and delete.
static void* countedNew(std::size_t size)
{
    if (countingWindow.open.load(std::memory_order_relaxed))
        countingWindow.newCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size) { return countedNew(size); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return countedNew(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return countedNew(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

// Every block that malloc, calloc or realloc hands out, the C++ allocation
// functions' and the C library's own (fopen's FILE and stream buffer) alike,
// forwarded to the C library's allocator; glibc routes its own calls through a
// program's malloc too. A sanitizer brings an allocator of its own, so under one
// nothing is replaced and nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
// glibc's own allocator entry points, reserved names by nature.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier)

static void countAllocation()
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

static FopenFunction nextFopen(const char* symbol) { return reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, symbol)); }

static std::FILE* countedFopen(FopenFunction next, const char* path, const char* mode)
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
