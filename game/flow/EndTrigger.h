#pragma once
// The last level's exit into the endings: the good ending if the player has set off the
// explosive device by the moment of entry, else the bad one. Pausing is forbidden for the fade.
#include "engine/present/Animator.h"
#include "game/flow/LoadingScreen.h"
#include "game/state/GameManager.h"

namespace game {

class EndTrigger : public Behaviour, public LoadingScreen {
public:
    // The level's PauseGame, whose "CanPause" flag is set through the registry.
    Ref<Behaviour> pg;
    Ref<GameManager> gm;
    AnimatorRef fadeAnim;
    float secondsToFadeOut = 0;
    int sceneId = 0;

    Sequence LoadLevelEnd();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
