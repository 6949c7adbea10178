#pragma once
// The cave's dynamite: carried as hasDynamite, its icon shown until the device uses it.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/Pickup.h"

namespace game {

class Dynamite : public Pickup {
public:
    Ref<InventoryCaveSlots> ics;
    GameObjectRef dynamite;
    AudioSourceRef dynaCollect;

protected:
    void Interact() override;
};

}  // namespace game
