#pragma once
// The boss fight built in code on the flow tests' build list: a look-only player with its camera,
// the fight's pause menu with its pages, the gun with its health bar, a boss box tagged "Enemy"
// 10 units ahead and a wall behind it, and the fire effects. Animators have no state machine,
// so they only record what the fight asks of them.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/present/Camera.h"
#include "engine/present/Gradient.h"
#include "engine/present/Slider.h"
#include "game/boss/BossPause.h"
#include "game/boss/FPSController.h"
#include "game/boss/GunSystem.h"
#include "game/flow/FlowGame.h"

namespace boss_test {

using namespace engine;
using namespace game;

class BossArena : public FlowGame {
protected:
    BossPause* pause = nullptr;
    GameObject* player = nullptr;
    FPSController* look = nullptr;
    Camera* camera = nullptr;
    GunSystem* gun = nullptr;
    Animator* gunAnimator = nullptr;
    Animator* manny = nullptr;
    Animator* levelFader = nullptr;
    Image* crosshair = nullptr;
    Image* fill = nullptr;
    Slider* bar = nullptr;
    GameObject* muzzleFlash = nullptr;
    GameObject* boss = nullptr;
    std::vector<GameObject*> fires;

    void SetUp() override {
        // The player comes before the pause menu, as in the level: on Escape the controller's own
        // toggle runs first and the menu's resume then clears it.
        player = Object("Player");
        look = player->AddComponent<FPSController>();
        pause = Object("BossPauseCanvas")->AddComponent<BossPause>();
        for (auto [page, name] : {std::pair{&pause->pauseMenuUI, "PauseMenu"}, {&pause->optionsMenuUI, "Options"},
                                  {&pause->controlsUI, "Controls"}, {&pause->mainMenuUI, "BackToMenu"},
                                  {&pause->quitMenuUI, "Quit"}})
            *page = Object(name, false);
        pause->objectiveText = Object("ObjectiveText");
        pause->sceneId = 2;

        look->m_MouseLook.pg = pause;
        pause->player = player;
        GameObject* eye = Object("PlayerCamera");
        eye->tag = "MainCamera";
        eye->transform->SetParent(player->transform, false);
        eye->transform->localPosition = {0, 1.6f, 0};
        camera = eye->AddComponent<Camera>();

        boss = Box("Manny", {0, 1.6f, 10}, {2, 4, 1});
        boss->tag = "Enemy";
        manny = boss->AddComponent<Animator>();
        Box("Wall", {0, 2, 20}, {40, 4, 1});

        gun = Object("Gun")->AddComponent<GunSystem>();
        gunAnimator = gun->gameObject->AddComponent<Animator>();
        gun->myAnimationController = gunAnimator;
        gun->mannyAnim = manny;
        levelFader = Fader();
        gun->levelFader = levelFader;
        gun->fader = levelFader->gameObject;
        gun->fpsCam = camera;
        gun->damage = 1;
        gun->timeBetweenShooting = 0.1f;
        gun->range = 100;
        gun->originalFOV = 60;
        gun->newFOV = 40;
        gun->whatIsEnemy = Physics::DefaultRaycastLayers;
        gun->bp = pause;
        crosshair = ImageOn("Crosshair", 1);
        gun->crosshair = crosshair;
        pause->crosshair = crosshair->gameObject;
        GameObject* barObject = Object("BossHealthBar");
        bar = barObject->AddComponent<Slider>();
        auto* gradient = barObject->AddComponent<Gradient>();
        gradient->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        gradient->times = {0, 1};
        fill = ImageOn("BossHealthFill", 1);
        gun->healthSlider = bar;
        gun->gradient = gradient;
        gun->fill = fill;
        bar->fillImage = fill;
        muzzleFlash = Object("MuzzleFlash");
        gun->muzzleFlash = muzzleFlash;
        GameObject* templates = Object("Templates", false);
        GameObject* hole = Object("BulletHole");
        hole->tag = "BulletHole";
        hole->transform->SetParent(templates->transform, false);
        gun->bulletHoleGraphic = hole;
        for (GameObjectRef* effect : {&gun->fireComplex, &gun->fire, &gun->flames, &gun->glow, &gun->sparks_rising,
                                      &gun->fireLight}) {
            fires.push_back(Object("FireEffect", false));
            *effect = fires.back();
        }
        Frames(1);
    }

    static GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size) {
        GameObject* o = Object(name);
        o->transform->localPosition = at;
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    void Mouse(int button, bool held) { engine.feed.MouseButton(button, held); }
    // The primary button held for `frames` frames, then let go.
    void Fire(int frames) {
        Mouse(0, true);
        Frames(frames);
        Mouse(0, false);
        Frames(1);
    }
    int BulletHoles() const {
        int n = 0;
        for (GameObject* o : GameObject::FindGameObjectsWithTag("BulletHole")) n += o->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // The attack sequence as the fight and the boss's events start it.
    void Attack() { gun->StartSequence(gun->RandomAttack()); }
};

}  // namespace boss_test
