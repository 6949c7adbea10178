/*
 * Holds the small actions that the boss's animation clips trigger by name. Some change the scene's
 * fog, lights, tunnels and sounds; the others write to the `GunSystem` state or to the animators,
 * and `GunSystem::Update` reacts to that state on its own. Each reference is tested first, so an
 * unwired one skips just its own part.
 */
#include "game/boss/BossAnimEvent.h"

#include "engine/present/RenderSettings.h"
#include "game/boss/GunSystem.h"
#include "game/flow/Shown.h"

namespace game {

namespace {
constexpr float kClearedFogDensity = 0.005f;
}  // namespace

void BossAnimEvent::PlayAudioData() {
    if (m_AudioData) m_AudioData->Play();
}

// Fog settings are global to the renderer, so they change even when neither light is wired.
void BossAnimEvent::ReduceFog() {
    RenderSettings::fogDensity = kClearedFogDensity;
    RenderSettings::fogColor = chosenFogColor;
    if (direction1Light) direction1Light->color = directionLight1Color;
    if (direction2Light) direction2Light->color = directionLight2Color;
}

void BossAnimEvent::BossFog() {
    ReduceFog();
    if (m_ContAudio) m_ContAudio->Play();
}

void BossAnimEvent::SetTunnels() { Show(tunnels); }

// Ends the time in which damage can stagger the boss: `GunSystem::Update` starts a stagger only
// while `attacking` is true.
void BossAnimEvent::SetAttack() {
    if (gs) gs->attacking = false;
}

// The attack runs here, not on the fight: the fight's phase change must not stop it.
void BossAnimEvent::StartRandomAttack() {
    if (gs) StartSequence(gs->RandomAttack());
}

// Random attacks are drawn from 1 upwards, so 0 stands for no attack.
void BossAnimEvent::SetAttackToZero() {
    if (bossAnimator) bossAnimator->SetInteger("attack", 0);
}

// The overlay counts from its own value, which its clips may have moved.
void BossAnimEvent::AddPlayerDamage() {
    // Despite its name this counts hits upwards: `GunSystem` shows fire effects at 1 and 2 and
    // loads the defeat scene at 3.
    if (gs) gs->playerHealth += 1;
    if (dmgAnimator) dmgAnimator->SetInteger("dmg", dmgAnimator->GetInteger("dmg") + 1);
}

REGISTER_COMPONENT(BossAnimEvent, Behaviour) {
    using B = BossAnimEvent;
    type.Field("gs", &B::gs)
        .Field("bossAnimator", &B::bossAnimator)
        .Field("dmgAnimator", &B::dmgAnimator)
        .Field("m_AudioData", &B::m_AudioData)
        .Field("m_ContAudio", &B::m_ContAudio)
        .Field("chosenFogColor", &B::chosenFogColor)
        .Field("direction1Light", &B::direction1Light)
        .Field("direction2Light", &B::direction2Light)
        .Field("directionLight1Color", &B::directionLight1Color)
        .Field("directionLight2Color", &B::directionLight2Color)
        .Field("tunnels", &B::tunnels)
        .Method("PlayAudioData", &B::PlayAudioData)
        .Method("ReduceFog", &B::ReduceFog)
        .Method("BossFog", &B::BossFog)
        .Method("SetTunnels", &B::SetTunnels)
        .Method("SetAttack", &B::SetAttack)
        .Method("StartRandomAttack", &B::StartRandomAttack)
        .Method("SetAttackToZero", &B::SetAttackToZero)
        .Method("AddPlayerDamage", &B::AddPlayerDamage);
}

}  // namespace game
