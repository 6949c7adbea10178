#pragma once
// The fishing box in a level: using it opens the fishing menu, which freezes the level until the
// player closes it again or loads the fishing scene.
#include "engine/present/Text.h"
#include "game/flow/LoadingScreen.h"
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/state/GameManager.h"

namespace game {

class Box : public Interactable, public LoadingScreen {
public:
    GameObjectRef fishingUI;
    TextRef fishingText;
    TextRef firstTimeFishingText;
    GameObjectRef playerUI, objectiveText, interactText, crosshair;
    GameObjectRef player;
    Ref<PauseGame> pg;
    Ref<Crouch> cr;
    Ref<GameManager> gm;
    int sceneId = 0;

    void WannaFish();
    void CloseMenu();
    void LoadFishing();

protected:
    void Start() override;
    void Update() override;
    void Interact() override;

private:
    // The level's HUD, the player's movement and the cursor go together while the menu is up.
    void HoldLevel(bool held);
};

}  // namespace game
