/*
 * Sets the flags its subclass chose while a tagged body stays inside, and clears them when it
 * leaves.
 */
#include "game/player/SurfaceTrigger.h"

#include "engine/physics/Collider.h"

namespace game {

// Repeating the write on every stay restores the flag after the body leaves an overlapping volume
// of the same kind.
void SurfaceTrigger::OnTriggerStay(Collider& other) { Set(other, true); }
void SurfaceTrigger::OnTriggerExit(Collider& other) { Set(other, false); }

void SurfaceTrigger::Set(Collider& other, bool value) {
    if (other.CompareTag("Player")) {
        if (fpc) fpc.Get()->*playerFlag = value;
    } else if (enemyFlag && other.CompareTag("Enemy")) {
        // Anything tagged "Enemy" that walks on these surfaces is a chaser.
        if (auto* chaser = other.gameObject->GetComponent<AICharacterControl>()) chaser->*enemyFlag = value;
    }
}

REGISTER_COMPONENT(SurfaceTrigger, Behaviour) { type.Field("fpc", &SurfaceTrigger::fpc); }

}  // namespace game
