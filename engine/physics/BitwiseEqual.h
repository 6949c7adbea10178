#pragma once
// Equality of two small blocks of memory as a few 8-byte loads and no branches: the sync
// compares two such blocks per collider at every fixed step, where a call to memcmp or a loop
// costs more than the comparison itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

namespace detail {
inline uint64_t WordDiff(const unsigned char* x, const unsigned char* y, size_t at) {
    uint64_t u, v;
    std::memcpy(&u, x + at, 8);
    std::memcpy(&v, y + at, 8);
    return u ^ v;
}
}  // namespace detail

// For 8 to 24 bytes: three words, at the start, the middle and the end, overlapping as needed.
inline bool BitwiseEqual24(const void* a, const void* b, size_t bytes) {
    auto* x = static_cast<const unsigned char*>(a);
    auto* y = static_cast<const unsigned char*>(b);
    return (detail::WordDiff(x, y, 0) | detail::WordDiff(x, y, (bytes - 8) / 2) | detail::WordDiff(x, y, bytes - 8)) == 0;
}

// Exactly 40 bytes: a transform's local position, rotation and scale.
inline bool BitwiseEqual40(const void* a, const void* b) {
    auto* x = static_cast<const unsigned char*>(a);
    auto* y = static_cast<const unsigned char*>(b);
    return (detail::WordDiff(x, y, 0) | detail::WordDiff(x, y, 8) | detail::WordDiff(x, y, 16) |
            detail::WordDiff(x, y, 24) | detail::WordDiff(x, y, 32)) == 0;
}

}  // namespace engine
