/*
 * Checks that touching Tyler's trigger box ends the level for a visitor tagged Enemy and not for
 * one tagged Player or Untagged. SetUp wires the hitbox to a pause controller, a fader and a
 * loading screen, then WalkIn brings in one tagged ball at a time. The two harmless tags go first,
 * while pausing and the fade are still untouched.
 */
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/boss/TylerHitbox.h"
#include "game/flow/FlowGame.h"

using namespace engine;
using namespace game;

namespace {

// Tyler's hitbox at the origin and small kinematic balls that walk into it.
class Hitbox : public FlowGame {
protected:
    Animator* fader = nullptr;
    Ref<GameObject> screen;
    PauseGame* pause = nullptr;
    TylerHitbox* hitbox = nullptr;

    void SetUp() override {
        fader = Fader();
        screen = Object("LoadingScreen");
        pause = Object("PauseCanvas")->AddComponent<PauseGame>();
        GameObject* tyler = Object("Tyler");
        tyler->AddComponent<BoxCollider>()->isTrigger = true;
        hitbox = tyler->AddComponent<TylerHitbox>();
        hitbox->pg = pause;
        hitbox->sceneId = 29;
        hitbox->myAnimationController = fader;
        hitbox->loadingScreen = screen;
        Frames(1);
    }
    void WalkIn(const std::string& tag) {
        GameObject* o = Object(tag);
        o->tag = tag;
        // Starts outside the box and steps two frames there, so the later move to the origin is an
        // entry.
        o->transform->localPosition = {0, 0, -5};
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Body>()->isKinematic = true;
        Frames(2);
        o->transform->localPosition = {0, 0, 0};
        Frames(2);
    }
};

TEST_F(Hitbox, OnlyTheChaserReachingTylerEndsTheLevel) {
    EXPECT_FALSE(screen->activeSelf());
    WalkIn("Player");
    WalkIn("Untagged");
    EXPECT_TRUE(pause->CanPause);
    EXPECT_FALSE(fader->GetBool("toAnim"));

    WalkIn("Enemy");
    EXPECT_FALSE(pause->CanPause);
    EXPECT_TRUE(fader->GetBool("toAnim"));
    // The load is due between 2.9 and 3.2 s after these checks.
    Seconds(2.9);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(ActiveIndex(), 1);
    Seconds(0.3);
    EXPECT_EQ(ActiveIndex(), 29);
}

}  // namespace
