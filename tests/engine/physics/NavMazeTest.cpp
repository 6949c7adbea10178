/*
 * Sends agents through walled floors and past each other, checking that they go around obstacles,
 * report whether the goal can be reached and keep their distance. The maze test builds static
 * boxes from a table, asks for a path, then runs twenty seconds of frames while recording the
 * smallest gap to a standing wall. One case removes a wall midway to see that the path is found
 * anew. The head-on test records the gap between two walkers instead.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/NavAgent.h"

namespace physics_test {

namespace {

struct Wall {
    float x, z, width, depth;  // centre and size across the floor; 2 m high
};

struct MazeCase {
    const char* name;
    std::vector<Wall> walls;
    Vector3 start, target;
    // The answer expected before any door opens, so the door case holds false here although its
    // walker arrives in the end.
    bool reachable;
    int door = -1;  // a wall that is taken away after two seconds
};

// In the dead end the walker starts inside a U closed towards the target and must first walk away
// from it. In the door case the side walls reach x -20 and 20, the floor's edges, leaving only the
// 2 m door between them.
const MazeCase kMazes[] = {
    {"wall between", {{0, 0, 10, 0.5f}}, {0, 0, -4}, {0, 0, 4}, true},
    {"dead end towards the target", {{-2, 0, 0.5f, 6}, {2, 0, 0.5f, 6}, {0, 3, 4.5f, 0.5f}}, {0, 0, 0}, {0, 0, 8}, true},
    {"unreachable room", {{10, 7, 6, 0.5f}, {10, 13, 6, 0.5f}, {7, 10, 0.5f, 6}, {13, 10, 0.5f, 6}}, {0, 0, 0}, {10, 0, 10},
     false},
    {"door that opens", {{-10.5f, 0, 19, 0.5f}, {10.5f, 0, 19, 0.5f}, {0, 0, 2, 0.5f}}, {0, 0, -5}, {0, 0, 5}, false, 2},
};

// How far a point stands from a wall's footprint (0 inside it).
float Clearance(const Vector3& p, const Wall& w) {
    // Each axis counts only the part beyond the wall's half size. For the 10 by 0.5 wall at the
    // origin, a point at x 6, z 1 gives 1 and 0.75, so 1.25.
    const float dx = std::max(std::fabs(p.x - w.x) - w.width / 2, 0.0f);
    const float dz = std::max(std::fabs(p.z - w.z) - w.depth / 2, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

class Mazes : public PhysicsFixture, public ::testing::WithParamInterface<MazeCase> {};

}  // namespace

// A walker built like the chaser: a capsule on a kinematic body, walked by its agent.
TEST_P(Mazes, TheAgentWalksAroundWallsAndKnowsWhatItCanReach) {
    const MazeCase& c = GetParam();
    Floor();
    std::vector<GameObject*> walls;
    for (const Wall& w : c.walls) walls.push_back(Box("Wall", {w.x, 1, w.z}, {w.width, 2, w.depth})->gameObject);
    GameObject* walker = Place("Walker", c.start);
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->center = {0, 1, 0};
    walker->AddComponent<Body>()->isKinematic = true;
    auto* agent = walker->AddComponent<NavAgent>();
    // A little wider than the capsule, so paths keep the body off the walls.
    agent->radius = 0.45f;
    agent->stoppingDistance = 0.1f;
    agent->SetDestination(c.target);

    // The path is ready as soon as SetDestination returns, before any tick.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->reachable(), c.reachable);
    const float straight = glm::length(c.target - c.start);
    if (c.reachable) EXPECT_GT(agent->remainingDistance(), straight + 0.5f) << "the path goes around";

    float closest = 1e9f;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (frame == 120 && c.door >= 0) {
            walls[static_cast<size_t>(c.door)]->SetActive(false);
            engine.Tick(1.0 / 60);
            EXPECT_TRUE(agent->reachable()) << "the path is found again once the door is open";
        }
        engine.Tick(1.0 / 60);
        const Vector3 at = walker->transform->position();
        // A removed door is skipped, since the walker passes through its footprint and would
        // measure 0.
        for (size_t w = 0; w < walls.size(); ++w)
            if (walls[w]->activeSelf()) closest = std::min(closest, Clearance(at, c.walls[w]));
    }
    EXPECT_GT(closest, 0.35f) << "the capsule never sinks into a wall";
    const float left = glm::length(Vector3(c.target.x, 0, c.target.z) - walker->transform->position());
    if (c.reachable || c.door >= 0) {
        EXPECT_LT(left, 0.15f);
    } else {
        // The room's outer wall faces lie 3.25 from the target; adding the agent's radius of 0.45
        // puts the nearest standing place at about 3.7.
        EXPECT_GT(left, 2.5f) << "it waits outside the room it cannot enter";
        EXPECT_LT(left, 4.5f) << "as near as it can get";
    }
    EXPECT_NEAR(walker->transform->position().y, c.start.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Navigation, Mazes, ::testing::ValuesIn(kMazes), CaseName());

TEST_F(PhysicsFixture, AgentsMeetingHeadOnStepAsideAndBothArrive) {
    Floor();
    Box("Marker", {0, 1, 15}, {1, 2, 1});  // something static, so there is a grid to walk
    GameObject* a = Place("A", {-5, 0, 0});
    GameObject* b = Place("B", {5, 0, 0});
    std::vector<NavAgent*> agents;
    for (GameObject* o : {a, b}) {
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->center = {0, 1, 0};
        o->AddComponent<Body>()->isKinematic = true;
        agents.push_back(o->AddComponent<NavAgent>());
    }
    agents[0]->SetDestination({5, 0, 0});
    agents[1]->SetDestination({-5, 0, 0});
    float nearest = 1e9f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        engine.Tick(1.0 / 60);
        nearest = std::min(nearest, glm::length(a->transform->position() - b->transform->position()));
    }
    // Two capsules of radius 0.4 touch at 0.8, so the bound leaves 0.05 of tolerance.
    EXPECT_GT(nearest, 0.75f);
    EXPECT_LT(glm::length(a->transform->position() - Vector3(5, 0, 0)), 0.1f);
    EXPECT_LT(glm::length(b->transform->position() - Vector3(-5, 0, 0)), 0.1f);
}

}  // namespace physics_test
