#pragma once
// The death scene: its picture plays for `timeToWait`, then the choice panel offers to continue
// the level (with or without the seals found there) or to quit to the menu, through the load step.
#include "engine/runtime/Sequence.h"
#include "game/flow/LoadingScreen.h"
#include "game/state/GameManager.h"

namespace game {

class Death : public Behaviour, public LoadingScreen {
public:
    Ref<GameManager> gm;
    GameObjectRef deathChoices;
    int sceneId = 0;
    int menuId = 0;
    float timeToWait = 0;

    void ContinueGame();
    void ContinuePlane();
    void QuitGame();
    Sequence DeathOfYou();

protected:
    void Start() override;
};

}  // namespace game
