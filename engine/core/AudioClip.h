#pragma once
// A sound as the game handles it: a name and a length in seconds. Held by value in fields and
// lists (a footstep list swaps its entries), so it is a reflected value kind of its own.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;
    bool operator==(const AudioClip&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
