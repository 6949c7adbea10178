/*
 * Checks the fight's rules directly on the arena: shooting, aiming, the boss's phases and attacks,
 * staggers, and both endings. Most tests write a health value or hold a button, run frames, and
 * read the gun's fields and the numbers it leaves in the animators. In the "attack" number 9 is
 * the stagger, 10 the phase change and 11 the defeat, with random attacks below those. Timed steps
 * are checked on both sides of their moment, such as 37.9 and then 38.1 seconds.
 */
#include "BossArena.h"

#include <set>

namespace boss_test {
namespace {

TEST_F(BossArena, AShotTakesHealthOnlyFromTheEnemyButAlwaysLeavesAHole) {
    struct Case {
        const char* name;
        float yaw;     // the player's turn before firing
        float health;  // after one shot
    };
    const Case cases[] = {{"at the boss", 0, 99}, {"past him to the wall", 20, 99}, {"the wall again", 20, 99}};
    int holes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The look would write its own rotation over the one set by hand on the next line.
        look->enabled = false;
        player->transform->localRotation = math::AngleAxis(c.yaw, math::Up);
        Fire(1);
        ++holes;
        EXPECT_EQ(gun->health, c.health);
        EXPECT_EQ(BulletHoles(), holes);
        // Both boxes are 1 deep, so the near faces are at 9.5 and 19.5. At 20 degrees the ray is
        // about 3.5 to the side when it reaches the boss, who is only 1 wide to each side, and
        // about 7 when it meets the wall.
        EXPECT_NEAR(gun->rayHit.point.z, c.yaw == 0 ? 9.5f : 19.5f, 1e-3f);
        // Ten frames outlast the 0.1 s between shots; without them the next press could come too
        // early to fire.
        Frames(10);  // ready again
    }
}

TEST_F(BossArena, HeldFireShootsOncePerIntervalAndSetsTheGunsFlags) {
    Fire(30);  // half a second at one shot each 0.1 s
    EXPECT_EQ(gun->health, 95);
    EXPECT_FALSE(muzzleFlash->activeSelf());
    EXPECT_FALSE(gunAnimator->GetBool("shoot"));
    // Fire ended with a released frame, which lowered both flags, so here the button is held to
    // see them up.
    Mouse(0, true);
    Frames(1);
    EXPECT_TRUE(muzzleFlash->activeSelf());
    EXPECT_TRUE(gunAnimator->GetBool("shoot"));
}

TEST_F(BossArena, APhotoSensitivePlayerNeverSeesTheMuzzleFlash) {
    GameManager* state = State();
    state->isPhotoSensitive = true;
    gun->gm = state;
    Mouse(0, true);
    // Twenty frames span several shots, and each frame is checked because a flash might last only
    // one.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_FALSE(muzzleFlash->activeSelf());
    }
    EXPECT_TRUE(gunAnimator->GetBool("shoot"));
    EXPECT_LT(gun->health, 100);
}

TEST_F(BossArena, HealthDecidesThePhaseAndTheAttacksDrawn) {
    struct Case {
        float health;
        float phase;
        int randomRange;
    };
    // The limits are inclusive: 50 and 25 already belong to the next stage, while 50.5 and 25.5 do
    // not. The range excludes its upper end, so 4 draws attacks 1 to 3 and 7 draws 1 to 6.
    const Case cases[] = {{100, 3.5f, 4}, {50.5f, 3.5f, 4}, {50, 4, 5}, {25.5f, 4, 5}, {25, 4, 7}, {0.5f, 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        gun->health = c.health;
        Frames(1);
        EXPECT_EQ(gun->phase, c.phase);
        EXPECT_EQ(gun->randomRange, c.randomRange);
        // Every kind the phase allows comes up, and nothing beyond it.
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            // Attack writes its number at once, so the 10 left by the phase change is replaced
            // before it can be read.
            Attack();
            drawn.insert(manny->GetInteger("attack"));
        }
        // The set is sorted, so its two ends give the lowest and highest draw, and the matching
        // size proves there is no gap between them.
        EXPECT_EQ(*drawn.begin(), 1);
        EXPECT_EQ(*drawn.rbegin(), c.randomRange - 1);
        EXPECT_EQ(static_cast<int>(drawn.size()), c.randomRange - 1);
    }
}

TEST_F(BossArena, EnoughDamageEarlyInAnAttackStaggersTheBoss) {
    gun->health = 80;
    Attack();
    Frames(8);  // past the 0.1 s in which the interrupt point is taken
    EXPECT_FALSE(gun->canSetDmg);
    // The interrupt point lies 3.5 below the 80 the boss had when the attack began. At 77 he goes
    // on attacking; at exactly 76.5 he staggers.
    EXPECT_EQ(gun->savedDmg, 76.5f);
    gun->health = 77;
    Frames(1);
    EXPECT_TRUE(gun->attacking);
    gun->health = 76.5f;
    Frames(1);
    EXPECT_EQ(manny->GetInteger("attack"), 9);
    EXPECT_FALSE(gun->attacking);
    // The stagger restarts the attacks at 9.5 s, so 9.4 is just before and the extra 0.2 just
    // after.
    Seconds(9.4);
    EXPECT_EQ(manny->GetInteger("attack"), 9);
    Seconds(0.2);
    EXPECT_TRUE(gun->attacking);
    EXPECT_GE(manny->GetInteger("attack"), 1);
}

TEST_F(BossArena, CrossingHalfHealthDuringAStaggerStartsThePhaseChangeInstead) {
    gun->health = 60;
    Attack();
    Frames(8);
    gun->health = 52;  // the stagger begins
    Frames(1);
    ASSERT_EQ(manny->GetInteger("attack"), 9);
    gun->health = 50;
    Frames(1);
    EXPECT_TRUE(gun->aboveFifty);
    EXPECT_EQ(manny->GetInteger("attack"), 10);
    EXPECT_FALSE(gun->attacking);
    // The interrupt point is cleared as well, so damage during the phase change cannot set off
    // another stagger.
    EXPECT_EQ(gun->savedDmg, 0);
    // The stagger's own restart at 9.5 s never comes; the phase change restarts at 7 s.
    Seconds(6.9);
    EXPECT_FALSE(gun->attacking);
    Seconds(0.2);
    EXPECT_TRUE(gun->attacking);
    // Lowered by hand so that a second restart would show. The waits add up to 10.1 s, past the
    // 9.5 s at which the stagger would have restarted.
    gun->attacking = false;
    Seconds(3);
    EXPECT_FALSE(gun->attacking);
}

TEST_F(BossArena, TheOpeningWaitsThirtyEightSecondsBeforeTheFirstAttack) {
    Seconds(37.9);
    EXPECT_FALSE(gun->attacking);
    Seconds(0.2);
    EXPECT_TRUE(gun->attacking);
}

TEST_F(BossArena, AnEmptyBarStaysEmptyAndTheVictoryLoadsThreeSecondsLater) {
    gun->health = 0.5f;
    // One damage from 0.5 would give -0.5; the health is held at 0, and the bar, its fill and the
    // red end of the gradient follow.
    Fire(1);
    EXPECT_EQ(gun->health, 0);
    EXPECT_EQ(bar->value, 0);
    EXPECT_EQ(fill->fillAmount, 0);
    EXPECT_TRUE(fill->color == (Color{1, 0, 0, 1}));
    EXPECT_EQ(manny->GetInteger("attack"), 11);
    EXPECT_TRUE(levelFader->GetBool("toAnim"));
    EXPECT_TRUE(levelFader->gameObject->activeSelf());
    // The wait is three seconds: scene 1 is still active at 2.9 and has been replaced by 3.1.
    Seconds(2.9);
    EXPECT_EQ(ActiveIndex(), 1);
    Seconds(0.2);
    EXPECT_EQ(ActiveIndex(), GunSystem::victoryScene);
}

TEST_F(BossArena, ThePlayersHitsSpreadTheFireAndTheThirdLosesAtOnce) {
    // playerHealth counts hits taken, so it rises towards defeat: one hit lights the first effect,
    // two light all of them.
    gun->playerHealth = 1;
    Frames(1);
    EXPECT_TRUE(fires[0]->activeSelf());
    EXPECT_FALSE(fires[1]->activeSelf());
    gun->playerHealth = 2;
    Frames(1);
    for (GameObject* effect : fires) EXPECT_TRUE(effect->activeSelf());
    gun->playerHealth = 3;
    // Defeat has no three-second fade like the victory; two frames are enough to change the scene.
    Frames(2);
    EXPECT_EQ(ActiveIndex(), GunSystem::defeatScene);
}

TEST_F(BossArena, AimingFollowsTheSecondaryButtonAndAReleaseWhilePausedIsLost) {
    Mouse(1, true);
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_FALSE(crosshair->enabled);
    EXPECT_TRUE(gunAnimator->GetBool("ironSights"));
    // Only the flag is set, without opening the menu, so time keeps running and the gun's input is
    // all that is held back.
    pause->GameIsPaused = true;
    Mouse(1, false);
    Frames(2);
    pause->GameIsPaused = false;
    Frames(2);
    // Aiming reacts to the moment of release, which passed unseen during the pause. The sights
    // stay up until a new press and release.
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_FALSE(crosshair->enabled);
    EXPECT_TRUE(gunAnimator->GetBool("ironSights"));
    Mouse(1, true);
    Frames(1);
    Mouse(1, false);
    Frames(1);
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_TRUE(crosshair->enabled);
    EXPECT_FALSE(gunAnimator->GetBool("ironSights"));
}

TEST_F(BossArena, NoInputActsWhilePaused) {
    pause->GameIsPaused = true;
    // Twenty frames would allow several shots if the pause did not block them.
    Fire(20);
    EXPECT_EQ(gun->health, 100);
    EXPECT_EQ(BulletHoles(), 0);
}

}  // namespace
}  // namespace boss_test
