/*
 * Checks when sequences, which are coroutines owned by a component, start, wait, resume and end.
 * StartSequence runs the body up to its first wait, and later parts run from Engine::Tick after
 * Update. Runner writes each stage it reaches to its list of steps, often with the frame number,
 * so a test can compare both order and timing. LiveCount shows whether the engine has let go of
 * sequences that ended or were stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Sequence.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct Runner : Behaviour {
    std::vector<std::string> steps;
    // Holds the frame of the latest Update, which lets OneFrame show that Update had already run
    // when it resumed; -1 means not yet.
    long updateFrame = -1;
    void Update() override { updateFrame = Time::frameCount; }

    // The tag is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference to the caller's temporary would dangle after the first wait.
    Sequence Waits(std::string tag, float seconds) {
        steps.push_back(tag + ":begin");
        co_await WaitSeconds(seconds);
        steps.push_back(tag + ":end@" + std::to_string(Time::frameCount));
    }
    Sequence OneFrame() {
        steps.push_back("before@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        // Resumed after this frame's Update.
        steps.push_back("after@" + std::to_string(Time::frameCount) + " update@" + std::to_string(updateFrame));
    }
    // Has no end of its own, so it stops only when its owner or the engine ends it.
    Sequence Counting() {
        for (int i = 0;; ++i) {
            steps.push_back("tick" + std::to_string(i));
            co_await NextFrame();
        }
    }
    Sequence Child() {
        steps.push_back("child:begin");
        co_await WaitSeconds(1);
        steps.push_back("child:end");
    }
    Sequence Parent() {
        steps.push_back("parent:begin");
        co_await Child();
        steps.push_back("parent:end");
    }
    Sequence StopsItself() {
        steps.push_back("stopping");
        // Stopping does not cut the running body short: it goes on to the next co_await and is not
        // resumed from there.
        StopAllSequences();
        co_await NextFrame();
        steps.push_back("never");
    }
};

class Sequences : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below the engine, since members are initialised in order of declaration and the
    // object is created in that engine.
    Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
};

TEST_F(Sequences, PartBeforeTheFirstWaitRunsInsideStart) {
    runner->StartSequence(runner->Waits("a", 1));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"a:begin"}));
}

TEST_F(Sequences, OneFrameWaitResumesNextFrameAfterUpdate) {
    Frames(1);
    runner->StartSequence(runner->OneFrame());
    Frames(1);
    // Both numbers are 1 because between ticks frameCount already names the coming frame: after
    // frame 0 it reads 1, and the next Tick is frame 1.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"before@1", "after@1 update@1"}));
}

TEST_F(Sequences, WaitResumesInTheFirstFrameAtWhichItsTimeHasPassed) {
    // Frame k (counted from 1) ends at time k/60: 5 s have passed in frame 300.
    struct Case {
        float pauseSeconds;
        std::string expected;
    } cases[] = {{0, "a:end@299"}, {10, "a:end@899"}};
    for (const auto& c : cases) {
        // A fresh engine for each case starts the frame numbers at 0 again.
        Engine e;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        r->StartSequence(r->Waits("a", 5));
        for (int i = 0; i < 120; ++i) e.Tick(1.0 / 60);
        Time::timeScale = 0;
        for (int i = 0; i < static_cast<int>(c.pauseSeconds * 60); ++i) e.Tick(1.0 / 60);
        Time::timeScale = 1;
        // With the 120 frames before the pause this makes 299 running frames, one short of 5 s.
        // The next is the 300th, numbered 299, or 899 when 600 paused frames lie in between.
        for (int i = 0; i < 179; ++i) e.Tick(1.0 / 60);
        EXPECT_EQ(r->steps.size(), 1u) << "pause " << c.pauseSeconds;
        e.Tick(1.0 / 60);
        ASSERT_EQ(r->steps.size(), 2u) << "pause " << c.pauseSeconds;
        EXPECT_EQ(r->steps[1], c.expected);
    }
}

TEST_F(Sequences, HidingTheObjectEndsItForGood) {
    runner->StartSequence(runner->Counting());
    Frames(2);
    runner->gameObject->SetActive(false);
    Frames(2);
    runner->gameObject->SetActive(true);
    Frames(2);
    // tick0 comes from the start and two frames add tick1 and tick2. Showing the object again
    // brings nothing back.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"tick0", "tick1", "tick2"}));
    EXPECT_EQ(engine.sequences.LiveCount(), 0u);
}

TEST_F(Sequences, DestroyingTheObjectEndsIt) {
    runner->StartSequence(runner->Counting());
    Destroy(runner->gameObject);
    Frames(3);
    EXPECT_EQ(engine.sequences.LiveCount(), 0u);
}

TEST_F(Sequences, StopAllEndsOnlyThatComponentsSequences) {
    auto* other = GameObject::Create("o")->AddComponent<Runner>();
    runner->StartSequence(runner->Counting());
    runner->StartSequence(runner->Waits("w", 0.1f));
    other->StartSequence(other->Counting());
    runner->StopAllSequences();
    // Ten frames are more than the 0.1 s wait needs, so "w:end" would appear if that sequence
    // still lived. The other component gets tick0 at its start and one more in each frame, 11 in
    // all.
    Frames(10);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"tick0", "w:begin"}));
    EXPECT_EQ(other->steps.size(), 11u);
}

TEST_F(Sequences, SeveralRunSideBySide) {
    runner->StartSequence(runner->Waits("slow", 0.5f));
    runner->StartSequence(runner->Waits("fast", 0.1f));
    Frames(40);
    // 0.1 s is 6 frames and 0.5 s is 30, which end in frames 5 and 29 when counted from 0.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"slow:begin", "fast:begin", "fast:end@5", "slow:end@29"}));
}

TEST_F(Sequences, StartingOnAnInactiveObjectDoesNothing) {
    runner->gameObject->SetActive(false);
    runner->StartSequence(runner->Waits("a", 0));
    Frames(2);
    // Even "a:begin" is missing: calling Waits only creates the sequence, and its body does not
    // run until StartSequence accepts it.
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(Sequences, DisabledComponentHoldsItsSequenceWhereItWas) {
    runner->StartSequence(runner->Counting());
    Frames(2);
    runner->enabled = false;
    Frames(5);
    // Unlike hiding the object, disabling the component only suspends the sequence, which goes on
    // with tick3 afterwards.
    EXPECT_EQ(runner->steps.size(), 3u);
    runner->enabled = true;
    Frames(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"tick0", "tick1", "tick2", "tick3", "tick4"}));
}

TEST_F(Sequences, AwaitingASequenceRunsItInPlace) {
    runner->StartSequence(runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent:begin", "child:begin"}));
    Frames(60);
    // The parent goes on in the same frame in which its child ends, without waiting for another.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:end"}));
    EXPECT_EQ(engine.sequences.LiveCount(), 0u);
}

TEST_F(Sequences, ASequenceMayStopItself) {
    runner->StartSequence(runner->StopsItself());
    Frames(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"stopping"}));
    EXPECT_EQ(engine.sequences.LiveCount(), 0u);
}

TEST_F(Sequences, RealTimeWaitIgnoresThePause) {
    struct Real : Behaviour {
        bool done = false;
        Sequence Run() {
            co_await WaitRealSeconds(1);
            done = true;
        }
    };
    auto* r = GameObject::Create("real")->AddComponent<Real>();
    r->StartSequence(r->Run());
    Time::timeScale = 0;
    // With scaled time stopped, 59 frames of real time fall just short of one second and the 60th
    // reaches it.
    Frames(59);
    EXPECT_FALSE(r->done);
    Frames(1);
    EXPECT_TRUE(r->done);
}

}  // namespace
