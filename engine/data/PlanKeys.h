#pragma once
// The plan's object keys and the objects they name: one flat table, probed in place, since every
// reference in a scene is looked up here (twice: to check it, then to link it).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlanKeys {
public:
    // Room for `count` more keys without growing.
    void Reserve(size_t count);
    // The index filed under `prefix` + `id`, or -1.
    int Find(std::string_view prefix, std::string_view id) const;
    // Files `key` under `index`, unless it is filed already: then the index it has, else -1.
    int Add(std::string_view key, int index);

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t at = 0;  // where the key's characters are in chars_
        uint32_t size = 0;
        int index = -1;   // -1: empty
    };
    static uint32_t Hash(std::string_view prefix, std::string_view id);
    size_t Probe(uint32_t hash, std::string_view prefix, std::string_view id) const;
    void Rehash(size_t capacity);

    std::vector<Slot> slots_;  // a power of two of them, never more than half full
    std::string chars_;
    size_t count_ = 0;
};

}  // namespace engine
