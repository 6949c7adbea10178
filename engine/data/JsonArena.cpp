#include "engine/data/JsonArena.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

constexpr size_t kBlockSize = 1 << 20;
constexpr size_t kSpareBlocks = 8;

// Blocks of documents that are gone, kept for the next ones: reading scene after scene would
// otherwise take fresh pages from the system, and wait for them to be cleared, every time.
class SpareBlocks {
public:
    std::unique_ptr<std::byte[]> Take() {
        std::lock_guard lock(mutex_);
        if (blocks_.empty()) return std::unique_ptr<std::byte[]>(new std::byte[kBlockSize]);
        auto block = std::move(blocks_.back());
        blocks_.pop_back();
        return block;
    }
    void Give(std::unique_ptr<std::byte[]> block) {
        std::lock_guard lock(mutex_);
        if (blocks_.size() < kSpareBlocks) blocks_.push_back(std::move(block));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

SpareBlocks& Spares() {
    static auto* spares = new SpareBlocks;  // never destroyed: arenas may outlive static destruction
    return *spares;
}

}  // namespace

JsonArena::~JsonArena() { Clear(); }

void JsonArena::Clear() {
    for (Block& block : blocks_)
        if (block.size == kBlockSize) Spares().Give(std::move(block.memory));
    blocks_.clear();
    next_ = nullptr;
    left_ = 0;
}

void* JsonArena::AllocateInNewBlock(size_t bytes, size_t align) {
    if (bytes + align <= kBlockSize) {
        blocks_.push_back({Spares().Take(), kBlockSize});
    } else {
        // Not value-initialised: every byte handed out is written before it is read.
        blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[bytes + align]), bytes + align});
    }
    next_ = blocks_.back().memory.get();
    left_ = blocks_.back().size;
    return Allocate(bytes, align);
}

bool JsonArena::Owns(const void* p) const {
    const auto* b = static_cast<const std::byte*>(p);
    for (const Block& block : blocks_)
        if (b >= block.memory.get() && b < block.memory.get() + block.size) return true;
    return false;
}

}  // namespace engine
