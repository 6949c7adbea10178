/*
 * Gives each object a slot in the handle table. Marking it destroyed empties the slot and raises
 * its generation, so old handles miss even after the slot is reused.
 */
#include "engine/core/Object.h"

namespace engine {

detail::HandleTable& detail::HandleTable::Get() {
    static HandleTable table;
    return table;
}

Object::Object() {
    auto& table = detail::HandleTable::Get();
    if (table.free.empty()) {
        slot_ = static_cast<uint32_t>(table.entries.size());
        table.entries.push_back({});
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
    auto& entry = table.entries[slot_];
    entry.object = this;
    generation_ = entry.generation;
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    auto& entry = detail::HandleTable::Get().entries[slot_];
    entry.object = nullptr;
    entry.generation++;
}

Object::~Object() {
    MarkDestroyed();
    // Freed only here, so a marked object keeps its slot until its destructor runs.
    detail::HandleTable::Get().free.push_back(slot_);
}

}  // namespace engine
