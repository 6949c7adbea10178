/*
 * An open-addressing hash table with linear probing that maps key text to indices. Hash and Probe
 * take a key as two pieces, so a prefix and an id are matched without being joined into a string.
 * Key characters lie end to end in chars_ while slots hold offsets, so growing moves slots and
 * leaves the text alone.
 */
#include "engine/data/PlanKeys.h"

namespace engine {

uint32_t PlanKeys::Hash(std::string_view prefix, std::string_view id) {
    uint32_t h = 2166136261u;  // FNV-1a: keys are a few characters, mostly digits
    for (char c : prefix) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

size_t PlanKeys::Probe(uint32_t hash, std::string_view prefix, std::string_view id) const {
    const size_t mask = slots_.size() - 1;
    // The walk ends only at a match or an empty slot, so at least one slot must stay empty. With
    // 16 slots, slot 15 is followed by slot 0.
    for (size_t i = (hash * 2654435769u) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index < 0) return i;
        if (slot.hash != hash || slot.size != prefix.size() + id.size()) continue;
        const std::string_view key(chars_.data() + slot.at, slot.size);
        if (key.substr(0, prefix.size()) == prefix && key.substr(prefix.size()) == id) return i;
    }
}

void PlanKeys::Reserve(size_t count) {
    size_t capacity = slots_.empty() ? 16 : slots_.size();
    while (capacity < 2 * (count_ + count)) capacity *= 2;
    if (capacity != slots_.size()) Rehash(capacity);
}

void PlanKeys::Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    for (const Slot& slot : old)
        if (slot.index >= 0) slots_[Probe(slot.hash, {}, std::string_view(chars_.data() + slot.at, slot.size))] = slot;
}

int PlanKeys::Find(std::string_view prefix, std::string_view id) const {
    if (slots_.empty()) return -1;
    return slots_[Probe(Hash(prefix, id), prefix, id)].index;
}

int PlanKeys::Add(std::string_view key, int index) {
    // Growth comes first: Probe needs a table that is not empty, and a later rehash would leave
    // `slot` dangling.
    Reserve(1);
    const uint32_t hash = Hash({}, key);
    Slot& slot = slots_[Probe(hash, {}, key)];
    if (slot.index >= 0) return slot.index;
    slot = {hash, static_cast<uint32_t>(chars_.size()), static_cast<uint32_t>(key.size()), index};
    chars_ += key;
    count_++;
    return -1;
}

}  // namespace engine
