/*
 * Start hides four tool icons and leaves them to other code; Update shows the lighter icon
 * whenever hasLighter is set and has no branch that hides it.
 */
#include "game/interaction/InventoryCaveSlots.h"

#include "game/flow/Shown.h"

namespace game {

// The lighter icon keeps what the scene gave it.
void InventoryCaveSlots::Start() {
    gm = GameManager::gameManagerInstance;
    HideAll({crankObj, keyObj, bladeObj, dynamiteObj});
}

void InventoryCaveSlots::Update() {
    // Polling the flag also covers a lighter that was already carried when the level began.
    if (gm && gm->hasLighter) Show(lighterObj);
}

REGISTER_COMPONENT(InventoryCaveSlots, Behaviour) {
    type.Field("gm", &InventoryCaveSlots::gm)
        .Field("lighterObj", &InventoryCaveSlots::lighterObj)
        .Field("crankObj", &InventoryCaveSlots::crankObj)
        .Field("keyObj", &InventoryCaveSlots::keyObj)
        .Field("bladeObj", &InventoryCaveSlots::bladeObj)
        .Field("dynamiteObj", &InventoryCaveSlots::dynamiteObj);
}

}  // namespace game
