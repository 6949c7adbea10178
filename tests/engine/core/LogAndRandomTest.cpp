/*
 * Tests the log switch and the seeded random numbers, both of which are static state that outlives
 * a single test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

using namespace engine;

TEST(Log, SwitchedOffWritesNothingAnywhere) {
    Engine e;
    std::vector<std::string> seen;
    // The sink holds a reference to seen, so it must be removed before seen goes out of scope.
    int sink = Debug::AddSink([&](const LogLine& l) { seen.push_back(l.text); });
    Debug::Log("one");
    Debug::logEnabled = false;
    Debug::Log("two");
    Debug::logEnabled = true;
    Debug::LogError("three");
    Debug::RemoveSink(sink);
    Debug::Log("four");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "three"}));
}

TEST(Random, OneSeedGivesOneSequenceWithinItsRanges) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 200; ++i) {
            // Whole numbers leave out the upper bound, here giving 3 to 6, while the float range
            // may include it.
            int n = Random::Range(3, 7);
            float f = Random::Range(-1.0f, 1.0f);
            EXPECT_GE(n, 3);
            EXPECT_LT(n, 7);
            EXPECT_GE(f, -1.0f);
            EXPECT_LE(f, 1.0f);
            values.push_back(static_cast<float>(n) + f);
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    // An empty whole-number range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
