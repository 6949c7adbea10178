#pragma once
// A level that ends by itself once the player has gathered enough: every frame the goal is
// tested against the game state, and the first time it holds the level fades out and loads
// `sceneId` behind the loading screen. `oneTime` keeps it to one level change.
#include "engine/present/Animator.h"
#include "game/flow/LoadingScreen.h"
#include "game/menus/PauseGame.h"
#include "game/state/GameManager.h"

namespace game {

class LevelGoal : public Behaviour, public LoadingScreen {
public:
    AnimatorRef myAnimationController;  // the level's fader
    Ref<PauseGame> pg;
    Ref<GameManager> gm;
    float secondsToFadeOut = 0;
    int sceneId = 0;
    bool oneTime = false;

protected:
    // `secondsBeforeFade`: how long the level goes on after the goal is met, before it fades.
    explicit LevelGoal(float secondsBeforeFade = 0) : secondsBeforeFade_(secondsBeforeFade) {}

    virtual bool GoalMet(const GameManager& state) const = 0;

    void Start() override;
    void Update() override;

    // The level change, at most once: reaching the goal and the rewarded skip both end here.
    void ChangeLevelOnce();

private:
    Sequence LoadLevel();

    float secondsBeforeFade_;
};

}  // namespace game
