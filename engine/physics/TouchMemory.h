#pragma once
// The colliders a body or controller touched at its last move, so that a contact is reported
// once, when it begins. Colliders are remembered by handle, never by address.
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class TouchMemory {
public:
    // Remembers `now` and returns which of them were not touched at the last move.
    std::vector<Collider*> Begin(const std::vector<Collider*>& now);

private:
    std::vector<uint64_t> last_;
};

}  // namespace engine
