/*
 * Shared steps for slots that follow a counter. StartSlot finds the state and the text,
 * WriteNumber puts up the string formatted last, and ShowCount formats the next one, so a slot
 * calls them in that order.
 */
#include "game/interaction/InventoryCountingSlot.h"

#include "game/flow/Shown.h"

namespace game {

void InventoryCountingSlot::StartSlot(const GameObjectRef& numberObject,
                                      std::initializer_list<const GameObjectRef*> hidden) {
    gm = GameManager::gameManagerInstance;
    if (numberObject) m_TextComponent = numberObject->GetComponent<Text>();
    for (const GameObjectRef* object : hidden) Hide(*object);
}

void InventoryCountingSlot::WriteNumber() {
    if (m_TextComponent) m_TextComponent->text = inventoryText;
}

void InventoryCountingSlot::ShowCount(int count, const GameObjectRef& icon, const GameObjectRef& numberObject) {
    // Returning here leaves inventoryText alone: a count going from 3 to 0 keeps 3 on the screen.
    if (count <= 0) return;
    Show(icon);
    Show(numberObject);
    inventoryText = std::to_string(count);
}

REGISTER_COMPONENT(InventoryCountingSlot, Behaviour) {
    type.Field("gm", &InventoryCountingSlot::gm)
        .Field("m_TextComponent", &InventoryCountingSlot::m_TextComponent)
        .Field("inventoryText", &InventoryCountingSlot::inventoryText);
}

}  // namespace game
