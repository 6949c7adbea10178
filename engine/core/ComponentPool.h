#pragma once
// Where components live: blocks of one size class are cut from large chunks in the order they
// are made, so the components of a level (and of one class, made together) lie side by side and
// a frame's pass over a call list walks memory in order instead of hopping across the heap.
// Freed blocks are reused by the next component of their size. Main thread only, like the
// engine. Under AddressSanitizer a free block is poisoned, so a use after free is still caught.
#include <cstddef>

namespace engine {

class ComponentPool {
public:
    static void* Allocate(size_t bytes);
    static void Free(void* block, size_t bytes);
    // Off: components come from the plain heap, one allocation each (for comparing layouts).
    static void SetEnabled(bool on);
    static bool enabled();
};

}  // namespace engine
