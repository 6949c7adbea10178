#include "PlayerRig.h"
#include "engine/physics/Body.h"

namespace player_test {

namespace {

class Moving : public PlayerRig {
protected:
    Moving() {
        crouch->enabled = false;  // speeds and camera stay the controller's own
        fpc->m_UseFovKick = true;
        Frames(20);               // settled on the floor, the first landing's dip over
    }
    float Z() const { return player->transform->position().z; }
};

}  // namespace

// A run lasts only for the physics step in which "Shift" goes down; holding it walks.
TEST_F(Moving, RunningLastsOnlyForTheStepInWhichShiftGoesDown) {
    Walk(1);
    struct Step {
        const char* shift;  // "down", "held", "up" or ""
        float distance;     // covered in this step
        bool walking;
    } steps[] = {{"", 0.1f, true},      {"down", 0.2f, false}, {"held", 0.1f, true},
                 {"held", 0.1f, true},  {"up", 0.1f, true},    {"down", 0.2f, false},
                 {"up", 0.1f, true}};
    for (const Step& s : steps) {
        const std::string shift = s.shift;
        if (shift == "down") Touch("Shift", true);
        if (shift == "up") Touch("Shift", false);
        const float before = Z();
        Frames(1);
        EXPECT_NEAR(Z() - before, s.distance, 1e-4f) << s.shift;
        EXPECT_EQ(fpc->m_IsWalking, s.walking) << s.shift;
    }
}

// Starting to run kicks the field of view out; walking on brings it back to where it was.
TEST_F(Moving, TheFieldOfViewKicksOutWhenARunStartsAndSettlesBack) {
    const float resting = camera->fieldOfView;
    Walk(1);
    Frames(2);
    Tap("Shift");
    EXPECT_GT(camera->fieldOfView, resting);
    Frames(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView, resting);
    fpc->m_UseFovKick = false;
    Tap("Shift");
    EXPECT_FLOAT_EQ(camera->fieldOfView, resting);
}

TEST_F(Moving, AJumpRisesAndLandsWithTheViewDippingAndComingBack) {
    fpc->m_UseHeadBob = true;
    Tap("Space");
    float top = 0;
    int airborne = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        top = std::max(top, player->transform->position().y);
        airborne += controller->isGrounded ? 0 : 1;
        if (!fpc->m_Jumping) break;
    }
    EXPECT_FALSE(fpc->m_Jumping);
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_NEAR(top, 6.0f * 6.0f / (2 * 9.81f * 2), 0.1f);  // v^2 / 2g, with twice the gravity
    EXPECT_GT(airborne, 20);
    // Landed this frame: the dip has begun and lowers the camera in the next step.
    Frames(3);
    EXPECT_GT(fpc->m_JumpBob.Offset(), 0);
    EXPECT_LT(camera->transform->localPosition.y, 1.6f);
    Frames(30);
    EXPECT_EQ(fpc->m_JumpBob.Offset(), 0);
    EXPECT_FLOAT_EQ(camera->transform->localPosition.y, 1.6f);
}

// A run starting stops every sequence of the controller, the landing dip among them: the view
// must come back up rather than stay lowered.
TEST_F(Moving, ARunStartingDuringTheLandingDipLeavesTheViewAtItsHeight) {
    fpc->m_UseHeadBob = true;
    Teleport({0, 0.5f, 0});
    Walk(1);
    Frames(1);
    ASSERT_FALSE(controller->isGrounded);
    while (!controller->isGrounded) Frames(1);
    Frames(3);
    ASSERT_GT(fpc->m_JumpBob.Offset(), 0);
    Tap("Shift");
    EXPECT_EQ(fpc->m_JumpBob.Offset(), 0);
    Walk(0);
    Frames(5);
    EXPECT_FLOAT_EQ(camera->transform->localPosition.y, 1.6f);
}

TEST_F(Moving, WalkingBobsTheCameraWithinItsRangesAndStandingRestsIt) {
    fpc->m_UseHeadBob = true;
    Walk(1);
    float minX = 1, maxX = -1, minY = 10, maxY = -10;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const Vector3 at = camera->transform->localPosition;
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    }
    EXPECT_GE(minX, -0.05f - 1e-5f);
    EXPECT_LE(maxX, 0.05f + 1e-5f);
    EXPECT_GT(maxX - minX, 0.05f);
    EXPECT_GE(minY, 1.6f - 0.08f - 1e-5f);
    EXPECT_LE(maxY, 1.6f + 0.08f + 1e-5f);
    EXPECT_GT(maxY - minY, 0.08f);
    Walk(0);
    Frames(2);
    EXPECT_FLOAT_EQ(camera->transform->localPosition.y, 1.6f);
    fpc->m_UseHeadBob = false;
    camera->transform->localPosition = {0, 1, 0};
    Walk(1);
    Frames(10);
    EXPECT_TRUE(Near(camera->transform->localPosition, {0, 1, 0}, 0));
}

namespace {
struct WaterCase {
    const char* name;
    bool highWater;
    bool inNoCrouchVolume;
    float walk, run;
    bool canCrouch;
    bool canJump;
};

// Speeds and permission are set to 7, 8 and false before each frame: the rules either write
// them or leave them.
const WaterCase kWaterCases[] = {
    {"dry ground restores the speeds and the permission", false, false, 5, 10, true, true},
    {"a no-crouch volume on dry ground changes nothing", false, true, 7, 8, false, true},
    {"high water outside a no-crouch volume changes nothing", true, false, 7, 8, false, true},
    {"high water inside the no-crouch volume: water speeds, no crouching, no jumping", true, true, 1.5f, 2.5f, false,
     false},
};

class HighWater : public Moving, public ::testing::WithParamInterface<WaterCase> {};
}  // namespace

TEST_P(HighWater, SpeedsCrouchPermissionAndJumpFollowTheWaterAndTheVolume) {
    const WaterCase& c = GetParam();
    NoCrouchVolume(c.inNoCrouchVolume ? Vector3(0, 1, 0) : Vector3(15, 1, 15));
    fpc->m_HighWater = c.highWater;
    Frames(2);
    EXPECT_EQ(fpc->nc->active, c.inNoCrouchVolume);
    for (int i = 0; i < 3; ++i) {
        fpc->m_WalkSpeed = 7;
        fpc->m_RunSpeed = 8;
        crouch->canCrouch = false;
        Frames(1);
        EXPECT_EQ(fpc->m_WalkSpeed, c.walk);
        EXPECT_EQ(fpc->m_RunSpeed, c.run);
        EXPECT_EQ(crouch->canCrouch, c.canCrouch);
    }
    Tap("Space");
    float top = 0;
    for (int i = 0; i < 20; ++i, Frames(1)) top = std::max(top, player->transform->position().y);
    EXPECT_EQ(top > 0.5f, c.canJump) << "highest point " << top;
}

INSTANTIATE_TEST_SUITE_P(Player, HighWater, ::testing::ValuesIn(kWaterCases), CaseName());

namespace {
enum class Kind { NoBody, Kinematic, Loose };
struct PushCase {
    const char* name;
    Kind kind;
    bool underfoot;
    bool pushed;
};
const PushCase kPushCases[] = {
    {"a loose body walked into is pushed", Kind::Loose, false, true},
    {"a kinematic body is not pushed", Kind::Kinematic, false, false},
    {"a collider without a body is not pushed", Kind::NoBody, false, false},
    {"a loose body underfoot, touched only below, is not pushed", Kind::Loose, true, false},
};
class Pushing : public Moving, public ::testing::WithParamInterface<PushCase> {};
}  // namespace

TEST_P(Pushing, OnlyALooseBodyTouchedOtherThanOnlyBelowIsPushed) {
    const PushCase& c = GetParam();
    // A crate ahead at the height of the capsule, or a slab the player stands on.
    BoxCollider* thing = c.underfoot ? Box("Slab", {0, 0.25f, 0}, {6, 0.5f, 6}) : Box("Crate", {0, 1, 1.5f}, {1, 1, 1});
    if (c.kind != Kind::NoBody) {
        auto* b = thing->gameObject->AddComponent<Body>();
        b->useGravity = false;
        b->isKinematic = c.kind == Kind::Kinematic;
    }
    if (c.underfoot) Teleport({0, 0.5f, 0});
    const Vector3 start = thing->transform->position();
    Walk(1);
    Frames(20);
    ASSERT_EQ(c.underfoot, controller->isGrounded && controller->transform->position().y > 0.4f);
    const Vector3 moved = thing->transform->position() - start;
    if (c.pushed) EXPECT_GT(moved.z, 0.01f);
    else EXPECT_TRUE(Near(moved, Vector3(0), 0));
}

INSTANTIATE_TEST_SUITE_P(Player, Pushing, ::testing::ValuesIn(kPushCases), CaseName());

}  // namespace player_test
