/*
 * Hands out component memory in 16-byte size classes. Allocate takes the last freed block of the
 * class if there is one, else cuts a new one from the class's current chunk; Free puts the block
 * at the head of that class's list. Sizes above 1024 bytes, and requests made while the pool is
 * off, go to the heap. Both calls must get the same byte count, as it picks the class.
 */
#include "engine/core/ComponentPool.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kLargest = 1024;  // bigger components come from the heap
constexpr size_t kChunk = 256 * 1024;

struct SizeClass {
    void* free = nullptr;  // freed blocks, linked through their first word
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct Pool {
    SizeClass classes[kLargest / kGrain];
    std::vector<std::byte*> chunks;  // sorted by address, to tell pool blocks from heap blocks
    bool enabled = true;

    ~Pool() {
        for (std::byte* c : chunks) ::operator delete(c, std::align_val_t{kGrain});
    }
    // The chunk that could hold p is the last one starting at or below it, so the entry before
    // upper_bound is checked.
    bool Owns(const void* p) const {
        auto* b = static_cast<const std::byte*>(p);
        auto it = std::upper_bound(chunks.begin(), chunks.end(), b);
        return it != chunks.begin() && b < *(it - 1) + kChunk;
    }
    void* Cut(SizeClass& c, size_t bytes) {
        // Also true on first use, when next and end are both null. The tail of the old chunk is
        // left unused: 48-byte blocks fit 5461 times and leave 16 bytes.
        if (c.next + bytes > c.end) {
            auto* chunk = static_cast<std::byte*>(::operator new(kChunk, std::align_val_t{kGrain}));
            POOL_POISON(chunk, kChunk);
            chunks.insert(std::upper_bound(chunks.begin(), chunks.end(), chunk), chunk);
            c.next = chunk;
            c.end = chunk + kChunk;
        }
        void* block = c.next;
        c.next += bytes;
        return block;
    }
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: components may outlive static destructors
    return *pool;
}

// Rounds up to the grain: 40 gives 55 / 16 * 16 = 48, which is class 48 / 16 - 1 = 2.
size_t Rounded(size_t bytes) { return (bytes + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* ComponentPool::Allocate(size_t bytes) {
    Pool& pool = ThePool();
    const size_t size = Rounded(bytes);
    if (!pool.enabled || size > kLargest) return ::operator new(bytes);
    SizeClass& c = pool.classes[size / kGrain - 1];
    void* block = c.free;
    if (block) {
        POOL_UNPOISON(block, size);
        c.free = *static_cast<void**>(block);
    } else {
        block = pool.Cut(c, size);
        POOL_UNPOISON(block, size);
    }
    return block;
}

void ComponentPool::Free(void* block, size_t bytes) {
    if (!block) return;
    Pool& pool = ThePool();
    const size_t size = Rounded(bytes);
    // Decided by address, not by the enabled flag, which may have changed since the block was
    // made.
    if (size > kLargest || !pool.Owns(block)) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = pool.classes[size / kGrain - 1];
    *static_cast<void**>(block) = c.free;
    c.free = block;
    POOL_POISON(block, size);  // the link too: Allocate unpoisons before it reads it
}

void ComponentPool::SetEnabled(bool on) { ThePool().enabled = on; }
bool ComponentPool::enabled() { return ThePool().enabled; }

}  // namespace engine
