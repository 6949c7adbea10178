/*
 * Calls the methods that the boss's animation events use and checks what they change on the gun,
 * the boss animator, the damage overlay, the fog and the lights. The component keeps little of its
 * own: it acts through references that SetUp fills before the first frame runs. Attacks it starts
 * write to the same gun flags and "attack" number as the fight itself.
 */
#include "BossArena.h"
#include "engine/present/AudioLog.h"
#include "engine/present/Light.h"
#include "engine/present/RenderSettings.h"
#include "game/boss/BossAnimEvent.h"

namespace boss_test {
namespace {

class BossEvents : public BossArena {
protected:
    BossAnimEvent* events = nullptr;
    Animator* overlay = nullptr;
    Light* sun = nullptr;
    Light* back = nullptr;
    GameObject* tunnels = nullptr;

    void SetUp() override {
        BossArena::SetUp();
        events = boss->AddComponent<BossAnimEvent>();
        events->gs = gun;
        events->bossAnimator = manny;
        overlay = Object("DamageOverlay")->AddComponent<Animator>();
        events->dmgAnimator = overlay;
        sun = Object("Sun")->AddComponent<Light>();
        back = Object("BackLight")->AddComponent<Light>();
        events->direction1Light = sun;
        events->direction2Light = back;
        events->chosenFogColor = {0.4f, 0.1f, 0.1f, 1};
        events->directionLight1Color = {0.8f, 0.3f, 0.3f, 1};
        events->directionLight2Color = {0.6f, 0.1f, 0.1f, 1};
        tunnels = Object("Tunnels", false);
        events->tunnels = tunnels;
        auto* roar = Object("FogSound")->AddComponent<AudioSource>();
        roar->clip = {"boss_fog", 2};
        // Nothing may play on load, so that the only entry the fog test adds to the log comes from
        // BossFog.
        roar->playOnAwake = false;
        events->m_ContAudio = roar;
        Frames(1);
    }
};

TEST_F(BossEvents, AHitCountsForTheFightAndRaisesTheOverlayFromItsOwnValue) {
    // The overlay starts at 5 while the player's hits start at 0, so 6 and 1 after one call show
    // that the overlay raises its own number and does not copy playerHealth.
    overlay->SetInteger("dmg", 5);
    events->AddPlayerDamage();
    EXPECT_EQ(gun->playerHealth, 1);
    EXPECT_EQ(overlay->GetInteger("dmg"), 6);
    events->AddPlayerDamage();
    EXPECT_EQ(gun->playerHealth, 2);
    EXPECT_EQ(overlay->GetInteger("dmg"), 7);
}

TEST_F(BossEvents, TheFogEventsClearTheFogAndRecolourTheLights) {
    RenderSettings::fogDensity = 0.05f;
    // Earlier log entries are left in place, so the checks count from this size: ReduceFog adds
    // nothing and BossFog adds one.
    const size_t mark = AudioLog::History().size();
    events->ReduceFog();
    EXPECT_EQ(RenderSettings::fogDensity, 0.005f);
    EXPECT_TRUE(RenderSettings::fogColor == events->chosenFogColor);
    EXPECT_TRUE(sun->color == events->directionLight1Color);
    EXPECT_TRUE(back->color == events->directionLight2Color);
    EXPECT_EQ(AudioLog::History().size(), mark);
    events->BossFog();
    ASSERT_EQ(AudioLog::History().size(), mark + 1);
    EXPECT_EQ(AudioLog::History().back().ToString(), "play FogSound boss_fog");
}

TEST_F(BossEvents, TheAttackEventsEndAndStartAttacks) {
    // The sequence runs up to its first wait inside the call, so the flag and the attack number
    // are set without a frame in between.
    events->StartRandomAttack();
    EXPECT_TRUE(gun->attacking);
    EXPECT_GE(manny->GetInteger("attack"), 1);
    // This lowers the attacking flag; returning the animator's number to 0 is the work of
    // SetAttackToZero.
    events->SetAttack();
    EXPECT_FALSE(gun->attacking);
    events->SetAttackToZero();
    EXPECT_EQ(manny->GetInteger("attack"), 0);
    events->SetTunnels();
    EXPECT_TRUE(tunnels->activeSelf());
}

// The attack started by the event runs on the event's component: the fight's phase change,
// which stops only the fight's own sequences, leaves its damage window to close by itself.
TEST_F(BossEvents, AnAttackStartedByTheEventOutlivesThePhaseChangesStop) {
    // 51 is just above the half that starts the phase change, so this frame leaves the fight in
    // its first phase.
    gun->health = 51;
    Frames(1);
    events->StartRandomAttack();
    EXPECT_TRUE(gun->canSetDmg);
    // Exactly 50 counts as half: the next frame replaces the random attack with 10, the phase
    // change.
    gun->health = 50;
    Frames(1);
    EXPECT_EQ(manny->GetInteger("attack"), 10);
    EXPECT_FALSE(gun->canSetDmg);
}

}  // namespace
}  // namespace boss_test
