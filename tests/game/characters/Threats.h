#pragma once
// A flat beach built in code for the chaser and the player's wounds: a floor, the player with its
// hit box (layer 9), a chaser on Ignore Raycast with agent, body mover, footstep source and chase
// music, and a rest point. Walls go on layer 8, the sight's obstruction layer. Every frame is one
// physics step; a build list of empty scenes lets a death load a scene by index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/present/AudioLog.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/characters/AICharacterControl.h"
#include "support/CodeScenes.h"

namespace characters_test {

using namespace engine;
using namespace game;

inline constexpr int kObstruction = 8;
inline constexpr int kHitBox = 9;

class Threats : public ::testing::Test {
protected:
    Engine engine;
    GameObject* player = nullptr;
    GameObject* hitBox = nullptr;
    GameObject* chaserObject = nullptr;
    AICharacterControl* chaser = nullptr;
    NavAgent* agent = nullptr;
    AudioSource* music = nullptr;
    GameObject* rest = nullptr;

    Threats() {
        Random::InitState(3);
        std::vector<std::pair<std::string, testing_support::CodeSceneSource::Builder>> scenes;
        for (int i = 0; i < 20; ++i) scenes.push_back({"scene" + std::to_string(i), [] {}});
        testing_support::InstallScenes(engine, scenes);
        engine.LoadFirstScene(0);
        AudioLog::ClearHistory();
    }

    // The chaser at its rest point at the origin, facing +Z, the player `ahead` units in front of it.
    void BuildChase(float ahead = 5, float radius = 10) {
        Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, 0);
        player = GameObject::Create("Player");
        player->tag = "Player";
        player->transform->localPosition = {0, 0, ahead};
        hitBox = GameObject::Create("HitBox");
        hitBox->layer = kHitBox;
        hitBox->transform->SetParent(player->transform, false);
        auto* capsule = hitBox->AddComponent<CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->radius = 0.45f;
        capsule->height = 1.5f;
        capsule->center = {0, 0.75f, 0};

        rest = GameObject::Create("RestPoint");
        music = GameObject::Create("ChaseMusic")->AddComponent<AudioSource>();
        music->clip = {"chase", 60};
        music->loop = true;
        music->playOnAwake = false;

        chaserObject = GameObject::Create("Chaser");
        chaserObject->layer = 2;
        agent = chaserObject->AddComponent<NavAgent>();
        agent->speed = 2;
        agent->stoppingDistance = 1;
        chaserObject->AddComponent<BodyMover>();
        chaserObject->AddComponent<AudioSource>()->playOnAwake = false;
        chaser = chaserObject->AddComponent<AICharacterControl>();
        chaser->target = rest->transform;  // unaware, it stands at its rest point
        chaser->radius = radius;
        chaser->nonTarget = rest;
        chaser->hitBox = hitBox;
        chaser->targetMask = 1 << kHitBox;
        chaser->obstructionMask = 1 << kObstruction;
        chaser->chaseMusic = music;
        chaser->sandFootsteps = {{"sand1", 0.3f}, {"sand2", 0.3f}};
        chaser->tileFootsteps = {{"tile1", 0.3f}};
    }

    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size, int layer) {
        GameObject* o = GameObject::Create(name);
        o->layer = layer;
        o->transform->localPosition = position;
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // A wall across the line of sight, `z` along the chaser's forward.
    BoxCollider* Wall(float z, const std::string& tag = "Untagged", int layer = kObstruction) {
        BoxCollider* wall = Box("Wall", {0, 1.5f, z}, {6, 3, 0.2f}, layer);
        wall->gameObject->tag = tag;
        return wall;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(Time::fixedDeltaTime);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / Time::fixedDeltaTime + 0.5)); }
    int ActiveIndex() { return engine.activeScene().buildIndex; }

    // One-shots of the chaser's footsteps since the history was last cleared.
    static int Footsteps(const std::string& stem) {
        int n = 0;
        for (const AudioEvent& e : AudioLog::History())
            if (e.kind == AudioEventKind::PlayOneShot && e.clip.rfind(stem, 0) == 0) ++n;
        return n;
    }
};

}  // namespace characters_test
