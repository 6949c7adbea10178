/*
 * Checks the character controller as a player script would use it: a walker calls Move in every
 * fixed step, and the tests read back flags, position, velocity and callbacks. With steps of 0.02
 * s, a speed of 5 covers 0.1 m per step, and most expected numbers follow from that. Tables supply
 * the movement and body cases, while the remaining tests cover velocity, contact begin and a
 * disabled controller.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"

namespace physics_test {

namespace {

// Moves the controller on its object at a constant velocity every fixed step, as a player does.
struct Walker : Behaviour {
    // Wanted velocity, which tests may change between steps; the controller's own velocity is what
    // the move achieved.
    Vector3 velocity{0};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
    std::vector<std::string> collisions;
    // Overwritten in each step, so after a run it holds the result of the last step alone. The
    // controller must be on the same object, since the pointer is used unchecked.
    void FixedUpdate() override { flags = GetComponent<CharacterController>()->Move(velocity * Time::deltaTime); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c.collider->name()); }
};

// Records enters for an object that does not move itself, such as the wall.
struct Listener : Behaviour {
    std::vector<std::string> collisions;
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c.collider->name()); }
};

class Controllers : public PhysicsFixture {
public:
    // Floor at 0, a wall whose face is at x 2.5, a ceiling at 3; the capsule (height 2, radius
    // 0.5) stands with its foot on the floor.
    void Room() {
        Floor(0);
        Box("Wall", {3, 5, 0}, {1, 10, 40});
        Box("Ceiling", {0, 3.5f, 0}, {40, 1, 40});
    }
    // The position is the capsule's centre, so y 1 puts the foot at 0 for a height of 2.
    Walker* Player(const Vector3& at) {
        GameObject* p = Place("Player", at);
        p->AddComponent<CharacterController>();
        return p->AddComponent<Walker>();
    }
};

struct MoveCase {
    const char* name;
    Vector3 start;
    Vector3 velocity;
    int steps;
    CollisionFlags flags;
    Vector3 end;
    // Motion really made in the final step, which is zero along any blocked direction.
    Vector3 lastVelocity;
};

constexpr auto kBelow = CollisionFlags::Below, kSides = CollisionFlags::Sides, kAbove = CollisionFlags::Above;

// The wall cases run 50 steps, one second: x stops at 2 while z keeps sliding at 2 m/s and reaches
// 2. The fall from 1.5 needs five steps of 0.1 and spends the rest pressed on the floor. In the
// air, ten steps at 1 m/s lower the centre by 0.2.
const MoveCase kMoveCases[] = {
    {"standing on the floor is grounded", {0, 1, 0}, {0, -5, 0}, 10, kBelow, {0, 1, 0}, {0, 0, 0}},
    {"falling onto the floor lands on it", {0, 1.5f, 0}, {0, -5, 0}, 10, kBelow, {0, 1, 0}, {0, 0, 0}},
    {"walking into a wall slides along it", {0, 1, 0}, {5, 0, 2}, 50, kSides, {2, 1, 2}, {0, 0, 2}},
    {"walking into a wall with gravity: sides and below", {0, 1, 0}, {5, -5, 2}, 50, kSides | kBelow, {2, 1, 2},
     {0, 0, 2}},
    {"jumping into the ceiling", {0, 1, 0}, {0, 5, 0}, 20, kAbove, {0, 2, 0}, {0, 0, 0}},
    {"in the air nothing is touched", {0, 2, 0}, {0, -1, 0}, 10, CollisionFlags::None, {0, 1.8f, 0}, {0, -1, 0}},
};

class ControllerMoves : public Controllers, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(ControllerMoves, FlagsGroundedPositionAndVelocityFollowTheMove) {
    const MoveCase& c = GetParam();
    Room();
    Walker* walker = Player(c.start);
    walker->velocity = c.velocity;
    auto* controller = walker->GetComponent<CharacterController>();
    Steps(c.steps);
    // Compared as integers so that a failure prints readable numbers.
    EXPECT_EQ(static_cast<int>(walker->flags), static_cast<int>(c.flags));
    EXPECT_EQ(controller->collisionFlags, walker->flags);
    EXPECT_EQ(controller->isGrounded, Has(c.flags, kBelow));
    EXPECT_TRUE(Near(controller->transform->position(), c.end, 2e-3f));
    // Looser than the position check: velocity is a distance divided by 0.02, which magnifies any
    // error fifty times.
    EXPECT_TRUE(Near(controller->velocity, c.lastVelocity, 2e-2f));
}

INSTANTIATE_TEST_SUITE_P(Moves, ControllerMoves, ::testing::ValuesIn(kMoveCases), CaseName());

TEST_F(Controllers, VelocityIsTheMoveDoneOverTheStep) {
    Walker* walker = Player({0, 1, 0});
    walker->velocity = {1, 0, -3};
    Steps(1);
    EXPECT_TRUE(Near(walker->GetComponent<CharacterController>()->velocity, {1, 0, -3}, 1e-3f));
    // One step of 0.02 s: 1 gives 0.02 and -3 gives -0.06. No floor is needed, as the walker asks
    // for no downward motion.
    EXPECT_TRUE(Near(walker->transform->position(), {0.02f, 1, -0.06f}, 1e-5f));
}

// Resolving the contact with the floor leaves a jitter far below any real motion; it must not
// read as moving, near the origin or far from it.
TEST_F(Controllers, PressedOntoTheFloorItsVelocityIsExactlyZero) {
    Floor(0);
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(15, 0, -18), Vector3(-19, 0, 19)}) {
        Walker* walker = Player(at);
        auto* controller = walker->GetComponent<CharacterController>();
        controller->center = {0, 1, 0};  // standing on its own foot, as a player rig does
        controller->radius = 0.4f;
        walker->velocity = {0, -10, 0};
        for (int i = 0; i < 20; ++i) {
            Steps(1);
            // The first step may still settle the capsule, so it is not checked. From then on the
            // comparison is exact, with no tolerance.
            if (i > 0) ASSERT_EQ(controller->velocity, Vector3(0)) << "step " << i << " at x " << at.x;
        }
        EXPECT_TRUE(controller->isGrounded);
        // This is 0.002 m per step, so whatever hides the jitter must have a threshold below that.
        walker->velocity = {0.1f, -10, 0};  // slow, but moving
        Steps(1);
        EXPECT_TRUE(Near(controller->velocity, {0.1f, 0, 0}, 1e-3f));
        // Removed at once, so that the next start position is tested with a single player in the
        // world.
        DestroyImmediate(walker->gameObject);
    }
}

namespace {
struct BodyCase {
    const char* name;
    bool hasBody;
    bool kinematic;
    // Whether the hit should carry the body; a kinematic one exists but is left out.
    bool reported;
};
const BodyCase kBodyCases[] = {
    {"collider with a dynamic body names the body", true, false, true},
    {"kinematic body is reported without a body", true, true, false},
    {"collider with no body is reported without a body", false, false, false},
};
class ControllerHits : public Controllers, public ::testing::WithParamInterface<BodyCase> {};
}  // namespace

TEST_P(ControllerHits, CallbackNamesTheTouchedColliderAndItsBody) {
    const BodyCase& c = GetParam();
    // The crate's near face is at x 1.5 and the capsule's front starts at 0.5, so the gap of 1 m
    // takes ten steps of 0.1.
    BoxCollider* crate = Box("Crate", {2, 1, 0}, {1, 1, 1});
    Body* body = nullptr;
    if (c.hasBody) {
        body = crate->gameObject->AddComponent<Body>();
        body->isKinematic = c.kinematic;
        // Keeps a dynamic crate from falling out of the walker's path before it is reached.
        body->useGravity = false;
    }
    Walker* walker = Player({0, 1, 0});  // in the air: the crate is the only thing to touch
    walker->velocity = {5, 0, 0};
    Steps(10);
    ASSERT_FALSE(walker->hits.empty());
    // The first touch, before later contacts could change the figures.
    const ControllerColliderHit& hit = walker->hits.front();
    EXPECT_EQ(hit.collider.Get(), crate);
    EXPECT_EQ(hit.body.Get(), c.reported ? body : nullptr);
    EXPECT_EQ(hit.controller.Get(), walker->GetComponent<CharacterController>());
    EXPECT_EQ(hit.gameObject(), crate->gameObject);
    // Points from the crate back towards the controller, against the move.
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}));
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_TRUE(Near(hit.moveDirection, {1, 0, 0}));
    EXPECT_NEAR(hit.moveLength, 0.1f, 1e-3f);  // a whole step of the move, done just before touching
}

INSTANTIATE_TEST_SUITE_P(Bodies, ControllerHits, ::testing::ValuesIn(kBodyCases), CaseName());

TEST_F(Controllers, CollisionEnterComesOnceWhenContactBeginsToBothSides) {
    Room();
    auto* wallListener = GameObject::Find("Wall")->AddComponent<Listener>();
    Walker* walker = Player({0, 1, 0});
    walker->velocity = {5, -5, 0};
    // Twenty steps reach the wall and twenty more press against it, yet each contact is listed
    // once.
    Steps(40);
    EXPECT_EQ(walker->collisions, (std::vector<std::string>{"Floor", "Wall"}));
    EXPECT_EQ(wallListener->collisions, (std::vector<std::string>{"Player"}));
    walker->velocity = {-5, -5, 0};
    // Ten steps back open a gap of 1 m and end the wall contact. The return closes it again and
    // adds a second "Wall", while the floor was never left and gets no second entry.
    Steps(10);
    walker->velocity = {5, -5, 0};
    Steps(20);
    EXPECT_EQ(walker->collisions, (std::vector<std::string>{"Floor", "Wall", "Wall"}));
}

TEST_F(Controllers, DisabledControllerDoesNotMove) {
    Walker* walker = Player({0, 1, 0});
    auto* controller = walker->GetComponent<CharacterController>();
    controller->enabled = false;
    // Called directly, without a step, so the refusal is seen in the return value and in a
    // position that has not changed at all.
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(Near(walker->transform->position(), {0, 1, 0}, 0));
}

}  // namespace physics_test
