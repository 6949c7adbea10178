/*
 * Reacts only to a collider tagged "Player"; anything else leaves the volume armed. With no
 * `m_Animator` the trigger is skipped, but the volume is still spent.
 */
#include "game/characters/AnimTrigger.h"

#include "engine/physics/Collider.h"
#include "game/flow/Shown.h"

namespace game {

void AnimTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    Show(m_AnimObject);
    if (m_Animator) m_Animator->SetTrigger(animName);
    gameObject->SetActive(false);
}

REGISTER_COMPONENT(AnimTrigger, Behaviour) {
    type.Field("m_Animator", &AnimTrigger::m_Animator)
        .Field("m_AnimObject", &AnimTrigger::m_AnimObject)
        .Field("animName", &AnimTrigger::animName);
}

}  // namespace game
