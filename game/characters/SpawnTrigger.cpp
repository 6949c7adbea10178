/*
 * Lets only colliders tagged "Player" reveal `trigger`, and has no step that hides it again.
 */
#include "game/characters/SpawnTrigger.h"

#include "engine/physics/Collider.h"
#include "game/flow/Shown.h"

namespace game {

void SpawnTrigger::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) Show(trigger);
}

REGISTER_COMPONENT(SpawnTrigger, Behaviour) { type.Field("trigger", &SpawnTrigger::trigger); }

}  // namespace game
