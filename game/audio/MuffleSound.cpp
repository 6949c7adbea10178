/*
 * Writes one cutoff to a list of low-pass filters every frame, chosen by a flag that the trigger
 * callbacks keep: a stay sets it, an exit clears it.
 */
#include "game/audio/MuffleSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void MuffleSound::Start() { SetCutoff(openCutoff); }

void MuffleSound::Update() { SetCutoff(isInside ? muffledCutoff : openCutoff); }

// Repeated stays keep the flag set, so it does not depend on catching the moment of entry.
void MuffleSound::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Player")) isInside = true;
}

void MuffleSound::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) isInside = false;
}

void MuffleSound::SetCutoff(float hertz) {
    for (LowPassFilterRef& filter : m_Filter)
        if (filter) filter->cutoffFrequency = hertz;
}

REGISTER_COMPONENT(MuffleSound, Behaviour) {
    type.Field("isInside", &MuffleSound::isInside).Field("m_Filter", &MuffleSound::m_Filter);
}

}  // namespace game
