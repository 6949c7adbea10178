/*
 * Drives the wound logic through real engine frames. A blade moved in and out of a trigger sphere
 * starts and stops the attack and sets the heal countdown, while direct calls to
 * DealDamageToPlayer raise the hit count that AttackChar answers with overlays, healing or a scene
 * load. Both components share one pause controller and one AttackChar, so a hit made through one
 * is read back from the other. Overlay and flag changes need a further frame after the hit, which
 * is why the tests step before they look.
 */
#include "Threats.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AttackChar.h"
#include "game/characters/DealDamage.h"

namespace characters_test {

// The player's attack volume with its overlays, sound and particles; a blade tagged Enemy that
// can walk into it; the chaser's hit wired to them.
class Wounds : public Threats {
protected:
    AttackChar* ac = nullptr;
    DealDamage* hit = nullptr;
    PauseGame* pause = nullptr;
    Animator* enemyAnimator = nullptr;
    Animator* overlay = nullptr;
    GameObject* blade = nullptr;
    AICharacterControl* sight = nullptr;

    // BuildChase is not called here, so the base fixture's player and chaser pointers stay null in
    // these tests.
    void SetUp() override {
        pause = GameObject::Create("PauseCanvas")->AddComponent<PauseGame>();
        GameObject* range = GameObject::Create("AttackRange");
        auto* sphere = range->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 1.5f;
        ac = range->AddComponent<AttackChar>();
        ac->pg = pause;
        ac->sceneId = 7;
        ac->enemyAnimationController = enemyAnimator = GameObject::Create("Chaser")->AddComponent<Animator>();
        ac->deathAnimController = overlay = GameObject::Create("Overlay")->AddComponent<Animator>();
        ac->death1 = GameObject::Create("Wound1");
        ac->death2 = GameObject::Create("Wound2");
        ac->system = GameObject::Create("HitParticles")->AddComponent<ParticleEffect>();
        ac->stabSound = GameObject::Create("StabSound")->AddComponent<AudioSource>();
        ac->stabSound->clip = {"stab", 0.7f};
        ac->stabSound->playOnAwake = false;

        blade = GameObject::Create("Blade");
        blade->tag = "Enemy";
        // The trigger's 1.5 and the blade's 0.3 make contact possible within 1.8 of the origin: 10
        // is well outside, and the 0.5 used by BladeIn well inside.
        blade->transform->localPosition = {0, 0, 10};
        blade->AddComponent<SphereCollider>()->radius = 0.3f;
        blade->AddComponent<Body>()->isKinematic = true;

        GameObject* eyes = GameObject::Create("Eyes");
        eyes->SetActive(false);  // only the sight flag the hit sets
        sight = eyes->AddComponent<AICharacterControl>();
        hit = enemyAnimator->gameObject->AddComponent<DealDamage>();
        hit->pg = pause;
        hit->ac = ac;
        hit->ai = sight;
        // The wound objects are created active, yet the first test expects them inactive, so this
        // startup frame has to run before a test body.
        Frames(1);
    }
    void BladeIn() {
        blade->transform->localPosition = {0, 0, 0.5f};
        Frames(2);
    }
    void BladeOut() {
        blade->transform->localPosition = {0, 0, 10};
        Frames(2);
    }
    void Hit() { hit->DealDamageToPlayer(); }
};

TEST_F(Wounds, EveryContactStartsTheAttackAndAddsTenSecondsBeforeHealing) {
    EXPECT_FALSE(ac->death1->activeSelf());
    EXPECT_FALSE(ac->death2->activeSelf());
    BladeIn();
    EXPECT_TRUE(enemyAnimator->GetBool("Attack"));
    EXPECT_NEAR(ac->healCounter, 10, 0.05f);
    BladeOut();
    EXPECT_FALSE(enemyAnimator->GetBool("Attack"));
    BladeIn();
    // What is left of the first ten seconds plus ten more; the tolerance covers the countdown
    // during the frames stepped so far.
    EXPECT_NEAR(ac->healCounter, 20, 0.15f);
}

TEST_F(Wounds, TwoHitsShowBothOverlaysAndTenQuietSecondsHealThemTogether) {
    BladeIn();
    Hit();
    EXPECT_TRUE(sight->canSeePlayer) << "a hit counts as seeing the player";
    EXPECT_FALSE(pause->CanPause);
    EXPECT_TRUE(ac->stabSound->isPlaying());
    EXPECT_TRUE(ac->system->isPlaying());
    Frames(1);
    EXPECT_TRUE(overlay->GetBool("hit1"));
    EXPECT_TRUE(ac->hit1);
    Seconds(0.52);
    EXPECT_TRUE(pause->CanPause);

    // The blade stays inside, so no new contact tops up the countdown while the second hit lands.
    Seconds(2);
    Hit();
    Frames(1);
    EXPECT_EQ(ac->hitCounter, 2);
    EXPECT_TRUE(overlay->GetBool("hit2"));
    EXPECT_TRUE(ac->hit2);
    EXPECT_TRUE(ac->death2->activeSelf());
    EXPECT_FALSE(ac->death1->activeSelf());

    while (ac->healCounter > 0.05f) Frames(1);
    EXPECT_TRUE(ac->hit1) << "still wounded just before the heal";
    // The loop stops with at most 0.05 s left, and these frames carry the countdown past zero.
    Frames(3);
    EXPECT_EQ(ac->hitCounter, 0);
    EXPECT_FALSE(ac->hit1);
    EXPECT_FALSE(ac->hit2);
    EXPECT_EQ(ac->healCounter, 0);
    EXPECT_TRUE(overlay->GetBool("fading"));
    EXPECT_FALSE(overlay->GetBool("hit1"));
    EXPECT_FALSE(overlay->GetBool("hit2"));
}

TEST_F(Wounds, TheThirdHitForbidsPausingAndLoadsTheDeathSceneAtOnce) {
    BladeIn();
    for (int i = 0; i < 2; ++i) {
        Hit();
        // A second apart, each hit gets its own frames in the counter and outlasts the half-second
        // pause lock, so the lock checked below comes from the third hit.
        Seconds(1);
    }
    Hit();
    Frames(1);
    EXPECT_FALSE(pause->CanPause);
    EXPECT_EQ(ActiveIndex(), 0);
    Frames(1);
    EXPECT_EQ(ActiveIndex(), 7);
}

// Two hits inside one frame never give the counter a frame at 1: no overlay, no healing.
TEST_F(Wounds, TwoHitsInOneFrameShowNothingAndNeverHeal) {
    BladeIn();
    Hit();
    Hit();
    Seconds(1);
    EXPECT_EQ(ac->hitCounter, 2);
    EXPECT_FALSE(overlay->GetBool("hit1"));
    EXPECT_FALSE(overlay->GetBool("hit2"));
    EXPECT_FALSE(ac->death2->activeSelf());
    // With the second before it this makes 13 s, more than the ten the contact granted, so the
    // countdown is spent while the counter stays at 2.
    Seconds(12);
    EXPECT_EQ(ac->hitCounter, 2);
    EXPECT_LE(ac->healCounter, 0);
    Hit();
    Frames(2);
    EXPECT_EQ(ActiveIndex(), 7);
}

}  // namespace characters_test
