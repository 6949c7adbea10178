#pragma once
// The conch on the arrival beach: used, it takes the player out of walking with a choice panel.
// Staying gives everything back; going on clears the fishing counts and loads the fish ending.
// While the panel shows, game time stands still and the pause menu stays shut.
#include "engine/core/GameObject.h"
#include "game/flow/LoadingScreen.h"
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/state/GameManager.h"

namespace game {

class Conch : public Interactable, public LoadingScreen {
public:
    GameObjectRef conchChoice;  // its controls call CloseMenu and LoadConch
    GameObjectRef crosshair;
    GameObjectRef playerUI;
    GameObjectRef player;
    Ref<PauseGame> pg;
    Ref<GameManager> gm;
    Ref<Crouch> cr;
    int sceneId = 0;

    void CloseMenu();
    void LoadConch();

protected:
    void Start() override;
    void Update() override;
    void Interact() override;
};

}  // namespace game
