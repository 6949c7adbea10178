#include "PlayerRig.h"
#include "engine/present/Cursor.h"

namespace player_test {

namespace {

class Looking : public PlayerRig {
protected:
    Looking() { Frames(2); }
    void Look(float x, float y) {
        engine.feed.TouchAxis("Mouse X", x);
        engine.feed.TouchAxis("Mouse Y", y);
    }
    float Yaw() const { return player->transform->eulerAngles().y; }
    // Degrees above the horizon the camera looks.
    float Pitch() const {
        const Vector3 f = camera->transform->forward();
        return glm::degrees(std::atan2(f.y, std::hypot(f.x, f.z)));
    }
};

}  // namespace

TEST_F(Looking, ThePauseFreezesTheLookAndResumeGivesTheSensitivityBack) {
    Look(10, 0);  // 10 x 2 x 0.05 = 1 degree a frame
    Frames(3);
    EXPECT_NEAR(Yaw(), 3, 1e-3f);
    EXPECT_EQ(fpc->m_MouseLook.XSensitivity, 2);

    pause->GameIsPaused = true;
    Frames(1);  // the look of this frame still turned; the controller then sets the sensitivity
    const float frozenAt = Yaw();
    Frames(5);
    EXPECT_EQ(Yaw(), frozenAt);
    EXPECT_EQ(fpc->m_MouseLook.XSensitivity, 0);
    EXPECT_EQ(fpc->m_MouseLook.YSensitivity, 0);
    Look(10, 40);
    Frames(3);
    EXPECT_EQ(Yaw(), frozenAt);
    EXPECT_NEAR(Pitch(), 0, 1e-4f);

    fpc->Resume();
    EXPECT_EQ(fpc->m_MouseLook.XSensitivity, 2);
    EXPECT_EQ(fpc->m_MouseLook.YSensitivity, 2);
    pause->GameIsPaused = false;
    Look(10, 0);
    Frames(2);
    EXPECT_NEAR(Yaw(), frozenAt + 2, 1e-3f);
}

TEST_F(Looking, MouseXTurnsTheBodyAndMouseYTiltsOnlyTheCamera) {
    Look(0, 100);  // 10 degrees up a frame
    Frames(3);
    EXPECT_NEAR(Pitch(), 30, 1e-3f);
    EXPECT_TRUE(Near(player->transform->up(), math::Up));
    Look(-50, 0);
    Frames(2);
    EXPECT_NEAR(player->transform->eulerAngles().y, 350, 1e-3f);
    EXPECT_NEAR(Pitch(), 30, 1e-3f);
}

namespace {
// Each case goes on from where the one before left the view.
struct PitchCase {
    float mouseY;  // per frame; 10 is one degree up
    int frames;
    float pitch;   // where the view ends
};
}  // namespace

TEST_F(Looking, PitchNeverPassesStraightUpOrDown) {
    const PitchCase cases[] = {
        {100, 20, 90},   {-100, 40, -90},  {1200, 1, 30}, {1200, 1, 90},
        {-1200, 1, -30}, {-1200, 1, -90}, {450, 1, -45}, {600, 3, 90},
    };
    for (const PitchCase& c : cases) {
        for (int i = 0; i < c.frames; ++i) {
            Look(0, c.mouseY);
            Frames(1);
            ASSERT_LE(std::fabs(Pitch()), 90.001f) << c.mouseY;
            // Past the vertical the view would flip over: its up would point down.
            ASSERT_GE(camera->transform->up().y, -1e-4f) << c.mouseY << " frame " << i;
        }
        EXPECT_NEAR(Pitch(), c.pitch, 0.01f) << c.mouseY;
    }
}

TEST_F(Looking, TheCursorIsFreedByEscapeAndLockedAgainByAClick) {
    struct Step {
        const char* input;
        bool lockCursor;
        CursorLockMode lock;
        bool visible;
    } steps[] = {
        {"", true, CursorLockMode::Locked, false},
        {"escape", true, CursorLockMode::None, true},
        {"", true, CursorLockMode::None, true},
        {"click", true, CursorLockMode::Locked, false},
        {"escape", false, CursorLockMode::None, true},  // SetCursorLock(false) frees it at once
        {"click", false, CursorLockMode::None, true},   // and the look leaves it alone after
    };
    for (const Step& s : steps) {
        if (!s.lockCursor && fpc->m_MouseLook.lockCursor) fpc->m_MouseLook.SetCursorLock(false);
        const std::string input = s.input;
        if (input == "escape") engine.feed.Key(KeyCode::Escape, true);
        if (input == "click") engine.feed.MouseButton(0, true);
        Frames(1);
        engine.feed.Key(KeyCode::Escape, false);
        engine.feed.MouseButton(0, false);
        Frames(1);  // released: the lock changes here
        EXPECT_EQ(Cursor::lockState, s.lock) << s.input;
        EXPECT_EQ(Cursor::visible, s.visible) << s.input;
    }
}

}  // namespace player_test

namespace player_test {

// Pointer motion (the mouse, or a touch drag that a front-end turns into it) turns the walking
// look 0.2 degrees a pixel at the default look speed, and the look speed scales it.
TEST_F(Looking, APixelOfPointerMotionTurnsAFifthOfADegreeTimesTheLookSpeed) {
    const struct {
        float lookSpeed, dx, dy;
        float yaw, pitch;  // turned by the one frame of motion
    } cases[] = {{1, 100, 0, 20, 0}, {1, 0, 50, 0, 10}, {0.5f, -100, 0, -10, 0}, {3, 10, -10, 6, -6}};
    for (const auto& c : cases) {
        Input::SetLookSpeed(c.lookSpeed);
        const float yaw = Yaw(), pitch = Pitch();
        engine.feed.PointerMove(c.dx, c.dy);
        Frames(1);
        EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.0f), c.yaw, 1e-3f) << c.lookSpeed << " " << c.dx;
        EXPECT_NEAR(Pitch() - pitch, c.pitch, 1e-3f) << c.lookSpeed << " " << c.dy;
        Frames(1);  // motion lasts its frame
        EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.0f), c.yaw, 1e-3f);
    }
}

}  // namespace player_test
