#pragma once
// A level on a countdown: when `timer` first runs out the fader fades for 3 s, then the scene
// `sceneId` loads at once.
#include "engine/present/Animator.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class LevelTimer : public Behaviour {
public:
    float timer = 0;
    int sceneId = 0;
    AnimatorRef myAnimationController;

    Sequence ChangeLevel();

protected:
    void Update() override;

private:
    bool fading_ = false;
};

}  // namespace game
