/*
 * Checks how Engine::Tick turns real frame lengths into scaled time, unscaled time and fixed
 * steps, with a component that counts its FixedUpdate calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct StepCounter : Behaviour {
    int steps = 0;
    float stepDelta = 0;
    void FixedUpdate() override {
        steps++;
        // Read inside FixedUpdate, deltaTime is the fixed step of 0.02 s and not the 1/60 s of the
        // frame.
        stepDelta = Time::deltaTime;
    }
};

TEST(Time, OneSecondAtSixtyFramesRunsFiftyFixedSteps) {
    Engine e;
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    for (int i = 0; i < 60; ++i) e.Tick(1.0 / 60);
    // 1 s divided by steps of 0.02 s gives 50, although there were 60 frames.
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->stepDelta, 0.02f);
    EXPECT_NEAR(Time::time, 1.0f, 1e-5);
}

TEST(Time, ZeroTimeScaleHoldsScaledTimeAndFixedSteps) {
    Engine e;
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    e.Tick(1.0 / 60);
    int before = c->steps;
    Time::timeScale = 0;
    for (int i = 0; i < 30; ++i) e.Tick(1.0 / 60);
    EXPECT_EQ(c->steps, before);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_NEAR(Time::time, 1.0f / 60, 1e-6);
    // One running frame and 30 stopped ones all count towards unscaled time.
    EXPECT_NEAR(Time::unscaledTime, 31.0f / 60, 1e-5);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60, 1e-7);
}

TEST(Time, HalfTimeScaleHalvesDeltaAndSteps) {
    Engine e;
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) e.Tick(1.0 / 60);
    // 60 frames at half speed make 0.5 s of scaled time, which holds 25 steps of 0.02 s.
    EXPECT_EQ(c->steps, 25);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 120, 1e-7);
}

}  // namespace
