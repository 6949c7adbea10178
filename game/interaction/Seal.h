#pragma once
// A seal to collect on the seal shore. It starts hidden until a drawing reveals it; its collider
// is on exactly while the game runs and the seal has not been collected yet.
#include "engine/physics/Collider.h"
#include "engine/present/AudioSource.h"
#include "game/interaction/StateItem.h"
#include "game/menus/PauseGame.h"

namespace game {

class Seal : public StateItem {
public:
    Ref<PauseGame> pg;
    AnimatorRef sealAnimController;  // the seal's, with the trigger "open"
    Ref<Collider> sealCol;
    AudioSourceRef sealSound;
    AudioSourceRef sealAppear;  // played by the drawing that reveals the seal
    bool interactedWith = false;

protected:
    void Start() override;
    void Update() override;
    void Interact() override;
};

}  // namespace game
