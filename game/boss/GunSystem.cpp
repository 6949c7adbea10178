/*
 * Runs the boss fight from both sides: the player's gun and the boss's health, attacks and phases.
 * `Update` handles input first, then compares health with the phase limits and the stagger
 * threshold and starts the timed sequences that drive the boss's animator. The sequences hand over
 * to one another, and the shared flags `attacking` and `canSetDmg` tell `Update` when damage may
 * interrupt an attack. Animation events change `attacking` and `playerHealth` from outside, and
 * `Update` picks that up on its next pass.
 */
#include "game/boss/GunSystem.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"
#include "game/boss/BossPause.h"
#include "game/flow/Fade.h"
#include "game/flow/Shown.h"

namespace game {

namespace {
// Absolute health values, whatever the boss's maximum.
constexpr float kSecondPhase = 50;
constexpr float kLastPhase = 25;
// Health the boss must lose during one attack before it staggers; `phase` holds the value in use.
constexpr float kFirstPhaseInterrupt = 3.5f;
constexpr float kLaterPhaseInterrupt = 4;
constexpr float kOpeningSeconds = 38;
constexpr float kDamageWindowSeconds = 0.1f;
constexpr float kStaggerSeconds = 9.5f;
constexpr float kPhaseChangeSeconds = 7;
constexpr float kEndFadeSeconds = 3;
// These go into the animator's `attack` integer. Random draws go no higher than 7, so they cannot
// be mistaken for a stagger, phase change or defeat.
constexpr int kStagger = 9;
constexpr int kPhaseChange = 10;
constexpr int kDefeated = 11;
constexpr int kHitsToLose = 3;
}  // namespace

void GunSystem::Start() {
    gm = GameManager::gameManagerInstance;
    Cursor::visible = false;
    readyToShoot = true;
    Hide(muzzleFlash);
    if (fpsCam) fpsCam->fieldOfView = originalFOV;
    // Counts hits taken, so the fight starts at 0 and is lost at `kHitsToLose`.
    playerHealth = 0;
    canSetDmg = false;
    aboveFifty = false;
    health = maxHealth;
    Hide(fader);
    SetMaxHealth(maxHealth);
    StartSequence(MannyFirstAttack());
}

void GunSystem::Update() {
    // Input comes first, so a shot's damage reaches the health bar and the limits below in the
    // same frame.
    MyInput();
    SetHealth(health);

    if (health > kSecondPhase) {
        phase = kFirstPhaseInterrupt;
        randomRange = 4;
    }
    if (health <= kSecondPhase) {
        phase = kLaterPhaseInterrupt;
        randomRange = 5;
    }
    // Must follow the check above, because health of 20 passes both and the later value has to
    // win: the range becomes 7 while the interrupt stays at 4.
    if (health <= kLastPhase) randomRange = 7;

    // Started again every such frame: a phase change in the same frame stops the first one.
    if (health <= 0) {
        health = 0;
        StartSequence(EndItAll());
    }
    if (health <= kSecondPhase && !aboveFifty) {
        // Marks that the second phase has begun, so the change runs once, however long health
        // stays at 50 or below.
        aboveFifty = true;
        // Drops waiting attacks and staggers, which would otherwise start an attack in the middle
        // of the phase change.
        StopAllSequences();
        StartSequence(ToNextPhase());
    }
    // While the window is open the threshold follows health; once it closes, the last value stays.
    // At health 80 with an interrupt of 3.5 it is 76.5, so the boss staggers when health falls to
    // 76.5 or less during the attack.
    if (canSetDmg) savedDmg = health - phase;
    if (attacking && health <= savedDmg) StartSequence(DamageAnimManny());
    ShowPlayerWounds();
}

// Effects add up: each count switches on its own and nothing here hides the earlier ones.
void GunSystem::ShowPlayerWounds() {
    if (playerHealth == 1) Show(fireComplex);
    if (playerHealth == 2)
        for (const GameObjectRef* effect : {&fire, &flames, &glow, &sparks_rising, &fireLight}) Show(*effect);
    if (playerHealth == kHitsToLose) {
        sceneId = defeatScene;
        SceneManager::LoadScene(defeatScene);
    }
}

void GunSystem::SetMaxHealth(float value) {
    if (healthSlider) {
        healthSlider->maxValue = value;
        healthSlider->value = value;
    }
    if (fill && gradient) fill->color = gradient->Evaluate(1);
}

void GunSystem::SetHealth(float value) {
    if (!healthSlider) return;
    healthSlider->value = value;
    // Read after the new value is set, so the colour matches it: on a slider from 0 to 100, health
    // 25 takes the gradient at 0.25.
    if (fill && gradient) fill->color = gradient->Evaluate(healthSlider->normalizedValue());
}

// A scene without a pause menu counts as never paused.
bool GunSystem::Paused() const { return bp && bp->GameIsPaused; }

void GunSystem::MyInput() {
    shooting = Input::GetMouseButton(0);
    const bool paused = Paused();
    // Holding the button keeps firing; `readyToShoot` limits the rate, since `Shoot` clears it and
    // `ResetShot` sets it again.
    if (readyToShoot && shooting && !paused) Shoot();
    if (!shooting && !paused) {
        Hide(muzzleFlash);
        if (myAnimationController) myAnimationController->SetBool("shoot", false);
    }
    // A release while paused is lost: the aim stays on until the next press and release.
    if (Input::GetMouseButton(1) && !paused) {
        if (myAnimationController) myAnimationController->SetBool("ironSights", true);
        if (fpsCam) fpsCam->fieldOfView = newFOV;
        if (crosshair) crosshair->enabled = false;
    }
    if (Input::GetMouseButtonUp(1) && !paused) {
        if (myAnimationController) myAnimationController->SetBool("ironSights", false);
        if (fpsCam) fpsCam->fieldOfView = originalFOV;
        if (crosshair) crosshair->enabled = true;
    }
    // The firing sound follows the button rather than single shots: it starts on the press, and
    // the release swaps it for the tail and the falling cases.
    if (Input::GetMouseButtonDown(0) && !paused && shootingSound) shootingSound->Play();
    if (Input::GetMouseButtonUp(0) && !paused) {
        if (shootingSound) shootingSound->Stop();
        if (shootingTail) shootingTail->Play();
        if (bulletsFalling) bulletsFalling->Play();
    }
}

void GunSystem::Shoot() {
    readyToShoot = false;
    const float x = Random::Range(-spread, spread);
    const float y = Random::Range(-spread, spread);
    if (fpsCam) {
        const Transform& cam = *fpsCam->transform;
        const Vector3 direction = cam.forward() + Vector3(x, y, 0);
        const Vector3 origin = cam.position();
        if (Physics::Raycast(origin, direction, rayHit, range, whatIsEnemy)) {
            // The layer mask decides what the ray can hit, but only an object tagged as an enemy
            // costs the boss health.
            if (rayHit.collider && rayHit.gameObject()->CompareTag("Enemy")) health -= damage;
        } else {
            // Nothing in range: the hole goes to the ray's far end, out of sight.
            rayHit = RaycastHit{};
            // The direction is no longer of unit length after the spread is added, so it is
            // normalised to put the point exactly `range` away.
            rayHit.point = origin + math::Normalized(direction) * range;
        }
        if (bulletHoleGraphic)
            GameObject::Instantiate(*bulletHoleGraphic, rayHit.point, math::AngleAxis(180, math::Up));
    }
    // Scheduled by name, so the string must match the one registered for `ResetShot`.
    Invoke("ResetShot", timeBetweenShooting);
    if (myAnimationController) myAnimationController->SetBool("shoot", true);
    // The flash is held back only if the game manager exists and marks the player as
    // photosensitive.
    if (!(gm && gm->isPhotoSensitive)) Show(muzzleFlash);
}

void GunSystem::ResetShot() { readyToShoot = true; }

Sequence GunSystem::MannyFirstAttack() {
    co_await WaitSeconds(kOpeningSeconds);
    StartSequence(RandomAttack());
}

// Opens an attack: damage can now interrupt it, the animator gets a random move, and the window
// that records the stagger threshold starts.
Sequence GunSystem::RandomAttack() {
    attacking = true;
    if (mannyAnim) mannyAnim->SetInteger("attack", Random::Range(1, randomRange));
    // Started on this component even when `BossAnimEvent` runs the attack, so `StopAllSequences`
    // here can end the window.
    StartSequence(SetSavedDamage());
    co_await NextFrame{};
}

// Damage dealt while the window is open does not count towards a stagger, because the threshold
// moves down with health.
Sequence GunSystem::SetSavedDamage() {
    canSetDmg = true;
    co_await WaitSeconds(kDamageWindowSeconds);
    canSetDmg = false;
}

Sequence GunSystem::DamageAnimManny() {
    if (mannyAnim) mannyAnim->SetInteger("attack", kStagger);
    // Stops `Update` from starting further staggers for the same attack; the next `RandomAttack`
    // sets it again.
    attacking = false;
    co_await WaitSeconds(kStaggerSeconds);
    StartSequence(RandomAttack());
}

Sequence GunSystem::ToNextPhase() {
    if (mannyAnim) mannyAnim->SetInteger("attack", kPhaseChange);
    attacking = false;
    // The sequence that would close the window may just have been stopped, so it is closed here.
    canSetDmg = false;
    // Health above 0 can never be at or below this, so a threshold from the earlier phase cannot
    // cause a stagger.
    savedDmg = 0;
    co_await WaitSeconds(kPhaseChangeSeconds);
    StartSequence(RandomAttack());
}

Sequence GunSystem::EndItAll() {
    sceneId = victoryScene;
    // `Start` hid the fader, so it must be shown before the fade can be seen.
    Show(fader);
    if (mannyAnim) mannyAnim->SetInteger("attack", kDefeated);
    co_await Fade(levelFader, kEndFadeSeconds);
    SceneManager::LoadScene(sceneId);
}

REGISTER_COMPONENT(GunSystem, Behaviour) {
    using G = GunSystem;
    type.Field("damage", &G::damage)
        .Field("maxHealth", &G::maxHealth)
        .Field("timeBetweenShooting", &G::timeBetweenShooting)
        .Field("spread", &G::spread)
        .Field("range", &G::range)
        .Field("originalFOV", &G::originalFOV)
        .Field("newFOV", &G::newFOV)
        .Field("whatIsEnemy", &G::whatIsEnemy)
        .Field("fpsCam", &G::fpsCam)
        .Field("myAnimationController", &G::myAnimationController)
        .Field("mannyAnim", &G::mannyAnim)
        .Field("levelFader", &G::levelFader)
        .Field("shootingSound", &G::shootingSound)
        .Field("shootingTail", &G::shootingTail)
        .Field("bulletsFalling", &G::bulletsFalling)
        .Field("crosshair", &G::crosshair)
        .Field("healthSlider", &G::healthSlider)
        .Field("fill", &G::fill)
        .Field("gradient", &G::gradient)
        .Field("muzzleFlash", &G::muzzleFlash)
        .Field("bulletHoleGraphic", &G::bulletHoleGraphic)
        .Field("fader", &G::fader)
        .Field("fireComplex", &G::fireComplex)
        .Field("fire", &G::fire)
        .Field("flames", &G::flames)
        .Field("glow", &G::glow)
        .Field("sparks_rising", &G::sparks_rising)
        .Field("fireLight", &G::fireLight)
        .Field("bp", &G::bp)
        .Field("gm", &G::gm)
        .Field("health", &G::health)
        .Field("phase", &G::phase)
        .Field("randomRange", &G::randomRange)
        .Field("savedDmg", &G::savedDmg)
        .Field("canSetDmg", &G::canSetDmg)
        .Field("attacking", &G::attacking)
        .Field("aboveFifty", &G::aboveFifty)
        .Field("playerHealth", &G::playerHealth)
        .Field("shooting", &G::shooting)
        .Field("readyToShoot", &G::readyToShoot)
        .Field("sceneId", &G::sceneId)
        .Method("Shoot", &G::Shoot)
        .Method("ResetShot", &G::ResetShot)
        .Method("MyInput", &G::MyInput);
}

}  // namespace game
