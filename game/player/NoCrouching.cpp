/*
 * Mirrors the player's presence in the trigger into two flags, one here and one on the linked
 * Crouch.
 */
#include "game/player/NoCrouching.h"

#include "engine/physics/Collider.h"
#include "game/player/Crouch.h"

namespace game {

void NoCrouching::OnTriggerEnter(Collider& other) { SetInside(other, true); }
void NoCrouching::OnTriggerExit(Collider& other) { SetInside(other, false); }

void NoCrouching::SetInside(const Collider& other, bool inside) {
    if (!other.CompareTag("Player")) return;
    // Without a linked Crouch, active still follows the player.
    if (cr) cr->canCrouch = !inside;
    active = inside;
}

REGISTER_COMPONENT(NoCrouching, Behaviour) {
    type.Field("cr", &NoCrouching::cr).Field("active", &NoCrouching::active);
}

}  // namespace game
