#pragma once
// Memory for one parsed file: handed out from large blocks and dropped all at once with the file,
// so reading a scene of thousands of objects is not thousands of allocations and frees.
// Documents allocate from the arena that is in use on their thread; without one they use the heap.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class JsonArena {
public:
    JsonArena() = default;
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    void* Allocate(size_t bytes, size_t align);
    bool Owns(const void* p) const;

    // Makes `arena` the one documents allocate from (and free into) until the Use ends.
    class Use {
    public:
        explicit Use(JsonArena& arena);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        JsonArena* previous_;
    };
    static JsonArena* Current();

private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        size_t size;
    };
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};

template <class T>
class ArenaAllocator {
public:
    using value_type = T;
    ArenaAllocator() noexcept = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (JsonArena* arena = JsonArena::Current()) return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (JsonArena* arena = JsonArena::Current(); arena && arena->Owns(p)) return;  // goes with the arena
        std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const ArenaAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
