/*
 * Compares each collider's packed slot and generation with the ids kept from the previous call,
 * then keeps the new ids for the next.
 */
#include "engine/physics/TouchMemory.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

std::vector<Collider*> TouchMemory::Begin(const std::vector<Collider*>& now) {
    std::vector<Collider*> begun;
    std::vector<uint64_t> ids;
    ids.reserve(now.size());
    for (Collider* c : now) {
        // The generation fills the low half, so a new collider in a reused slot gets a different
        // id.
        uint64_t id = (uint64_t(c->InstanceSlot()) << 32) | c->InstanceGeneration();
        if (std::find(last_.begin(), last_.end(), id) == last_.end()) begun.push_back(c);
        ids.push_back(id);
    }
    last_.swap(ids);
    return begun;
}

}  // namespace engine
