#pragma once
// The cave's blade: carried as hasKnife, its icon shown until the device uses it.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/Pickup.h"

namespace game {

class Blade : public Pickup {
public:
    Ref<InventoryCaveSlots> ics;
    GameObjectRef blade;
    AudioSourceRef bladeCollect;

protected:
    void Interact() override;
};

}  // namespace game
