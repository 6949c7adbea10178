/*
 * Registers the message fields shared by items; the class adds no behaviour of its own.
 */
#include "game/interaction/Item.h"

namespace game {

REGISTER_COMPONENT(Item, Interactable) {
    type.Field("interactText", &Item::interactText)
        .Field("text", &Item::text)
        .Field("m_Animator", &Item::m_Animator)
        .Field("CR_running", &Item::CR_running);
}

}  // namespace game
