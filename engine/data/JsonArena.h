#pragma once
// Memory for one parsed file: handed out from large blocks and dropped all at once with the file,
// so reading a scene of thousands of objects is not thousands of allocations and frees.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class JsonArena {
public:
    JsonArena() = default;
    ~JsonArena();
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // Drops everything handed out.
    void Clear();

    void* Allocate(size_t bytes, size_t align) {
        const size_t pad = (align - reinterpret_cast<uintptr_t>(next_) % align) % align;
        if (pad + bytes > left_) return AllocateInNewBlock(bytes, align);
        void* p = next_ + pad;
        next_ += pad + bytes;
        left_ -= pad + bytes;
        return p;
    }
    bool Owns(const void* p) const;

    // Room for `count` values that need no destructor, copied from `from`.
    template <class T>
    T* Copy(const T* from, size_t count) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (count == 0) return nullptr;
        T* to = static_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
        std::memcpy(static_cast<void*>(to), from, count * sizeof(T));
        return to;
    }
    std::string_view Copy(std::string_view text) { return {Copy(text.data(), text.size()), text.size()}; }

private:
    void* AllocateInNewBlock(size_t bytes, size_t align);

    struct Block {
        std::unique_ptr<std::byte[]> memory;
        size_t size;
    };
    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace engine
