#pragma once
// The boss fight, both sides of it: the player's gun (hold the primary button to fire, the
// secondary to aim down the sights) and the boss's health, whose phase decides how much damage
// interrupts an attack and how many kinds of attack the boss draws from. The boss's animation
// events start its next attack and count the hits the player takes; the third hit loses the
// fight, an empty health bar wins it.
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "engine/present/Gradient.h"
#include "engine/present/Image.h"
#include "engine/present/Slider.h"
#include "engine/runtime/Sequence.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class BossPause;

class GunSystem : public Behaviour {
public:
    static constexpr int defeatScene = 31;
    static constexpr int victoryScene = 32;

    float damage = 0;
    float maxHealth = 100;
    float timeBetweenShooting = 0;
    float spread = 0;
    float range = 0;
    float originalFOV = 0;
    float newFOV = 0;
    int whatIsEnemy = 0;
    CameraRef fpsCam;
    AnimatorRef myAnimationController;
    AnimatorRef mannyAnim;
    AnimatorRef levelFader;
    AudioSourceRef shootingSound;
    AudioSourceRef shootingTail;
    AudioSourceRef bulletsFalling;
    ImageRef crosshair;
    SliderRef healthSlider;
    ImageRef fill;
    GradientRef gradient;
    GameObjectRef muzzleFlash;
    GameObjectRef bulletHoleGraphic;
    GameObjectRef fader;
    GameObjectRef fireComplex;
    GameObjectRef fire;
    GameObjectRef flames;
    GameObjectRef glow;
    GameObjectRef sparks_rising;
    GameObjectRef fireLight;
    Ref<BossPause> bp;
    Ref<GameManager> gm;

    float health = 0;
    float phase = 0;
    int randomRange = 0;
    float savedDmg = 0;
    bool canSetDmg = false;
    bool attacking = false;
    bool aboveFifty = false;
    int playerHealth = 0;
    bool shooting = false;
    bool readyToShoot = false;
    RaycastHit rayHit;
    int sceneId = 0;

    void SetMaxHealth(float value);
    void SetHealth(float value);
    void MyInput();
    void Shoot();
    void ResetShot();

    Sequence RandomAttack();
    Sequence SetSavedDamage();
    Sequence MannyFirstAttack();
    Sequence DamageAnimManny();
    Sequence ToNextPhase();
    Sequence EndItAll();

protected:
    void Start() override;
    void Update() override;

private:
    bool Paused() const;
    void ShowPlayerWounds();
};

}  // namespace game
