/*
 * Start fetches the game manager, Update copies from it into saveGameData, and SaveToFile writes
 * that copy rather than reading the manager itself.
 */
#include "game/state/SavedGame.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/state/SaveFile.h"

namespace game {

// Replaces any gm set through the registered field; if the result is null, Update skips the copy
// and saveGameData keeps its last contents.
void SavedGame::Start() { gm = GameManager::gameManagerInstance; }

void SavedGame::Update() {
    if (gm) saveGameData.CopyFrom(*gm);
    if (Input::anyKey() && gameWasSaved) gameWasSaved->SetActive(false);
}

void SavedGame::SaveToFile() {
    std::string error;
    if (!SaveFile::Write(directoryName, saveName, saveGameData, &error)) {
        Debug::LogWarning("The game was not saved: " + error);
        return;
    }
    if (gameWasSaved) gameWasSaved->SetActive(true);
}

REGISTER_COMPONENT(SavedGame, Behaviour) {
    type.Field("gm", &SavedGame::gm)
        .Field("saveName", &SavedGame::saveName)
        .Field("directoryName", &SavedGame::directoryName)
        .Field("gameWasSaved", &SavedGame::gameWasSaved)
        .Method("SaveToFile", &SavedGame::SaveToFile);
}

}  // namespace game
