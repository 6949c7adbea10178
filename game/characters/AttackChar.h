#pragma once
// The player's side of the chaser's attack. The chaser walking into the player's volume starts
// its attack animation and adds 10 s before the wounds heal; hits counted by DealDamage show the
// damage overlays, a quiet spell heals both wounds at once, and the third hit loads `sceneId`.
#include "engine/core/GameObject.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/ParticleEffect.h"
#include "engine/runtime/Sequence.h"
#include "game/menus/PauseGame.h"

namespace game {
using namespace engine;

class AttackChar : public Behaviour {
public:
    Ref<PauseGame> pg;
    AnimatorRef enemyAnimationController;
    AnimatorRef deathAnimController;
    GameObjectRef death1;
    GameObjectRef death2;
    int sceneId = 0;
    float healCounter = 0;
    bool hit1 = false;
    bool hit2 = false;
    bool addTime = false;
    ParticleEffectRef system;
    AudioSourceRef stabSound;
    int hitCounter = 0;

    Sequence AttackPlayer();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
