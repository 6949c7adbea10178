#pragma once
// A level's exit: the player walking into its volume fades the level out for 3 s and loads
// `sceneId` behind the loading screen.
#include "engine/present/Animator.h"
#include "game/flow/LoadingScreen.h"

namespace game {

class LevelEnd : public Behaviour, public LoadingScreen {
public:
    int sceneId = 0;
    AnimatorRef myAnimationController;

    Sequence ChangeLevel();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
