#pragma once
// A level in code for the items: the game state, the message line with its fade animation, and a
// player whose ray looks along +Z from the origin at eye height. Stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "engine/present/Renderer.h"
#include "engine/present/Text.h"
#include "engine/runtime/Engine.h"
#include "game/interaction/Item.h"
#include "game/interaction/PlayerInteract.h"
#include "game/state/GameManager.h"
#include "support/CodeScenes.h"

class ItemScene : public ::testing::Test {
protected:
    static constexpr float eyeHeight = 1.6f;

    engine::Engine engine;
    game::GameManager* gm = nullptr;
    engine::Text* line = nullptr;
    engine::Animator* fade = nullptr;
    engine::Text* prompt = nullptr;

    ItemScene() {
        testing_support::InstallScenes(engine, {{"level", [] {}}});
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        engine::GameObject* message = engine::GameObject::Create("InteractText");
        line = message->AddComponent<engine::Text>();
        fade = message->AddComponent<engine::Animator>();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // An item of type T on its own object, wired to the message line and saying `text`.
    template <class T>
    T* Place(const std::string& name, const std::string& text = "") {
        T* item = engine::GameObject::Create(name)->AddComponent<T>();
        item->interactText = line;
        item->m_Animator = fade;
        item->text = text.empty() ? name + " says so" : text;
        return item;
    }
    // The same, as something the ray can find: a box at `distance` straight ahead at eye height.
    template <class T>
    T* PlaceAhead(const std::string& name, float distance = 2) {
        T* item = Place<T>(name);
        InReach(*item, name, distance);
        return item;
    }
    // Any interactable, on its own object where the ray can find it.
    template <class T>
    T* Ahead(const std::string& name, float distance = 2) {
        T* thing = engine::GameObject::Create(name)->AddComponent<T>();
        InReach(*thing, name, distance);
        return thing;
    }
    static void InReach(game::Interactable& thing, const std::string& name, float distance) {
        thing.gameObject->transform->SetPosition({0, eyeHeight, distance});
        thing.gameObject->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.5f);
        thing.gameObject->AddComponent<engine::Renderer>();
        thing.promptMessage = "Use " + name;
    }
    static engine::AudioSource* Sound(const std::string& name) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->clip = {name, 1.0f};
        source->playOnAwake = false;
        return source;
    }
    static engine::GameObject* Object(const std::string& name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object;
    }

    // The player: a camera at eye height looking along +Z, the ray and its prompt line.
    void Player() {
        engine::GameObject* camera = Object("PlayerCamera");
        camera->transform->SetPosition({0, eyeHeight, 0});
        engine::GameObject* player = Object("Player");
        prompt = Object("PromptText")->AddComponent<engine::Text>();
        player->AddComponent<game::PlayerUI>()->promptText = prompt;
        auto* ray = player->AddComponent<game::PlayerInteract>();
        ray->cam = camera->AddComponent<engine::Camera>();
        ray->distance = 3;
        ray->mask = 1;
    }
    // "E" down for one frame, then up for one.
    void PressE() {
        engine.feed.TouchButton("E", true);
        Frames(1);
        engine.feed.TouchButton("E", false);
        Frames(1);
    }
    // Whether the line's fade was asked to start since the last call.
    bool FadeStarted() {
        const bool started = fade->GetBool("isFading");
        fade->ResetTrigger("isFading");
        return started;
    }
};
