#pragma once
// A copy of the fields that define a collider's shape, compared bitwise, so a sync tells whether
// a shape changed without a virtual call per collider.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <span>

#include "engine/physics/BitwiseEqual.h"

namespace engine {

class ShapeStamp {
public:
    static constexpr size_t kMinBytes = 8, kMaxBytes = 24;

    explicit ShapeStamp(std::span<const std::byte> fields) : fields_(fields.data()), bytes_(fields.size()) {
        assert(bytes_ >= kMinBytes && bytes_ <= kMaxBytes);
        Take();
    }
    bool Unchanged() const { return BitwiseEqual24(fields_, copy_.data(), bytes_); }
    void Take() { std::memcpy(copy_.data(), fields_, bytes_); }
    void Prefetch() const { __builtin_prefetch(fields_); }

private:
    const std::byte* fields_;
    size_t bytes_;
    std::array<std::byte, kMaxBytes> copy_{};
};

}  // namespace engine
