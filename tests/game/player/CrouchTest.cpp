#include "PlayerRig.h"

namespace player_test {

namespace {

// Each step is applied, one frame runs, and the player must stand or crouch as listed; steps go
// on from each other.
struct CrouchStep {
    const char* what;
    bool key;           // Left Control held
    bool paused;
    bool inVolume;      // inside the no-crouch volume the controller consults
    bool override;
    bool crouching;
};

const CrouchStep kSteps[] = {
    {"standing by default", false, false, false, false, false},
    {"holding the key crouches", true, false, false, false, true},
    {"holding it while paused stands the player up", true, true, false, false, false},
    {"unpaused, the held key crouches again", true, false, false, false, true},
    {"entering the no-crouch volume stands the player up in the next frame", true, false, true, false, false},
    {"still inside, the key does nothing", true, false, true, false, false},
    {"the override holds the player down inside the volume", true, false, true, true, true},
    {"the override holds even with the key let go", false, false, true, true, true},
    {"without it, inside the volume, standing", true, false, true, false, false},
    {"leaving the volume with the key held crouches", true, false, false, false, true},
    {"letting go stands up in the same frame", false, false, false, false, false},
};

}  // namespace

TEST_F(PlayerRig, CrouchFollowsTheKeyThePauseTheVolumeAndTheOverride) {
    NoCrouchVolume({10, 1, 0});
    Frames(10);
    for (const CrouchStep& s : kSteps) {
        engine.feed.Key(KeyCode::LeftControl, s.key);
        pause->GameIsPaused = s.paused;
        crouch->crouchOverride = s.override;
        // Into the volume and out again sideways, keeping the height the crouch has left.
        const Vector3 at = player->transform->position();
        if (s.inVolume != fpc->nc->active) Teleport({s.inVolume ? 10.0f : 0.0f, at.y, at.z});
        Frames(1);
        EXPECT_EQ(crouch->isCrouching, s.crouching) << s.what;
        EXPECT_TRUE(Near(camera->transform->position(), (s.crouching ? crouchView : standingView)->position())) << s.what;
        EXPECT_EQ(controller->height, s.crouching ? 1.0f : 2.0f) << s.what;
        EXPECT_TRUE(Near(body->localScale, s.crouching ? Vector3(0, 0.5f, 0) : Vector3(1))) << s.what;
        EXPECT_EQ(fpc->m_WalkSpeed, s.crouching ? 2.0f : 5.0f) << s.what;
        EXPECT_EQ(fpc->m_RunSpeed, s.crouching ? 2.0f : 10.0f) << s.what;
        EXPECT_EQ(fpc->nc->active, s.inVolume) << s.what;
        Frames(20);  // settle: a crouch lowers the capsule onto the floor, standing pushes it back up
    }
}

TEST_F(PlayerRig, ACrouchedPlayerWalksSlowerAndSeesFromLower) {
    Frames(10);
    Walk(1);
    const float z0 = player->transform->position().z;
    Frames(10);
    const float standing = player->transform->position().z - z0;
    engine.feed.Key(KeyCode::LeftControl, true);
    Frames(30);
    const float z1 = player->transform->position().z;
    Frames(10);
    EXPECT_NEAR(standing, 10 * 0.02f * 5, 1e-3f);
    EXPECT_NEAR(player->transform->position().z - z1, 10 * 0.02f * 2, 1e-3f);
    // Standing on the floor with the shorter capsule, the view is well below the standing one.
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_LT(camera->transform->position().y, 1.0f);
    engine.feed.Key(KeyCode::LeftControl, false);
    Frames(10);
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_NEAR(camera->transform->position().y, 1.6f, 1e-3f);
    EXPECT_NEAR(player->transform->position().y, 0, 1e-3f);
}

}  // namespace player_test
