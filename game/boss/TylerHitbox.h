#pragma once
// A character's hitbox in a chase: the chaser (tagged "Enemy") reaching it ends the level, with
// pausing forbidden, a 3 s fade and the load step.
#include "engine/present/Animator.h"
#include "game/flow/LoadingScreen.h"
#include "game/menus/PauseGame.h"

namespace game {

class TylerHitbox : public Behaviour, public LoadingScreen {
public:
    Ref<PauseGame> pg;
    int sceneId = 0;
    AnimatorRef myAnimationController;

    Sequence ChangeLevel();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
