#pragma once
// The frond icon and number.
#include "game/interaction/InventoryCountingSlot.h"

namespace game {

class InventoryOneSlot : public InventoryCountingSlot {
public:
    GameObjectRef frondObj;
    GameObjectRef frondNumText;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
