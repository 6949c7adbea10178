/*
 * Hides the lighter icon at the start and shows it once hasLighter is seen; clearing the flag
 * later does not hide it.
 */
#include "game/interaction/InventoryLighterSlot.h"

#include "game/flow/Shown.h"

namespace game {

void InventoryLighterSlot::Start() {
    gm = GameManager::gameManagerInstance;
    Hide(invObj);
}

void InventoryLighterSlot::Update() {
    if (gm && gm->hasLighter) Show(invObj);
}

REGISTER_COMPONENT(InventoryLighterSlot, Behaviour) {
    type.Field("gm", &InventoryLighterSlot::gm).Field("invObj", &InventoryLighterSlot::invObj);
}

}  // namespace game
