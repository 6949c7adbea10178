#pragma once
// The tournament's results: continue to the lighthouse, or quit to the first scene with the run's
// progress cleared so the next game starts from the arrival.
#include "engine/present/Animator.h"
#include "game/flow/LoadingScreen.h"
#include "game/state/GameManager.h"

namespace game {

class ResultsScreen : public Behaviour, public LoadingScreen {
public:
    Ref<GameManager> gm;
    int sceneId = 0;
    AnimatorRef fadeAnim;

    void ContinueGame();
    void QuitToMenu();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool quitting = false;
    Sequence ChangeLevel();
};

}  // namespace game
