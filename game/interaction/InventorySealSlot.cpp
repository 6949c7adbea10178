/*
 * A counting slot for sealNum that can also hide its icon and number again.
 */
#include "game/interaction/InventorySealSlot.h"

#include "game/flow/Shown.h"

namespace game {

void InventorySealSlot::Start() { StartSlot(sealNumText, {&sealObj, &sealNumText}); }

void InventorySealSlot::Update() {
    WriteNumber();
    if (!gm) return;
    // ShowCount ignores 0, so the hiding is done here; a count of 2, 0, 1 hides both, then shows
    // them again.
    if (gm->sealNum == 0) {
        Hide(sealObj);
        Hide(sealNumText);
    }
    ShowCount(gm->sealNum, sealObj, sealNumText);
}

REGISTER_COMPONENT(InventorySealSlot, InventoryCountingSlot) {
    type.Field("sealObj", &InventorySealSlot::sealObj).Field("sealNumText", &InventorySealSlot::sealNumText);
}

}  // namespace game
