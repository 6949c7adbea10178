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
    // The line of the value the parser gave once it had read up to `place` (see JsonValue::place):
    // the parser may have looked past a number to see it end, so that look-ahead is stepped back over.
    static int LineOfPlace(std::string_view text, uint32_t place);
};

}  // namespace engine
