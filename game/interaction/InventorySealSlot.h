#pragma once
// The seal icon and number; unlike the other counters it goes away whenever sealNum is 0
// (continuing after a death clears the seals).
#include "game/interaction/InventoryCountingSlot.h"

namespace game {

class InventorySealSlot : public InventoryCountingSlot {
public:
    GameObjectRef sealObj;
    GameObjectRef sealNumText;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
