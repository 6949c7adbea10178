/*
 * Turns the hit count that DealDamage raises into overlay states, healing and the final scene
 * load. The trigger callbacks only drive the chaser's attack animation and lengthen the healing
 * delay; they never count a hit. Update then works in a fixed order: it runs the delay down, heals
 * if it has expired, and only afterwards reads `hitCounter` to set the animator.
 */
#include "game/characters/AttackChar.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/flow/Shown.h"

namespace game {

void AttackChar::Start() {
    if (system) system->Stop();
    Hide(death1);
    Hide(death2);
}

void AttackChar::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Enemy")) StartSequence(AttackPlayer());
}

// Leaving ends the attack animation only; the healing delay already added keeps running.
void AttackChar::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Enemy") && enemyAnimationController) enemyAnimationController->SetBool("Attack", false);
}

Sequence AttackChar::AttackPlayer() {
    if (enemyAnimationController) enemyAnimationController->SetBool("Attack", true);
    // Entries add up: coming back 4 s after a first entry leaves 6 + 10 = 16 s to wait.
    healCounter += 10;
    co_await NextFrame();
}

void AttackChar::Update() {
    if (healCounter > 0) healCounter -= Time::deltaTime;
    // Both wounds heal together, and only once the first overlay has shown.
    if (healCounter <= 0 && hit1) {
        // Setting the count to 0 here lets the check further down clear both overlay flags in the
        // same frame.
        hit1 = hit2 = addTime = false;
        hitCounter = 0;
        healCounter = 0;
        if (deathAnimController) deathAnimController->SetBool("fading", true);
    }
    if (!deathAnimController) return;
    if (hitCounter == 0) {
        deathAnimController->SetBool("hit1", false);
        deathAnimController->SetBool("hit2", false);
    }
    if (hitCounter == 1) {
        // "fading" stays set from the last healing until a new first hit clears it here.
        deathAnimController->SetBool("fading", false);
        deathAnimController->SetBool("hit1", true);
        // This flag is what permits healing, so a wound shown while `healCounter` is already 0
        // heals on the next Update.
        hit1 = true;
    }
    if (hitCounter == 2) {
        // Two hits in one frame skip the first overlay: nothing shows and nothing heals.
        if (!hit1) return;
        deathAnimController->SetBool("hit2", true);
        Show(death2);
        hit2 = true;
    }
    if (hitCounter == 3) {
        if (pg) pg->CanPause = false;
        SceneManager::LoadScene(sceneId);
    }
}

REGISTER_COMPONENT(AttackChar, Behaviour) {
    type.Field("pg", &AttackChar::pg)
        .Field("enemyAnimationController", &AttackChar::enemyAnimationController)
        .Field("deathAnimController", &AttackChar::deathAnimController)
        .Field("death1", &AttackChar::death1)
        .Field("death2", &AttackChar::death2)
        .Field("sceneId", &AttackChar::sceneId)
        .Field("healCounter", &AttackChar::healCounter)
        .Field("hit1", &AttackChar::hit1)
        .Field("hit2", &AttackChar::hit2)
        .Field("addTime", &AttackChar::addTime)
        .Field("system", &AttackChar::system)
        .Field("stabSound", &AttackChar::stabSound)
        .Field("hitCounter", &AttackChar::hitCounter);
}

}  // namespace game
