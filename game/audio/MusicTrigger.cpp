/*
 * Plays a source when the player enters, then deactivates its own object. A missing source does
 * not prevent this, so the trigger is still used up.
 */
#include "game/audio/MusicTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void MusicTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (audioData) audioData->Play();
    gameObject->SetActive(false);
}

REGISTER_COMPONENT(MusicTrigger, Behaviour) {
    type.Field("audioData", &MusicTrigger::audioData).Field("soundObject", &MusicTrigger::soundObject);
}

}  // namespace game
