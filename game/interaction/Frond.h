#pragma once
// A frond to pick up: counted in frondNum and hidden.
#include "engine/present/AudioSource.h"
#include "game/interaction/StateItem.h"

namespace game {

class Frond : public StateItem {
public:
    GameObjectRef frond;
    AudioSourceRef branchCollect;

protected:
    void Interact() override;
};

}  // namespace game
