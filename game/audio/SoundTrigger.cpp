/*
 * Finds the audio source of another object once at start and plays it on each collision with the
 * player. If the object or its source is absent, collisions stay silent.
 */
#include "game/audio/SoundTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void SoundTrigger::Start() { audioData = soundObject ? soundObject->GetComponent<AudioSource>() : nullptr; }

void SoundTrigger::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Player") && audioData) audioData->Play();
}

REGISTER_COMPONENT(SoundTrigger, Behaviour) {
    type.Field("soundObject", &SoundTrigger::soundObject).Field("audioData", &SoundTrigger::audioData);
}

}  // namespace game
