#pragma once
// The lighthouse's hatch: used, it takes the player out of walking with a choice panel. Staying
// gives everything back; going down opens the hatch, fades out and loads the cave. While the
// panel shows, game time stands still, the pause menu stays shut and the player cannot crouch.
#include "engine/physics/Collider.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "game/flow/LoadingScreen.h"
#include "game/interaction/HatchTrigger.h"
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/state/GameManager.h"

namespace game {

class Hatch : public Interactable, public LoadingScreen {
public:
    GameObjectRef hatchChoice;  // its controls call CloseMenu and LoadCave
    GameObjectRef crosshair;
    GameObjectRef playerUI;
    GameObjectRef interactText;
    GameObjectRef objectiveText;
    GameObjectRef player;
    Ref<Collider> hatchCol;
    Ref<PauseGame> pg;
    Ref<Crouch> cr;
    Ref<GameManager> gm;
    Ref<HatchTrigger> ht;
    AnimatorRef hatchAnim;  // "toAnim" opens the hatch
    AnimatorRef fadeAnim;   // the level's fader
    AudioSourceRef hatchOpen;
    int sceneId = 0;

    void CloseMenu();
    void LoadCave();
    Sequence OpenTheHatch();

protected:
    void Start() override;
    void Update() override;
    void Interact() override;

private:
    void SetHud(bool shown);
};

}  // namespace game
