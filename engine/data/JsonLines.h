#pragma once
// Finds the line on which a value of a parsed document was written. The parsed document keeps no
// positions, so the text is parsed once more up to that value; faults are rare, the fast path pays nothing.
#include <cstddef>
#include <string>

#include "engine/data/SceneJson.h"

namespace engine {

class JsonLines {
public:
    // 0 when `node` is not part of `root`.
    static int LineOf(const std::string& text, const SceneJson& root, const SceneJson* node);
    // The line holding the byte at `offset` (counted from 0).
    static int LineAtByte(const std::string& text, size_t offset);
};

}  // namespace engine
