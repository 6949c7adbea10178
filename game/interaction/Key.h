#pragma once
// The cave's key: carried as hasKey, its icon shown until the gate uses it.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/Pickup.h"

namespace game {

class Key : public Pickup {
public:
    Ref<InventoryCaveSlots> ics;
    GameObjectRef key;
    AudioSourceRef keyCollect;

protected:
    void Interact() override;
};

}  // namespace game
