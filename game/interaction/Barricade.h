#pragma once
// The cave's valve put to work with the crank: the crank icon goes, the handle appears on the
// stem and turns, and the usable form hides itself.
#include "game/interaction/InventoryCaveSlots.h"
#include "game/interaction/ItemUser.h"

namespace game {

class Barricade : public ItemUser {
public:
    Ref<InventoryCaveSlots> ics;
    GameObjectRef crankHandle;  // shown when used
    AudioSourceRef cranking;

    Sequence AnimateBarricade();

protected:
    void Interact() override;
    // The icon of the tool used up.
    virtual GameObjectRef UsedIcon() const;
};

}  // namespace game
