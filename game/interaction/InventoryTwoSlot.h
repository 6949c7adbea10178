#pragma once
// The fish icon (shown once a fish is caught) and the coconut icon and number.
#include "game/interaction/InventoryCountingSlot.h"

namespace game {

class InventoryTwoSlot : public InventoryCountingSlot {
public:
    GameObjectRef fishObj;
    GameObjectRef cocoObj;
    GameObjectRef cocoNumText;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
