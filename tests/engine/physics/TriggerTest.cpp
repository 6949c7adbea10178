/*
 * Drives small movers through trigger volumes one physics step at a time and compares the text log
 * of enter, stay and exit events with the exact expected order. The fixture owns the step counter
 * and the logs, and a TriggerLog only points at them, so Listen must wire it before the first
 * step. Other tests cover disabled listeners, colliders without a body, stopped time and objects
 * destroyed inside a callback.
 */
#include "PhysicsFixture.h"

namespace physics_test {

namespace {

// Writes each trigger event its object receives as "step kind other".
struct TriggerLog : Behaviour {
    std::vector<std::string>* log = nullptr;
    const int* step = nullptr;
    void Write(const char* kind, Collider& other) {
        log->push_back(std::to_string(*step) + " " + kind + " " + other.name());
    }
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
};

class Triggers : public PhysicsFixture {
public:
    int step = 0;
    std::vector<std::string> moverLog, volumeLog;

    TriggerLog* Listen(GameObject* o, std::vector<std::string>& log) {
        auto* l = o->AddComponent<TriggerLog>();
        l->log = &log;
        l->step = &step;
        return l;
    }
    BoxCollider* Volume(const std::string& name, const Vector3& at, const Quaternion& turn = math::Identity()) {
        BoxCollider* v = Box(name, at, {2, 2, 2}, turn);
        v->isTrigger = true;
        return v;
    }
    // A small ball carried by a kinematic body, so it sets off triggers and stays where put.
    GameObject* Mover(const Vector3& at) {
        GameObject* m = Place("M", at);
        m->AddComponent<SphereCollider>()->radius = 0.1f;
        m->AddComponent<Body>()->isKinematic = true;
        return m;
    }
    void StepAt(GameObject* mover, const Vector3& at) {
        mover->transform->localPosition = at;
        Steps(1);
        // Raised only after the step has run, so events from the first position of a path are
        // logged as step 0. Calling Steps directly leaves the counter as it is.
        ++step;
    }
};

struct PathCase {
    const char* name;
    std::vector<Vector3> path;  // where the mover stands at each fixed step
    // Within one step enters come first, then stays, then exits. At x 2 the mover has left A,
    // which ends at 1, but not B, which ends at 2.5, so the log reads stay B, then exit A.
    std::vector<std::string> expected;
};

// Volume A spans x -1..1, B spans 0.5..2.5 (they overlap), C is turned 45 degrees at x 10.
const PathCase kPathCases[] = {
    {"enter once, stay every overlapping step, exit once",
     {{-5, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-5, 0, 0}, {-5, 0, 0}},
     {"1 enter A", "1 stay A", "2 stay A", "3 stay A", "4 exit A"}},
    {"two overlapping volumes are independent",
     {{-5, 0, 0}, {0.75f, 0, 0}, {0.75f, 0, 0}, {2, 0, 0}, {5, 0, 0}},
     {"1 enter A", "1 enter B", "1 stay A", "1 stay B", "2 stay A", "2 stay B", "3 stay B", "3 exit A", "4 exit B"}},
    {"moved out in one step still exits", {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}}, {"0 enter A", "0 stay A", "1 exit A"}},
    {"inside a turned volume's bounds but outside its shape: nothing until inside",
     {{11, 0, 1}, {11.2f, 0, 0}}, {"1 enter C", "1 stay C"}},
};

class TriggerPaths : public Triggers, public ::testing::WithParamInterface<PathCase> {};

}  // namespace

TEST_P(TriggerPaths, MoverReceivesEnterStayExit) {
    const PathCase& c = GetParam();
    Volume("A", {0, 0, 0});
    Volume("B", {1.5f, 0, 0});
    // In C's own axes the point (11, 0, 1) lies about 1.41 from the centre, 0.41 beyond the half
    // size of 1 and out of reach of the ball's 0.1 radius. (11.2, 0, 0) lies about 0.85 along both
    // turned axes, so it is inside.
    Volume("C", {10, 0, 0}, math::Euler(0, 45, 0));
    GameObject* mover = Mover(c.path.front());
    Listen(mover, moverLog);
    for (const Vector3& at : c.path) StepAt(mover, at);
    EXPECT_EQ(moverLog, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, TriggerPaths, ::testing::ValuesIn(kPathCases), CaseName());

TEST_F(Triggers, EventsReachEveryEnabledComponentOfBothObjects) {
    BoxCollider* volume = Volume("A", {0, 0, 0});
    std::vector<std::string> disabledLog;
    Listen(volume->gameObject, volumeLog);
    // Two listeners share one log, so each event shows up twice, and both hear the enter before
    // either hears the stay.
    Listen(volume->gameObject, volumeLog);
    Listen(volume->gameObject, disabledLog)->enabled = false;
    GameObject* mover = Mover({0, 0, 0});
    Listen(mover, moverLog);
    StepAt(mover, {0, 0, 0});
    EXPECT_EQ(volumeLog, (std::vector<std::string>{"0 enter M", "0 enter M", "0 stay M", "0 stay M"}));
    EXPECT_EQ(moverLog, (std::vector<std::string>{"0 enter A", "0 stay A"}));
    EXPECT_TRUE(disabledLog.empty());
}

TEST_F(Triggers, OnlyBodiesAndControllersSetOffTriggers) {
    Listen(Volume("A", {0, 0, 0})->gameObject, volumeLog);
    Place("static", {0, 0, 0})->AddComponent<SphereCollider>();
    // The empty object has no collider. It only serves to run one step and raise the counter to 1,
    // the number the player's events then carry.
    StepAt(Place("none", {5, 0, 0}), {5, 0, 0});
    EXPECT_TRUE(volumeLog.empty());
    GameObject* player = Place("player", {0, 0, 0});
    player->AddComponent<CharacterController>();
    StepAt(player, {0, 0, 0});
    EXPECT_EQ(volumeLog, (std::vector<std::string>{"1 enter player", "1 stay player"}));
}

TEST_F(Triggers, NoEventsWhileTimeStandsStill) {
    GameObject* mover = Mover({-5, 0, 0});
    Listen(mover, moverLog);
    Volume("A", {0, 0, 0});
    Steps(1);
    Time::timeScale = 0;
    mover->transform->localPosition = {0, 0, 0};
    // Half a second of real time passes with the mover already inside A; the overlap is reported
    // only by the first step after time runs again.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60);
    EXPECT_TRUE(moverLog.empty());
    Time::timeScale = 1;
    Steps(1);
    EXPECT_EQ(moverLog, (std::vector<std::string>{"0 enter A", "0 stay A"}));
}

namespace {
// Destroys an object the moment its trigger is entered.
struct DestroyOnEnter : Behaviour {
    GameObject* victim = nullptr;
    void OnTriggerEnter(Collider&) override { DestroyImmediate(victim); }
};
}  // namespace

TEST_F(Triggers, DestroyingEitherSideInsideACallbackEndsItsEventsQuietly) {
    for (bool destroyMover : {false, true}) {
        BoxCollider* volume = Volume("A", {0, 0, 0});
        GameObject* mover = Mover({0, 0, 0});
        Ref<GameObject> volumeRef(volume->gameObject), moverRef(mover);
        moverLog.clear();
        Listen(mover, moverLog);
        volume->gameObject->AddComponent<DestroyOnEnter>()->victim = destroyMover ? mover : volume->gameObject;
        Steps(2);
        // The volume hears first; whichever side went, nothing more is delivered.
        EXPECT_TRUE(moverLog.empty()) << destroyMover;
        EXPECT_EQ(Physics::World().triggerPairCount(), 0u);
        // Exactly one of the two references must have gone empty, the one whose object the
        // callback destroyed.
        EXPECT_NE(!volumeRef, !moverRef);
        // The survivor goes too, because the next round builds its own pair in the same place.
        DestroyImmediate(volumeRef.Get());
        DestroyImmediate(moverRef.Get());
    }
}

}  // namespace physics_test
