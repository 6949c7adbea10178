#pragma once
// The cave's tool icons. The lighter follows hasLighter; the other four are shown by the
// pickups that take the tool and hidden by whatever uses it up, never by the flags.
#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class InventoryCaveSlots : public Behaviour {
public:
    Ref<GameManager> gm;
    GameObjectRef lighterObj;
    GameObjectRef crankObj;
    GameObjectRef keyObj;
    GameObjectRef bladeObj;
    GameObjectRef dynamiteObj;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
