#include "engine/data/JsonArena.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kBlockSize = 1 << 20;
}  // namespace

void* JsonArena::AllocateInNewBlock(size_t bytes, size_t align) {
    const size_t size = std::max(kBlockSize, bytes + align);
    // Not value-initialised: every byte handed out is written before it is read.
    blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[size]), size});
    next_ = blocks_.back().memory.get();
    left_ = size;
    return Allocate(bytes, align);
}

bool JsonArena::Owns(const void* p) const {
    const auto* b = static_cast<const std::byte*>(p);
    for (const Block& block : blocks_)
        if (b >= block.memory.get() && b < block.memory.get() + block.size) return true;
    return false;
}

}  // namespace engine
