#pragma once
// A coconut to pick up: counted in cocoNum, then switched off where it lies (its object stays
// active, so its message runs to the end).
#include "engine/present/AudioSource.h"
#include "game/interaction/StateItem.h"

namespace game {

class Coconut : public StateItem {
public:
    GameObjectRef coconut;
    AudioSourceRef cocoPick;

protected:
    void Update() override;
    void Interact() override;
};

}  // namespace game
