/*
 * Passes one hit on to the chaser's sight flag, the pause menu and the player's wound count,
 * skipping whichever reference is unset.
 */
#include "game/characters/DealDamage.h"

namespace game {

void DealDamage::DealDamageToPlayer() { StartSequence(DealingThatDamage()); }

Sequence DealDamage::DealingThatDamage() {
    // FieldOfViewCheck rewrites this flag at its next 0.2 s tick; a chaser Update before then
    // takes up the chase and refills its timer.
    if (ai) ai->canSeePlayer = true;  // a hit counts as seeing the player
    if (pg) pg->CanPause = false;
    if (ac) {
        ac->hitCounter += 1;
        if (ac->stabSound) ac->stabSound->Play();
        if (ac->system) ac->system->Play();
    }
    co_await WaitSeconds(0.5f);
    if (pg) pg->CanPause = true;
}

REGISTER_COMPONENT(DealDamage, Behaviour) {
    type.Field("pg", &DealDamage::pg)
        .Field("ac", &DealDamage::ac)
        .Field("ai", &DealDamage::ai)
        .Method("DealDamageToPlayer", &DealDamage::DealDamageToPlayer);
}

}  // namespace game
