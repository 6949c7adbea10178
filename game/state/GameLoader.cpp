/*
 * Copies the save file into the live GameManager on request and shows a notice, which Update hides
 * once a key is reported. Until a save exists, Update also writes default volumes and display
 * flags every frame.
 */
#include "game/state/GameLoader.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/state/SaveFile.h"

namespace game {

void GameLoader::Start() { gm = GameManager::gameManagerInstance; }

void GameLoader::Update() {
    // Every frame while no save exists, so these cannot be changed here until one does.
    if (gm && !SaveFile::Exists(saveDirectory, saveName)) {
        gm->musicVol = 1;
        gm->sfxVol = 1;
        gm->isFullscreen = true;
        gm->isVSync = true;
    }
    if (Input::anyKey() && gameWasLoaded) gameWasLoaded->SetActive(false);
}

void GameLoader::LoadFromFile() {
    // The file is read into a local first, so a failed read leaves the game state and the notice
    // as they were.
    SaveGameData data;
    std::string error;
    if (!SaveFile::Read(saveDirectory, saveName, data, &error)) {
        Debug::LogWarning("The save was not loaded: " + error);
        return;
    }
    if (gm) data.CopyTo(*gm);
    if (gameWasLoaded) gameWasLoaded->SetActive(true);
}

REGISTER_COMPONENT(GameLoader, Behaviour) {
    type.Field("gm", &GameLoader::gm)
        .Field("saveDirectory", &GameLoader::saveDirectory)
        .Field("saveName", &GameLoader::saveName)
        .Field("gameWasLoaded", &GameLoader::gameWasLoaded)
        .Method("LoadFromFile", &GameLoader::LoadFromFile);
}

}  // namespace game
