#pragma once
// A level in code for the dialogue characters: the game state, the pause controller, a player
// with controller and crouch, the dialogue box, choice panel, black box, objective line,
// crosshair, fader and loading screen, and a second scene to leave for. Stepped at 60 frames a
// second; the character is used by calling BaseInteract, as the interaction ray does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Cursor.h"
#include "engine/present/Text.h"
#include "engine/runtime/Engine.h"
#include "game/characters/DialogueCharacter.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/player/FirstPersonController.h"
#include "game/state/GameManager.h"
#include "support/CodeScenes.h"

namespace characters_test {

using namespace engine;
using namespace game;

class TalkScene {
protected:
    static constexpr int nextScene = 1;

    Engine engine;
    GameManager* gm = nullptr;
    PauseGame* pause = nullptr;
    GameObject* player = nullptr;
    FirstPersonController* fpc = nullptr;
    Crouch* crouch = nullptr;
    GameObject* choices = nullptr;
    GameObject* lookAtTrigger = nullptr;
    GameObject* blackBox = nullptr;
    GameObject* objectiveText = nullptr;
    GameObject* tylerText = nullptr;
    GameObject* dialogueSquare = nullptr;
    GameObject* crosshair = nullptr;
    GameObject* loadingScreen = nullptr;
    Text* display = nullptr;
    Animator* fader = nullptr;
    Animator* animation = nullptr;
    BoxCollider* box = nullptr;

    TalkScene() {
        testing_support::InstallScenes(engine, {{"level", [] {}}, {"next", [] {}}});
        EXPECT_TRUE(engine.LoadFirstScene(0));
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        pause = GameObject::Create("PauseCanvas")->AddComponent<PauseGame>();
        player = GameObject::Create("Player");
        player->AddComponent<CharacterController>();
        crouch = player->AddComponent<Crouch>();
        fpc = player->AddComponent<FirstPersonController>();
        choices = Object("Choices", false);
        lookAtTrigger = Object("LookAtTrigger", false);
        blackBox = Object("BlackBox", false);
        objectiveText = Object("ObjectiveText");
        tylerText = Object("TylerText", false);
        dialogueSquare = Object("DialogueSquare", false);
        crosshair = Object("Crosshair");
        loadingScreen = Object("LoadingScreen");
        display = Object("TextDisplay")->AddComponent<Text>();
        fader = Object("Fader")->AddComponent<Animator>();
    }

    static GameObject* Object(const std::string& name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(active);
        return object;
    }

    // A character of type T on its own object, which is also its interaction box.
    template <class T>
    T* Place(std::vector<std::string> sentences) {
        GameObject* object = GameObject::Create("Character");
        box = object->AddComponent<BoxCollider>();
        animation = object->AddComponent<Animator>();
        T* c = object->AddComponent<T>();
        c->choices = choices;
        c->lookAtTrigger = lookAtTrigger;
        c->blackBox = blackBox;
        c->objectiveText = objectiveText;
        c->tylerText = tylerText;
        c->dialogueSquare = dialogueSquare;
        c->sentences = std::move(sentences);
        c->textDisplay = display;
        c->myAnimationController = animation;
        c->pg = pause;
        c->cr = crouch;
        c->crosshair = crosshair;
        c->player = player;
        c->tylerInteractBox = object;
        c->loadingScreen = loadingScreen;
        c->sceneId = nextScene;
        return c;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // The touch button "Space" or a keyboard key down for one frame, then up for one.
    void Tap(const std::string& touchButton) {
        engine.feed.TouchButton(touchButton, true);
        Frames(1);
        engine.feed.TouchButton(touchButton, false);
        Frames(1);
    }
    void Tap(KeyCode key) {
        engine.feed.Key(key, true);
        Frames(1);
        engine.feed.Key(key, false);
        Frames(1);
    }
    // Whether `animator` was asked for `trigger` since the last call.
    static bool Fired(Animator* animator, const std::string& trigger) {
        const bool fired = animator->GetBool(trigger);
        animator->ResetTrigger(trigger);
        return fired;
    }
    int activeScene() { return engine.activeScene().buildIndex; }
};

}  // namespace characters_test
