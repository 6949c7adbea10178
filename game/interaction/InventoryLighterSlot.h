#pragma once
// The lighter icon, shown from the first frame in which the lighter is carried.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class InventoryLighterSlot : public Behaviour {
public:
    Ref<GameManager> gm;
    GameObjectRef invObj;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
