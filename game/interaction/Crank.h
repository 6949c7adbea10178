#pragma once
// The cave's crank: carried as hasCrank, its icon shown until the barricade uses it.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/Pickup.h"

namespace game {

class Crank : public Pickup {
public:
    Ref<InventoryCaveSlots> ics;
    AudioSourceRef getCrank;

protected:
    void Interact() override;
};

}  // namespace game
