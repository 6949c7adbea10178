#pragma once
// Lines for messages, found only when a message needs one: the fast path counts nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class JsonLines {
public:
    // The line holding the byte at `offset` (counted from 0).
    static int LineAtByte(std::string_view text, size_t offset);
};

}  // namespace engine
