#pragma once
// A first scene as a player meets it: the game state, a save button's SavedGame and a load
// button's GameLoader with their notices (hidden), run in a temporary working directory.
#include "SceneGame.h"
#include "TempWorkingDirectory.h"
#include "engine/core/GameObject.h"
#include "game/state/GameLoader.h"
#include "game/state/GameManager.h"
#include "game/state/SavedGame.h"

struct SaveGameFixture {
    TempWorkingDirectory directory;
    SceneGame game;
    engine::Ref<game::GameManager> gm;
    engine::Ref<game::SavedGame> saver;
    engine::Ref<game::GameLoader> loader;
    engine::Ref<engine::GameObject> savedNotice, loadedNotice;

    explicit SaveGameFixture(bool withLoader = true) {
        game.scenes->builders[0] = [this, withLoader] {
            engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
            savedNotice = engine::GameObject::Create("GameWasSaved");
            loadedNotice = engine::GameObject::Create("GameWasLoaded");
            savedNotice->SetActive(false);
            loadedNotice->SetActive(false);
            saver = engine::GameObject::Create("SaveButton")->AddComponent<game::SavedGame>();
            saver->gameWasSaved = savedNotice;
            if (withLoader) {
                loader = engine::GameObject::Create("LoadButton")->AddComponent<game::GameLoader>();
                loader->gameWasLoaded = loadedNotice;
            }
        };
        game.Load(0);
        gm = game::GameManager::gameManagerInstance;
    }
};
