/*
 * Switches a list of colliders with the player's presence: the trigger callbacks write isOn and
 * Update copies it to the colliders.
 */
#include "game/interaction/HatchTrigger.h"

namespace game {

void HatchTrigger::Start() { isOn = false; }

// The colliders follow the previous frame's presence: leaving switches them off one frame later.
void HatchTrigger::Update() {
    if (!(pg && pg->GameIsPaused))
        for (const Ref<Collider>& collider : objectToDisable)
            if (collider) collider->enabled = isOn;
    // Coming after the loop, this reaches the colliders at the next unpaused Update; from then on
    // the callbacks no longer touch isOn.
    if (didEnd) isOn = false;
}

void HatchTrigger::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Player") && !didEnd) isOn = true;
}

void HatchTrigger::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player") && !didEnd) isOn = false;
}

REGISTER_COMPONENT(HatchTrigger, Behaviour) {
    type.Field("objectToDisable", &HatchTrigger::objectToDisable)
        .Field("isOn", &HatchTrigger::isOn)
        .Field("didEnd", &HatchTrigger::didEnd)
        .Field("pg", &HatchTrigger::pg);
}

}  // namespace game
