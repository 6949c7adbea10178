#pragma once
// A picture to look at and nothing more: used, it stops the player and game time behind the
// picture; its continue control gives everything back and stands a crouching player up.
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"

namespace game {

class ExtraPics : public Interactable {
public:
    GameObjectRef drawingObj;  // the picture; its control calls ContinueGame
    GameObjectRef playerText;
    GameObjectRef crosshair;
    GameObjectRef player;
    Ref<PauseGame> pg;
    Ref<Crouch> cr;

    void ContinueGame();

protected:
    void Start() override;
    void Update() override;
    void Interact() override;
};

}  // namespace game
