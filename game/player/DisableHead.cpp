/*
 * Switches the head look's activated flag: set on each stay event of a collider tagged Player,
 * cleared on its exit.
 */
#include "game/player/DisableHead.h"

#include "engine/physics/Collider.h"

namespace game {

void DisableHead::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Player") && hla) hla->activated = true;
}

void DisableHead::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player") && hla) hla->activated = false;
}

REGISTER_COMPONENT(DisableHead, Behaviour) { type.Field("hla", &DisableHead::hla); }

}  // namespace game
