/*
 * Checks delayed and repeated calls that a component asks for by method name. Invoke and
 * InvokeRepeating store a timer, and Engine::Tick calls the registered method once enough scaled
 * time has passed. Alarm notes the frame of each call, so the tests compare frame numbers instead
 * of clock times.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace timer_test {

struct Alarm : Behaviour {
    std::vector<long> rings;
    void Ring() { rings.push_back(Time::frameCount); }
    void RingAndStop() {
        Ring();
        // Cancels the timer from inside the very call that it is making.
        CancelInvoke("RingAndStop");
    }
};

REGISTER_COMPONENT(Alarm, Behaviour) {
    type.Method("Ring", &Alarm::Ring).Method("RingAndStop", &Alarm::RingAndStop);
}

class Timers : public ::testing::Test {
protected:
    Engine engine;
    Alarm* alarm = GameObject::Create("alarm")->AddComponent<Alarm>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.1);
    }
};

// With 0.1 s frames, frame k (from 0) ends at time (k + 1) / 10.
TEST_F(Timers, CallByNameAfterADelayOrRepeatedly) {
    struct Case {
        const char* name;
        float delay, interval;  // interval < 0: once
        std::vector<long> expected;
    } cases[] = {
        {"once after 0.3 s", 0.3f, -1, {2}},
        {"repeating every 0.2 s from 0.3 s", 0.3f, 0.2f, {2, 4, 6, 8}},
        {"immediately", 0, -1, {0}},
    };
    // A delay of 0.3 s is reached at the end of frame 2. Repeating every 0.2 s then falls at 0.5,
    // 0.7 and 0.9 s, which are frames 4, 6 and 8.
    for (const auto& c : cases) {
        Engine e;
        auto* a = GameObject::Create("a")->AddComponent<Alarm>();
        if (c.interval < 0) a->Invoke("Ring", c.delay);
        else a->InvokeRepeating("Ring", c.delay, c.interval);
        for (int i = 0; i < 9; ++i) e.Tick(0.1);
        EXPECT_EQ(a->rings, c.expected) << c.name;
    }
}

TEST_F(Timers, CancelledByNameOrAllAtOnce) {
    alarm->InvokeRepeating("Ring", 0.1f, 0.1f);
    alarm->Invoke("RingAndStop", 0.5f);
    EXPECT_TRUE(alarm->IsInvoking("Ring"));
    Frames(2);
    alarm->CancelInvoke("Ring");
    EXPECT_FALSE(alarm->IsInvoking("Ring"));
    EXPECT_TRUE(alarm->IsInvoking("RingAndStop"));
    // Without a name every timer of the component goes, so RingAndStop never reaches its 0.5 s.
    alarm->CancelInvoke();
    Frames(10);
    EXPECT_EQ(alarm->rings, (std::vector<long>{0, 1}));
}

TEST_F(Timers, ARepeatingTimerMayCancelItself) {
    alarm->InvokeRepeating("RingAndStop", 0.1f, 0.1f);
    Frames(5);
    EXPECT_EQ(alarm->rings, (std::vector<long>{0}));
}

TEST_F(Timers, HeldWhileTimeIsStopped) {
    alarm->Invoke("Ring", 0.25f);
    Frames(1);
    Time::timeScale = 0;
    Frames(10);
    EXPECT_TRUE(alarm->rings.empty());
    Time::timeScale = 1;
    Frames(2);
    // Frame 0 gives 0.1 s and frames 1 to 10 are stopped. Frame 11 brings 0.2 s and frame 12
    // brings 0.3 s, the first to pass 0.25 s.
    EXPECT_EQ(alarm->rings, (std::vector<long>{12}));
}

TEST_F(Timers, UnknownMethodIsLoggedOnceAndNothingRuns) {
    // The log history outlives a single test, so older lines must not be counted here.
    Debug::ClearHistory();
    alarm->Invoke("Missing", 0.1f);
    alarm->Invoke("Missing", 0.2f);
    Frames(5);
    int lines = 0;
    for (auto& l : Debug::History())
        if (l.text.find("Alarm.Missing") != std::string::npos) lines++;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(alarm->IsInvoking("Missing"));
}

TEST_F(Timers, ADestroyedOwnerDropsItsTimers) {
    alarm->Invoke("Ring", 0.1f);
    DestroyImmediate(alarm->gameObject);
    Frames(3);
    EXPECT_EQ(engine.timers.Count(), 0u);
}

}  // namespace timer_test
