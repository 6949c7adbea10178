#pragma once
// The hatch's proximity volume: the colliders it holds are on only while the player stands in
// it, so the hatch can be used from close by only; once the hatch has been opened they go off for
// good. While the game stands still the colliders keep their state.
#include <vector>

#include "engine/physics/Collider.h"
#include "game/menus/PauseGame.h"

namespace game {
using namespace engine;

class HatchTrigger : public Behaviour {
public:
    std::vector<Ref<Collider>> objectToDisable;
    bool isOn = false;
    bool didEnd = false;  // set when the hatch opens
    Ref<PauseGame> pg;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
