/*
 * Combines a counter for cocoNum with a plain fish icon that has no number.
 */
#include "game/interaction/InventoryTwoSlot.h"

#include "game/flow/Shown.h"

namespace game {

void InventoryTwoSlot::Start() { StartSlot(cocoNumText, {&fishObj, &cocoObj, &cocoNumText}); }

void InventoryTwoSlot::Update() {
    WriteNumber();
    if (!gm) return;
    // The fish depends on a flag, so it bypasses ShowCount; nothing here hides it again.
    if (gm->caughtFish) Show(fishObj);
    ShowCount(gm->cocoNum, cocoObj, cocoNumText);
}

REGISTER_COMPONENT(InventoryTwoSlot, InventoryCountingSlot) {
    type.Field("fishObj", &InventoryTwoSlot::fishObj)
        .Field("cocoObj", &InventoryTwoSlot::cocoObj)
        .Field("cocoNumText", &InventoryTwoSlot::cocoNumText);
}

}  // namespace game
