/*
 * Walks navigation agents over open ground, with no collider placed, and checks the state they
 * report along with the transform they move. A test places an object, adds the agent, sets a
 * destination and then advances the engine by ticks, since an agent moves only inside a tick while
 * its distance and desired velocity can be read straight after SetDestination. The last test adds
 * a body mover and an animator, so the agent's desired velocity passes through the mover, which
 * turns the body and writes the animator's parameters.
 */
#include "PhysicsFixture.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/NavAgent.h"
#include "engine/present/Animator.h"

namespace physics_test {

namespace {

struct WalkCase {
    const char* name;
    Vector3 start;
    Vector3 destination;
    float speed;
    float stoppingDistance;
};

const WalkCase kWalkCases[] = {
    {"straight to the point", {0, 0, 0}, {6, 0, 8}, 3.5f, 0},
    {"stops short by its stopping distance", {0, 0, 0}, {6, 0, 8}, 3.5f, 1.5f},
    {"walks on the plane at its own height", {1, 2, 1}, {-4, 0, 1}, 2, 0.5f},
};

class AgentWalks : public PhysicsFixture, public ::testing::WithParamInterface<WalkCase> {};

}  // namespace

TEST_P(AgentWalks, ReachesTheDestinationAndStopsWithinItsStoppingDistance) {
    const WalkCase& c = GetParam();
    GameObject* walker = Place("Walker", c.start);
    auto* agent = walker->AddComponent<NavAgent>();
    agent->speed = c.speed;
    agent->stoppingDistance = c.stoppingDistance;
    agent->SetDestination(c.destination);

    // Distance is measured across the floor only. The third case starts at height 2 and aims at
    // height 0, yet expects 5, not the 5.39 of the slanted line.
    Vector3 toward = c.destination - c.start;
    toward.y = 0;
    const float total = glm::length(toward);
    EXPECT_NEAR(agent->remainingDistance(), total, 1e-4f);
    EXPECT_TRUE(Near(agent->desiredVelocity(), glm::normalize(toward) * c.speed, 1e-4f));

    float last = agent->remainingDistance();
    // Frames needed at 60 per second, plus half a second to settle: 10 m at 3.5 m/s gives 172 + 30
    // = 202.
    const int frames = static_cast<int>(std::ceil((total - c.stoppingDistance) / c.speed * 60)) + 30;
    for (int i = 0; i < frames; ++i) {
        engine.Tick(1.0 / 60);
        const float now = agent->remainingDistance();
        // The distance must shrink on each frame until the agent is within its stopping distance;
        // after that it stands still, and a strict comparison would fail.
        if (last > c.stoppingDistance + 1e-4f) {
            EXPECT_LT(now, last) << "frame " << i;
        }
        last = now;
    }
    EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 1e-3f);
    EXPECT_TRUE(Near(agent->desiredVelocity(), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(agent->velocity, {0, 0, 0}, 0));
    EXPECT_NEAR(walker->transform->position().y, c.start.y, 1e-6f);
    EXPECT_TRUE(Near(walker->transform->forward(), glm::normalize(toward), 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Walks, AgentWalks, ::testing::ValuesIn(kWalkCases), CaseName());

TEST_F(PhysicsFixture, AgentWalksAtItsSpeedAndObeysItsSwitches) {
    GameObject* walker = Place("Walker", {0, 0, 0});
    auto* agent = walker->AddComponent<NavAgent>();
    // No speed is set, so this pins the default of 3.5: half a second covers 1.75 m in a single
    // tick.
    agent->SetDestination({0, 0, 100});
    engine.Tick(0.5);
    EXPECT_TRUE(Near(walker->transform->position(), {0, 0, 1.75f}, 1e-4f));
    EXPECT_TRUE(Near(agent->velocity, {0, 0, 3.5f}, 1e-4f));

    agent->updatePosition = false;
    agent->updateRotation = false;
    // The goal shares the walker's z, so the desired velocity points purely along +x while
    // position and facing stay put.
    agent->SetDestination({100, 0, 1.75f});
    engine.Tick(0.5);
    EXPECT_TRUE(Near(walker->transform->position(), {0, 0, 1.75f}, 0));
    EXPECT_TRUE(Near(walker->transform->forward(), {0, 0, 1}, 1e-5f));
    EXPECT_TRUE(Near(agent->desiredVelocity(), {3.5f, 0, 0}, 1e-4f));

    agent->updatePosition = true;
    // Position updates are on again, so only the stopped clock can hold the walker here.
    Time::timeScale = 0;
    engine.Tick(0.5);
    EXPECT_TRUE(Near(walker->transform->position(), {0, 0, 1.75f}, 0));
    Time::timeScale = 1;
    agent->ResetPath();
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(Near(agent->desiredVelocity(), {0, 0, 0}, 0));
}

namespace {
// Steers like a chaser: reads the agent's desired velocity and hands it to the body mover.
struct Chaser : Behaviour {
    // Needs a NavAgent and a BodyMover on the same object.
    void Update() override {
        auto* agent = GetComponent<NavAgent>();
        GetComponent<BodyMover>()->Move(agent->desiredVelocity(), false, false);
    }
};
}  // namespace

TEST_F(PhysicsFixture, BodyMoverTurnsTheBodyTowardsTheVelocityAndFeedsTheAnimator) {
    GameObject* chaser = Place("Chaser", {0, 0, 0});
    auto* agent = chaser->AddComponent<NavAgent>();
    // Leaves turning to the mover; otherwise the agent would turn the body too.
    agent->updateRotation = false;
    auto* mover = chaser->AddComponent<BodyMover>();
    auto* animator = chaser->AddComponent<Animator>();
    chaser->AddComponent<Chaser>();
    agent->SetDestination({-20, 0, 0});  // to the left: a quarter turn
    engine.Tick(1.0 / 60);
    EXPECT_NEAR(mover->turnAmount, -glm::half_pi<float>(), 1e-3f);
    EXPECT_NEAR(mover->forwardAmount, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), mover->turnAmount);
    float lastTurn = std::fabs(mover->turnAmount);
    for (int i = 0; i < 60; ++i) {
        engine.Tick(1.0 / 60);
        EXPECT_LE(std::fabs(mover->turnAmount), lastTurn + 1e-5f);
        lastTurn = std::fabs(mover->turnAmount);
    }
    EXPECT_TRUE(Near(chaser->transform->forward(), {-1, 0, 0}, 1e-2f));
    // The agent wants 3.5 m/s but the forward amount settles at 1, so it is not the raw speed.
    EXPECT_NEAR(mover->forwardAmount, 1.0f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Forward"), 1.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("OnGround"));
    EXPECT_FALSE(animator->GetBool("Crouch"));

    // Called without a tick: the animator's parameters must change within Move itself.
    mover->Move({0, 0, 0}, true, false);
    EXPECT_TRUE(animator->GetBool("Crouch"));
    EXPECT_EQ(animator->GetFloat("Forward"), 0.0f);
}

}  // namespace physics_test
