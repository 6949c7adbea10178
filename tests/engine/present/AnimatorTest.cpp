/*
 * Feeds state machines written as lines of text to an Animator and checks the states, parameters,
 * events, tracks and error reports that follow. Make attaches an animator with such lines, Frames
 * and Seconds tick the engine, and the tests then read the animator or the components it drives.
 * The lines refer to components, methods and fields by name, so the probe types are registered
 * before the fixture. A state is entered at time 0 and only later frames move it on, which the
 * frame counts in the tests rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "engine/present/Image.h"
#include "engine/present/StateBehaviour.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct AnimProbe : Behaviour {
    int pings = 0;
    std::vector<int> taken;
    void Ping() { pings++; }
    void Take(int v) { taken.push_back(v); }
};

// Shows its object's hidden child, whose audio source then wakes for the first time.
struct AnimShow : Behaviour {
    void Show() { transform->GetChild(0)->gameObject->SetActive(true); }
};

// A system after the animation system, which must still run in the frame another is created.
template <int N>
struct LaterSystem : EngineSystem {
    int frames = 0;
    void AfterSequences(float) override { frames++; }
};

// Keeps both totals and an ordered list, so a test can tell a missing exit from one that came in
// the wrong order.
struct AnimStateCounter : StateBehaviour {
    int entered = 0, left = 0;
    std::vector<std::string> states;
    void OnStateEnter(Animator&, const std::string& s) override {
        entered++;
        states.push_back("+" + s);
    }
    void OnStateExit(Animator&, const std::string& s) override {
        left++;
        states.push_back("-" + s);
    }
};

}  // namespace

// Only methods named here can be called from an event line; "event Swing 0.5 Take 7" reaches Take
// through this entry, with 7 as its int.
REGISTER_COMPONENT(AnimProbe, Behaviour) { type.Method("Ping", &AnimProbe::Ping).Method("Take", &AnimProbe::Take); }
REGISTER_COMPONENT(AnimStateCounter, StateBehaviour) {}
REGISTER_COMPONENT(AnimShow, Behaviour) { type.Method("Show", &AnimShow::Show); }

namespace {

class Animators : public ::testing::Test {
protected:
    Animator* Make(std::vector<std::string> lines, GameObject* on = nullptr) {
        auto* a = (on ? on : object)->AddComponent<Animator>();
        a->stateMachine = std::move(lines);
        return a;
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Whole frames of 1/60 s covering `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Must stay declared before the object: members are built in order, so the engine exists when
    // GameObject::Create runs and outlives the pointer to its result.
    Engine engine;
    GameObject* object = GameObject::Create("Fader");
};

TEST_F(Animators, TriggerIsConsumedByTheTransitionThatUsesItAndStaysSetOtherwise) {
    Animator* a = Make({"state Idle 0", "state Run 1 loop", "transition Idle Run trigger go",
                        "transition Run Idle trigger stop"});
    a->SetTrigger("go");
    // One frame is enough to start in Idle and also take the transition out of it.
    Frames(1);
    EXPECT_EQ(a->currentState(), "Run");
    EXPECT_FALSE(a->GetBool("go"));

    a->SetTrigger("go");  // nothing leaves Run on "go"
    Frames(5);
    EXPECT_EQ(a->currentState(), "Run");
    EXPECT_TRUE(a->GetBool("go"));

    a->SetTrigger("stop");
    Frames(1);
    // Although "go" is still set, Idle is seen for one frame: a frame that has just taken Run to
    // Idle does not go on to the next transition.
    EXPECT_EQ(a->currentState(), "Idle");
    Frames(1);  // the "go" left waiting takes Idle straight back to Run
    EXPECT_EQ(a->currentState(), "Run");
    EXPECT_FALSE(a->GetBool("go"));

    a->SetTrigger("stop");
    // Withdrawn before a frame has looked at it, so the transition to Idle never sees the trigger.
    a->ResetTrigger("stop");
    Frames(2);
    EXPECT_EQ(a->currentState(), "Run");
}

TEST_F(Animators, WithoutAStateMachineEveryParameterIsRecorded) {
    Animator* a = Make({});
    a->SetTrigger("isFading");
    a->SetBool("shoot", true);
    a->SetInteger("attack", 4);
    a->SetFloat("speed", 2.5f);
    Frames(3);
    EXPECT_FALSE(a->hasStateMachine());
    // With no transition to use it up, a trigger stays set through the frames and reads as true,
    // just like a bool.
    EXPECT_TRUE(a->GetBool("isFading"));
    EXPECT_TRUE(a->GetBool("shoot"));
    EXPECT_EQ(a->GetInteger("attack"), 4);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f);
    EXPECT_EQ(a->GetInteger("never"), 0);
    // Four were set; asking for "never" gave 0 without adding a fifth entry.
    EXPECT_EQ(a->parameters().size(), 4u);
}

TEST_F(Animators, RebindReturnsToTheInitialStateAndClearsTriggers) {
    auto* image = object->AddComponent<Image>();
    Animator* a = Make({"state Shown 0", "state Fade 1", "transition Shown Fade trigger isFading",
                        "track Fade . Image.color 0=1,1,1,1 1=1,1,1,0"});
    a->SetTrigger("isFading");
    Seconds(0.5);
    ASSERT_EQ(a->currentState(), "Fade");
    // Half a second into a one second fade the alpha is near 0.5. This makes sure there is a
    // change for Rebind to undo.
    ASSERT_LT(image->color.a, 0.8f);

    a->SetTrigger("other");
    a->SetInteger("step", 3);
    a->Rebind();
    // Rebind puts the tracked value back at once, with no frame in between.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the fade under way is undone
    EXPECT_FALSE(a->GetBool("other"));
    EXPECT_EQ(a->GetInteger("step"), 0);
    Frames(1);
    EXPECT_EQ(a->currentState(), "Shown");

    a->Rebind();
    a->SetTrigger("isFading");  // the game's own order: reset, then fire
    Frames(1);
    EXPECT_EQ(a->currentState(), "Fade");
    // The frame that takes the transition leaves Fade at time 0; its clock starts with the next
    // one.
    EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
}

TEST_F(Animators, WholeNumberConditionsCompareAsWritten) {
    struct Case {
        const char* op;
        int set;
        bool moves;
    } cases[] = {{"==", 2, true}, {"==", 3, false}, {"!=", 3, true}, {"!=", 2, false}, {">", 3, true},
                 {">", 2, false}, {"<", 1, true},   {"<", 2, false}, {">=", 2, true}, {"<=", 3, false}};
    for (const Case& c : cases) {
        // A fresh object and animator for each case, so no state or parameter carries over from
        // the case before. The value set is always compared with 2: setting 3 satisfies "> 2",
        // setting 2 does not.
        GameObject* o = GameObject::Create("Boss");
        Animator* a = Make({"state Idle 0", "state Attack 1", std::string("transition Idle Attack int attack ") + c.op + " 2"}, o);
        a->SetInteger("attack", c.set);
        Frames(1);
        EXPECT_EQ(a->currentState(), c.moves ? "Attack" : "Idle") << "attack " << c.set << " " << c.op << " 2";
    }
}

TEST_F(Animators, AnyStateTransitionsComeFirstAndNeverReenterTheirTarget) {
    auto* counter = object->AddComponent<AnimStateCounter>();
    Animator* a = Make({"state Idle 0", "state Attack 2", "state Stagger 1",
                        "transition Idle Attack int attack == 1", "transition Attack Idle end",
                        "transition any Stagger int attack == 9", "transition Stagger Idle end and int attack == 0",
                        "behaviour Stagger AnimStateCounter"});
    a->SetInteger("attack", 1);
    Frames(2);
    ASSERT_EQ(a->currentState(), "Attack");
    // Attack lasts 2 s and has only just begun, so its own "end" transition cannot be what moves
    // it on.
    a->SetInteger("attack", 9);
    Seconds(2);  // held at 9 well past the stagger's length
    EXPECT_EQ(a->currentState(), "Stagger");
    // The "any" condition was true in every frame of those 2 s. If it could lead back into
    // Stagger, the state would restart again and again and this count would climb.
    EXPECT_EQ(counter->entered, 1);
    a->SetInteger("attack", 0);
    // Stagger's 1 s length passed long ago, yet one frame is enough: "end" stays true once reached
    // and waits for the condition joined to it by "and".
    Frames(1);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(counter->left, 1);
}

TEST_F(Animators, EventCallsItsMethodOnEveryComponentOncePerPass) {
    auto* first = object->AddComponent<AnimProbe>();
    auto* second = object->AddComponent<AnimProbe>();
    // The events are listed out of time order, 1.5 before 0.5, and must still fire by their times.
    Animator* a = Make({"state Idle 0", "state Swing 2", "transition Idle Swing trigger go", "transition Swing Idle end",
                        "event Swing 1.5 Ping", "event Swing 0.5 Take 7"});
    a->SetTrigger("go");
    Frames(1);
    // Swing now stands at about 1.4 s, past the event at 0.5 but short of the one at 1.5. The next
    // second carries it beyond its 2 s length and back to Idle.
    Seconds(1.4);
    EXPECT_EQ(first->pings, 0);
    EXPECT_EQ(first->taken, std::vector<int>{7});
    Seconds(1.0);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(first->pings, 1);
    EXPECT_EQ(second->pings, 1);
    Seconds(3);
    EXPECT_EQ(first->pings, 1);  // no pass, no call

    a->SetTrigger("go");
    Seconds(3);
    EXPECT_EQ(first->pings, 2);
    EXPECT_EQ(second->pings, 2);
}

TEST_F(Animators, LoopingStateCallsItsEventOnEveryLoop) {
    auto* probe = object->AddComponent<AnimProbe>();
    Make({"state Idle 1 loop", "event Idle 0.25 Ping"});
    // This frame only enters the state at time 0, so the quarter-second frames that follow start
    // from there.
    Frames(1);
    Frames(14, 0.25);  // 3.5 s of play
    // In 3.5 s the one second loop passes 0.25, 1.25, 2.25 and 3.25.
    EXPECT_EQ(probe->pings, 4);
}

TEST_F(Animators, BehaviourIsToldEachTimeItsStateIsLeft) {
    auto* counter = object->AddComponent<AnimStateCounter>();
    Animator* a = Make({"state Idle 0", "state Step 0.5", "transition Idle Step trigger next",
                        "transition Step Idle end", "behaviour Step AnimStateCounter"});
    for (int pass = 1; pass <= 3; ++pass) {
        a->SetTrigger("next");
        // Long enough for a whole pass: Step is entered, runs its 0.5 s and returns to Idle.
        Seconds(1);
        EXPECT_EQ(counter->left, pass);
    }
    EXPECT_EQ(counter->states, (std::vector<std::string>{"+Step", "-Step", "+Step", "-Step", "+Step", "-Step"}));

    counter->enabled = false;
    a->SetTrigger("next");
    Seconds(1);
    // The state was entered and left a fourth time, but a disabled behaviour is not told.
    EXPECT_EQ(counter->left, 3);
}

TEST_F(Animators, TrackMovesItsPropertyBetweenKeyframesAndHoldsTheLast) {
    auto* image = object->AddComponent<Image>();
    auto* camera = object->AddComponent<Camera>();
    GameObject* panel = GameObject::Create("Panel");
    panel->transform->SetParent(object->transform);
    struct Case {
        std::string track;
        std::function<float()> read;
        float middle, last;
    } cases[] = {
        {". Image.color 0=0,0,0,0 1=0,0,0,1", [&] { return image->color.a; }, 0.5f, 1.0f},
        {". Image.fillAmount 0=1 1=0", [&] { return image->fillAmount.get(); }, 0.5f, 0.0f},
        {"Panel Transform.localPosition 0=0,0,0 1=0,10,0", [&] { return panel->transform->localPosition.y; }, 5.0f, 10.0f},
        {"Panel Transform.localRotation 0=0,0,0 1=0,90,0", [&] { return panel->transform->localEulerAngles().y; }, 45.0f, 90.0f},
        {". Camera.fieldOfView 0=60 1=40", [&] { return camera->fieldOfView; }, 50.0f, 40.0f},
    };
    for (const Case& c : cases) {
        // The state lasts 2 s and the track's keys end at 1 s, which leaves time in which the last
        // key has to hold.
        Animator* a = Make({"state Play 2", "track Play " + c.track});
        Frames(1, 0.25);  // enters at 0
        // Two quarter-second frames reach 0.5 s, halfway between the keys: a field of view going
        // from 60 to 40 reads 50.
        Frames(2, 0.25);
        EXPECT_NEAR(c.read(), c.middle, 1e-3) << c.track;
        // Now 2.5 s have been played, past the last key and past the length of the state itself.
        Frames(8, 0.25);
        EXPECT_NEAR(c.read(), c.last, 1e-3) << c.track;
        // The cases share one object, so each animator has to go before the next is made, or both
        // would keep running on it.
        DestroyImmediate(a);
    }
}

TEST_F(Animators, EventMayWakeTheFirstAudioSourceOfTheRun) {
    object->AddComponent<AnimShow>();
    GameObject* tunnels = GameObject::Create("Tunnels");
    tunnels->transform->SetParent(object->transform);
    // Hidden before the audio source is added, so that the source first wakes when the animation
    // event shows the object.
    tunnels->SetActive(false);
    auto* rumble = tunnels->AddComponent<AudioSource>();
    rumble->clip = {"rumble", 3};
    Make({"state Idle 1", "event Idle 0 Show"});
    // Two systems stand behind the animation system when the audio system joins them mid-frame.
    // The reference is read again after that, so it must remain valid as the set of systems grows.
    auto& later = engine.System<LaterSystem<1>>();
    engine.System<LaterSystem<2>>();
    Frames(2);  // the audio system is created while the animation system runs
    Frames(30);
    // 2 + 30 frames: the system missed none, not even the one in which another system was added.
    EXPECT_EQ(later.frames, 32);
    EXPECT_TRUE(rumble->isPlaying());
    // 0.5 s is 30 frames of 1/60 s, so the clip's clock moved only in the frames after the first
    // two.
    EXPECT_NEAR(rumble->time(), 0.5f, 1e-3);
}

TEST_F(Animators, ZeroTimeScaleHoldsTheStateMachine) {
    auto* probe = object->AddComponent<AnimProbe>();
    Animator* a = Make({"state Idle 1", "event Idle 0.5 Ping"});
    Frames(1);
    Time::timeScale = 0;
    Seconds(2);
    EXPECT_EQ(probe->pings, 0);
    // The single frame before the stop entered Idle at 0, and two seconds of real time have not
    // moved it.
    EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
    Time::timeScale = 1;
    Seconds(1);
    EXPECT_EQ(probe->pings, 1);
}

TEST_F(Animators, FaultyStateMachineIsRefusedWithTheLineAndTheReason) {
    struct Case {
        // Each case needs only a part of the message to match, so the wording around it may
        // change. Line numbers in messages count from 1.
        std::vector<std::string> lines;
        std::string says;
    } cases[] = {
        {{"state Idle"}, "line 1 'state Idle': expected: state NAME LENGTH [loop]"},
        {{"state Idle 0", "state Idle 1"}, "declared twice"},
        {{"state Idle x"}, "not a number of seconds"},
        {{"state Idle 0", "transition Idle Gone trigger go"}, "no state named 'Gone'"},
        {{"state Idle 0", "state B 0", "transition Idle B int n => 2"}, "unknown comparison '=>'"},
        {{"state Idle 0", "state B 0", "transition Idle B trigger go and"}, "a condition must follow 'and'"},
        {{"state Idle 0", "state B 0", "transition Idle B int n == 1.5"}, "whole number"},
        {{"state Idle 1", "event Idle 2 Ping"}, "past the end of state 'Idle'"},
        {{"state Idle 1", "behaviour Idle AnimProbe"}, "AnimProbe is not a StateBehaviour"},
        {{"state Idle 1", "track Idle . Image.colour 0=1,1,1,1"}, "Image has no field 'colour'"},
        {{"state Idle 1", "track Idle . Image.color 0=1,1,1"}, "needs 4 number(s)"},
        {{"state Idle 1", "track Idle . Image.color 0.5=1,1,1,1 0.2=1,1,1,1"}, "key times must rise"},
        {{"state Idle 1", "track Idle . Text.text 0=1"}, "not a float, vector, colour or rotation field"},
        {{"state Idle 1", "jump Idle"}, "unknown statement 'jump'"},
        {{"# only a comment", "transition any Idle end"}, "no state named 'Idle'"},
    };
    for (const Case& c : cases) {
        AnimatorController controller;
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.lines, controller, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }

    // Emptied first, so that the count below covers this animator's reports alone.
    Debug::ClearHistory();
    Animator* a = Make({"state Idle 0", "state Idle 1"});
    a->SetInteger("attack", 2);
    Frames(3);
    // A refused state machine leaves the animator as if it had none: parameters are still
    // recorded, and three frames produce one report rather than three.
    EXPECT_FALSE(a->hasStateMachine());
    EXPECT_EQ(a->GetInteger("attack"), 2);
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_NE(Debug::History()[0].text.find("Animator on Fader"), std::string::npos);
}

TEST_F(Animators, MissingTrackTargetIsReportedOnceAndTheRestPlays) {
    auto* image = object->AddComponent<Image>();
    Debug::ClearHistory();
    Animator* a = Make({"state Play 1", "track Play Nowhere Transform.localScale 0=1,1,1 1=2,2,2",
                        "track Play . Image.color 0=0,0,0,0 1=1,1,1,1"});
    Seconds(2);
    // Starts the state over, which must not report the missing target a second time.
    a->Rebind();
    Seconds(2);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_NE(Debug::History()[0].text.find("Nowhere Transform.localScale"), std::string::npos);
}

}  // namespace
