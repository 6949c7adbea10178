/*
 * Runs one component through a second of frames to show that callbacks and a waiting sequence
 * advance together.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Sequence.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    int updates = 0, starts = 0, awakes = 0;
    std::vector<std::string> log;
    void Awake() override { awakes++; }
    void Start() override { starts++; }
    void Update() override { updates++; }
    Sequence Run() {
        log.push_back("a");
        co_await WaitSeconds(1);
        log.push_back("b");
    }
};
}  // namespace

TEST(Smoke, FrameLoopRunsUpdatesAndSequences) {
    Engine e;
    auto* o = GameObject::Create("x");
    auto* c = o->AddComponent<Counter>();
    EXPECT_EQ(c->awakes, 1);
    c->StartSequence(c->Run());
    // The sequence runs up to its first wait inside StartSequence, so "a" is there before any
    // frame.
    EXPECT_EQ(c->log.size(), 1u);
    // Sixty steps of 1/60 make the one second that WaitSeconds asks for.
    for (int i = 0; i < 60; ++i) e.Tick(1.0 / 60);
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(c->updates, 60);
    EXPECT_EQ(c->log.size(), 2u);
}
