#pragma once
// The trigger pairs that overlapped at the last fixed step. Comparing them with this step's pairs
// gives enter (new), stay (every overlapping step, the first included) and exit (gone) events.
// Within a step enters come first, then stays, then exits, each in a fixed order, so a run is
// repeatable and a volume left while another still holds the collider clears what the other set
// until its next stay.
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsEvents.h"

namespace engine {

class Collider;

class TriggerPairs {
public:
    // Scene order of both objects, then handle slots: a repeatable order, and an identity for
    // as long as both colliders live.
    struct Key {
        uint64_t triggerOrder, otherOrder;
        uint32_t triggerSlot, otherSlot;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Collider* trigger;
        Collider* other;
        Key key;
    };
    static Pair Make(Collider& trigger, Collider& other);

    // `now` may hold duplicates and come in any order; it is consumed.
    void Step(std::vector<Pair>& now, PhysicsEvents& events);
    // A collider leaving the world ends its pairs without events.
    void Forget(const Collider& collider);
    size_t size() const { return pairs_.size(); }

private:
    std::vector<Pair> pairs_;  // sorted by key
};

}  // namespace engine
