#pragma once
// Writes one diagnostic line the first time the collection is complete: every common fish,
// every rare fish, then all twenty-two.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class FishCalc : public Behaviour {
public:
    Ref<GameManager> gm;
    bool oneTimeNormal = false;
    bool oneTimeRare = false;
    bool oneTimeAll = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
