#include <cmath>

#include "Threats.h"
#include "engine/core/Log.h"
#include "game/characters/ReducedAICharacterControl.h"
#include "support/CaseName.h"

namespace characters_test {

enum class Between { Nothing, Window, CrateOffTheObstructionLayers };

struct ReducedCase {
    const char* name;
    float distance;
    float degreesOff;
    Between between;
    std::vector<std::string> log;
};

// The twin sees the player's own collider, from its feet, with a wider cone than the chaser.
class ReducedSight : public Threats, public ::testing::WithParamInterface<ReducedCase> {};

TEST_P(ReducedSight, LogsEachStageOfItsLook) {
    const ReducedCase& c = GetParam();
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, 0);
    const float a = glm::radians(c.degreesOff);
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    player->transform->localPosition = {c.distance * std::sin(a), 0, c.distance * std::cos(a)};
    auto* body = player->AddComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 2;
    body->center = {0, 1, 0};
    if (c.between == Between::Window) Wall(c.distance / 2, "Window");
    if (c.between == Between::CrateOffTheObstructionLayers) Wall(c.distance / 2, "Untagged", 0);

    GameObject* figure = GameObject::Create("Figure");
    figure->transform->localPosition = {0, 0.5f, 0};
    auto* twin = figure->AddComponent<ReducedAICharacterControl>();
    twin->radius = 10;
    twin->obstructionMask = 1 << kObstruction;
    Frames(1);
    Debug::ClearHistory();
    twin->FieldOfViewCheck();

    std::vector<std::string> lines;
    for (const auto& line : Debug::History()) lines.push_back(line.text);
    EXPECT_EQ(lines, c.log);
    EXPECT_EQ(twin->canSeePlayer, c.log.back() == "I See the Player");
}

INSTANTIATE_TEST_SUITE_P(
    Twin, ReducedSight,
    ::testing::Values(
        ReducedCase{"in_the_open", 5, 0, Between::Nothing, {"In range", "In view", "No Obstruction", "I See the Player"}},
        ReducedCase{"wider_cone_than_the_chaser", 5, 70, Between::Nothing,
                    {"In range", "In view", "No Obstruction", "I See the Player"}},
        ReducedCase{"out_of_range", 12, 0, Between::Nothing, {"I can't see the player"}},
        ReducedCase{"behind_it", 5, 180, Between::Nothing, {"In range", "I can't see the player"}},
        ReducedCase{"a_window_blocks_it_too", 5, 0, Between::Window, {"In range", "In view", "I can't see the player"}},
        ReducedCase{"anything_else_in_the_way", 5, 0, Between::CrateOffTheObstructionLayers,
                    {"In range", "In view", "No Obstruction", "I can't see the player"}}),
    testing_support::CaseName{});

// A twin at rest on an open floor at 2 m/s, and a spot to send it to.
struct Twin {
    GameObject* figure;
    ReducedAICharacterControl* twin;
    GameObject* spot;
};
class Twins : public Threats {
protected:
    Twin OnAFloor() {
        Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, 0);
        GameObject* figure = GameObject::Create("Figure");
        figure->AddComponent<NavAgent>()->speed = 2;
        figure->AddComponent<BodyMover>();
        return {figure, figure->AddComponent<ReducedAICharacterControl>(), GameObject::Create("Spot")};
    }
};

TEST_F(Twins, TheTwinWalksOnlyWhereItIsSent) {
    auto [figure, twin, spot] = OnAFloor();
    spot->transform->localPosition = {0, 0, 6};
    Seconds(1);
    EXPECT_EQ(figure->transform->position(), Vector3(0));
    twin->SetTarget(spot->transform);
    Seconds(1);
    // From rest at 2 m/s, speeding up at the agent's 8 m/s² for its first quarter second.
    EXPECT_NEAR(figure->transform->position().z, 1.75f, 0.05f);
}

// Scene wiring (an animation event, a binding) sends it by the name of the object to walk to.
TEST_F(Twins, TheTwinIsSentByNameFromSceneWiring) {
    auto [figure, twin, spot] = OnAFloor();
    spot->transform->localPosition = {6, 0, 0};
    Frames(1);
    ASSERT_TRUE(TypeRegistry::Call(*twin, "SetTarget", std::string("Spot")));
    EXPECT_EQ(twin->target.Get(), spot->transform);
    Seconds(1);
    // As above: 2 m/s, reached at the agent's 8 m/s² (the call came a frame before the second).
    EXPECT_NEAR(figure->transform->position().x, 1.75f, 0.05f);
    ASSERT_TRUE(TypeRegistry::Call(*twin, "SetTarget", std::string("Nowhere")));
    EXPECT_EQ(twin->target.Get(), nullptr);
    EXPECT_FALSE(TypeRegistry::Call(*twin, "SetTarget", 3));
}

}  // namespace characters_test
