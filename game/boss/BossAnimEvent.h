#pragma once
// What the boss's animation clips call by name during the fight: the fog and light changes, the
// tunnels, two sounds, the end and start of attacks and the hits the player takes. The clips
// decide when; each event only does what it names.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Light.h"

namespace game {
using namespace engine;

class GunSystem;

class BossAnimEvent : public Behaviour {
public:
    Ref<GunSystem> gs;
    AnimatorRef bossAnimator;
    AnimatorRef dmgAnimator;
    AudioSourceRef m_AudioData;
    AudioSourceRef m_ContAudio;
    Color chosenFogColor{0.5f, 0.5f, 0.5f, 1};
    LightRef direction1Light;
    LightRef direction2Light;
    Color directionLight1Color = Color::White();
    Color directionLight2Color = Color::White();
    GameObjectRef tunnels;

    void PlayAudioData();
    void ReduceFog();
    void BossFog();
    void SetTunnels();
    void SetAttack();
    void StartRandomAttack();
    void SetAttackToZero();
    void AddPlayerDamage();
};

}  // namespace game
