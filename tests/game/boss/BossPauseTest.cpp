/*
 * Checks the pause menu of the fight together with what it freezes: time, sound, the look, the
 * weapon sway and the end fade. Input is fed to the engine, frames run, and the results are read
 * from the menu pages, the player's rotation and the active scene. The order within a frame
 * matters, because the look runs before the menu and so notices a pause or a resume one frame
 * later.
 */
#include "BossArena.h"
#include "engine/present/AudioListener.h"
#include "engine/runtime/Time.h"
#include "game/boss/Sway.h"

namespace boss_test {
namespace {

class BossLook : public BossArena {
protected:
    // A fed axis keeps its value until it is set again, so one call turns the view on every
    // following frame.
    void Look(float x, float y) {
        engine.feed.VirtualAxis("Mouse X", x);
        engine.feed.VirtualAxis("Mouse Y", y);
    }
    float Yaw() const { return player->transform->eulerAngles().y; }
};

TEST_F(BossLook, EscapeFromAnyPageClosesTheWholeMenu) {
    Tap(KeyCode::Escape);
    ASSERT_TRUE(pause->GameIsPaused);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_TRUE(look->isPaused);
    EXPECT_FALSE(pause->objectiveText->activeSelf());
    // Opening a subpage first makes sure the next Escape is pressed while the main pause page is
    // hidden.
    pause->ControlsMenu();
    EXPECT_TRUE(pause->controlsUI->activeSelf());
    EXPECT_FALSE(pause->pauseMenuUI->activeSelf());

    Tap(KeyCode::Escape);
    EXPECT_FALSE(pause->GameIsPaused);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
    for (const GameObjectRef* page : {&pause->pauseMenuUI, &pause->optionsMenuUI, &pause->controlsUI,
                                      &pause->mainMenuUI, &pause->quitMenuUI})
        EXPECT_FALSE((*page)->activeSelf());
    EXPECT_TRUE(pause->objectiveText->activeSelf());
    EXPECT_TRUE(crosshair->gameObject->activeSelf());
    EXPECT_FALSE(look->isPaused);
    EXPECT_EQ(look->m_MouseLook.XSensitivity, 2);
}

TEST_F(BossLook, TheResumeButtonGivesTheLookBackToo) {
    Tap(KeyCode::Escape);
    // The look runs before the menu, so it takes this further frame to see the pause and drop its
    // sensitivity to 0.
    Frames(1);
    EXPECT_EQ(look->m_MouseLook.XSensitivity, 0);
    // No Escape is pressed here, so the controller's own toggle does not run: Resume alone must
    // clear the flag and restore both sensitivities, and without waiting for a frame.
    pause->Resume();
    EXPECT_FALSE(look->isPaused);
    EXPECT_EQ(look->m_MouseLook.XSensitivity, 2);
    EXPECT_EQ(look->m_MouseLook.YSensitivity, 2);
}

TEST_F(BossLook, EscapeDuringTheEndFadeStillPausesAndHoldsTheFade) {
    gun->health = 0;
    Frames(1);
    Tap(KeyCode::Escape);
    ASSERT_TRUE(pause->GameIsPaused);
    // Five seconds is longer than the three-second end fade, so staying in scene 1 shows that the
    // fade waits on scaled time.
    Seconds(5);
    EXPECT_EQ(ActiveIndex(), 1);
    Tap(KeyCode::Escape);
    Seconds(3.1);
    EXPECT_EQ(ActiveIndex(), GunSystem::victoryScene);
}

TEST_F(BossLook, TheLookTurnsADegreePerUnitAndStopsWhilePaused) {
    Look(5, 0);  // 5 x 2 degrees a frame
    Frames(3);
    EXPECT_NEAR(Yaw(), 30, 1e-3f);
    Look(0, 10);
    Frames(1);
    EXPECT_NEAR(camera->transform->eulerAngles().x, 340, 1e-3f);  // 20 degrees up
    Look(5, 0);
    Tap(KeyCode::Escape);
    // Read after the tap, since the look may still turn in the frame of the press. The axis stays
    // at 5 during the pause, so one unfrozen frame would show as 10 degrees.
    const float frozenAt = Yaw();
    Frames(5);
    EXPECT_EQ(Yaw(), frozenAt);
    Tap(KeyCode::Escape);  // the look comes before the menu in the frame, so this one is still frozen
    EXPECT_EQ(Yaw(), frozenAt);
    Frames(1);
    EXPECT_NEAR(Yaw(), frozenAt + 10, 1e-3f);
}

TEST_F(BossLook, TheGunSwaysAgainstTheLookAndSettlesBackWithoutInput) {
    GameObject* held = Object("HeldGun");
    held->transform->localRotation = math::Euler(0, 10, 0);
    auto* sway = held->AddComponent<Sway>();
    sway->bp = pause;
    sway->intensity = 2;
    sway->smooth = 6;
    // The sway needs a frame with the gun at its 10 degree rest, the angle it later settles back
    // to.
    Frames(1);
    engine.feed.PointerMove(100, 0);  // "Mouse X" 10 for one frame: the target turns 20 degrees left
    Frames(1);
    const float swung = held->transform->localEulerAngles().y;
    // The target is 10 - 20 = -10 degrees, but smoothing covers only part of that in one frame, so
    // the angle stays above 5.
    EXPECT_LT(swung, 10);
    EXPECT_GT(swung, 5);
    Tap(KeyCode::Escape);
    Frames(30);
    // Exact equality with the angle read before the tap: the sway is already held in the frame of
    // the press.
    EXPECT_EQ(held->transform->localEulerAngles().y, swung);
    Tap(KeyCode::Escape);
    Seconds(3);
    EXPECT_NEAR(held->transform->localEulerAngles().y, 10, 1e-3f);
}

TEST_F(BossLook, LeavingForTheMenuUnfreezesTheGame) {
    Tap(KeyCode::Escape);
    pause->MainMenu();
    EXPECT_TRUE(pause->mainMenuUI->activeSelf());
    pause->LoadMenu();
    // Time and sound are released inside the call, before the next frame brings in the scene,
    // whose index is the sceneId of 2 given by the arena.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(AudioListener::pause);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 2);
}

}  // namespace
}  // namespace boss_test
