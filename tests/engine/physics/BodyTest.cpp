/*
 * Checks how a rigid body answers pushes, gravity, contact and bad settings. The fixture places
 * objects and advances fixed steps of 0.02 s, and the tests then read velocity, position and the
 * recorded collision callbacks. The push cases come from a table, so one body of code covers
 * impulses and forces on dynamic and kinematic bodies.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"

namespace physics_test {

namespace {

struct PushCase {
    const char* name;
    bool kinematic;
    float mass;
    bool impulse;  // else a force over one step
    Vector3 push;
    // Offset from the crate's centre, added to its world position when the push is applied.
    Vector3 at;
    Vector3 velocity;  // right after the push has acted
};

// An impulse changes velocity by push over mass: 2 / 2 = 1. A force also multiplies by the step:
// 10 / 1 * 0.02 = 0.2.
const PushCase kPushCases[] = {
    {"impulse at the centre", false, 2, true, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}},
    {"impulse off the centre moves it the same", false, 2, true, {2, 0, 0}, {0, 0.5f, 0.5f}, {1, 0, 0}},
    {"impulse leaves a kinematic body still", true, 2, true, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {"force acts over one fixed step", false, 1, false, {10, 0, 0}, {0, 0, 0}, {0.2f, 0, 0}},
    {"force leaves a kinematic body still", true, 1, false, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

class BodyPushes : public PhysicsFixture, public ::testing::WithParamInterface<PushCase> {};

}  // namespace

TEST_P(BodyPushes, MoveADynamicBodyAndNotAKinematicOne) {
    const PushCase& c = GetParam();
    GameObject* crate = Place("Crate", {0, 5, 0});
    crate->AddComponent<BoxCollider>();
    Body* body = crate->AddComponent<Body>();
    // Without this, falling would mix into the velocity and position that the push alone should
    // explain.
    body->useGravity = false;
    body->isKinematic = c.kinematic;
    body->mass = c.mass;
    if (c.impulse) {
        // An impulse shows in the velocity at once, before any step, whereas a force is checked
        // only after the step that applies it.
        body->AddImpulseAtPosition(c.push, crate->transform->position() + c.at);
        EXPECT_TRUE(Near(body->velocity, c.velocity, 1e-5f));
    } else {
        body->AddForceAtPosition(c.push, crate->transform->position() + c.at);
    }
    Steps(1);
    EXPECT_TRUE(Near(body->velocity, c.velocity, 1e-5f));
    Steps(9);
    // Ten steps make 0.2 s, so 1 m/s travels 0.2 m. A force that kept acting after its first step
    // would overshoot this.
    EXPECT_TRUE(Near(crate->transform->position(), Vector3(0, 5, 0) + c.velocity * 0.2f, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Pushes, BodyPushes, ::testing::ValuesIn(kPushCases), CaseName());

namespace {
// Keeps every enter callback in order, but only the latest normal.
struct Listener : Behaviour {
    std::vector<std::string> collisions;
    Vector3 normal{0};
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c.collider->name());
        normal = c.normal;
    }
};
}  // namespace

TEST_F(PhysicsFixture, BodyFallsAndRestsOnTheFloorTouchingItOnce) {
    auto* floorListener = Floor(0)->gameObject->AddComponent<Listener>();
    GameObject* crate = Place("Crate", {0, 3, 0});
    crate->AddComponent<BoxCollider>();
    Body* body = crate->AddComponent<Body>();
    auto* crateListener = crate->AddComponent<Listener>();
    // Three seconds, enough to fall and settle. The unit crate then has its centre half a metre
    // above the floor at 0.
    Steps(150);
    EXPECT_NEAR(crate->transform->position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(Near(body->velocity, {0, 0, 0}, 1e-3f));
    // Comparing the whole list also proves that resting contact does not raise a second enter. The
    // normals point towards the listener's own side, up for the crate and down for the floor.
    EXPECT_EQ(crateListener->collisions, std::vector<std::string>{"Floor"});
    EXPECT_TRUE(Near(crateListener->normal, {0, 1, 0}));
    EXPECT_EQ(floorListener->collisions, std::vector<std::string>{"Crate"});
    EXPECT_TRUE(Near(floorListener->normal, {0, -1, 0}));

    body->AddImpulseAtPosition({3, 0, 0}, crate->transform->position());
    Steps(150);  // friction brings a pushed crate to rest on the floor
    EXPECT_GT(crate->transform->position().x, 0.5f);
    EXPECT_NEAR(crate->transform->position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(Near(body->velocity, {0, 0, 0}, 1e-3f));
}

TEST_F(PhysicsFixture, KinematicBodyNeverMovesByItself) {
    GameObject* lift = Place("Lift", {0, 3, 0});
    lift->AddComponent<BoxCollider>();
    Body* body = lift->AddComponent<Body>();
    body->isKinematic = true;
    // Even a velocity set by hand must not carry a kinematic body along; the tolerance is zero.
    body->velocity = {1, 0, 0};
    Steps(50);
    EXPECT_TRUE(Near(lift->transform->position(), {0, 3, 0}, 0));
}

TEST_F(PhysicsFixture, BodyWithoutPositiveMassRefusesPushesWithAnError) {
    Body* body = Place("Crate", {0, 5, 0})->AddComponent<Body>();
    body->mass = 0;
    // Cleared so that the error found below can only come from this push. Dividing by the zero
    // mass would otherwise give a velocity that is not finite.
    Debug::ClearHistory();
    body->AddImpulseAtPosition({1, 0, 0}, {0, 5, 0});
    EXPECT_TRUE(Near(body->velocity, {0, 0, 0}, 0));
    ASSERT_FALSE(Debug::History().empty());
    EXPECT_EQ(Debug::History().back().level, LogLevel::Error);
}

}  // namespace physics_test
