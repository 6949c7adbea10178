/*
 * Ties the counting slot to frondNum: Update writes the stored text first, then formats the
 * current count if there is a game state.
 */
#include "game/interaction/InventoryOneSlot.h"

namespace game {

void InventoryOneSlot::Start() { StartSlot(frondNumText, {&frondObj, &frondNumText}); }

void InventoryOneSlot::Update() {
    WriteNumber();
    if (gm) ShowCount(gm->frondNum, frondObj, frondNumText);
}

REGISTER_COMPONENT(InventoryOneSlot, InventoryCountingSlot) {
    type.Field("frondObj", &InventoryOneSlot::frondObj).Field("frondNumText", &InventoryOneSlot::frondNumText);
}

}  // namespace game
