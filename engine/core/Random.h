#pragma once
// The engine's one random generator. Seeded by tests and the runner so a run repeats exactly;
// the mapping to ranges is our own so results do not depend on the standard library's version.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed) { Generator().seed(seed); }
    // A float in [0, 1].
    static float value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }
    // A float in [min, max], both included.
    static float Range(float min, float max) { return min + (max - min) * value(); }
    // An int in [min, max); max itself is never returned (min when the range is empty).
    static int Range(int min, int max) {
        if (max <= min) return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
    }

private:
    static std::mt19937& Generator() {
        static std::mt19937 generator(12345u);
        return generator;
    }
    static uint32_t Next() { return static_cast<uint32_t>(Generator()()); }
};

}  // namespace engine
