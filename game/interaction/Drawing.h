#pragma once
// A drawing in the sand: looked at once, it shows its picture and marks the game as paused (the
// look freezes, the seals' colliders go off); closing it reveals the seal it shows. It does not
// switch the movement off. While its picture shows it keeps the pause menu shut.
#include "engine/physics/Collider.h"
#include "engine/present/Animator.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/Seal.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"

namespace game {

class Drawing : public Interactable {
public:
    GameObjectRef drawingObj;  // the picture; its control calls ContinueGame
    Ref<Collider> thisCollider;
    Ref<Collider> sealBox;
    GameObjectRef seal;
    Ref<Seal> sl;
    AnimatorRef sealAnimController;  // the seal's, with the trigger "appear"
    GameObjectRef playerText;
    GameObjectRef interactText;
    GameObjectRef objectiveText;
    GameObjectRef crosshair;
    Ref<PauseGame> pg;
    Ref<Crouch> cr;
    bool overrideThis = false;  // the drawing's own: the picture has been closed

    void ContinueGame();

protected:
    void Start() override;
    void Update() override;
    void Interact() override;

private:
    bool shutPause = false;  // the picture showed last frame, so the pause menu is ours to open
};

}  // namespace game
