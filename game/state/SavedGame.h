#pragma once
// Keeps a copy of the saved subset of the game state, refreshed every frame, and writes it to
// the save file when the save button asks. The notice shows until the player presses anything.
#include <string>

#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameData.h"

namespace game {
using namespace engine;

class SavedGame : public Behaviour {
public:
    Ref<GameManager> gm;
    std::string saveName = "saveGame";
    std::string directoryName = "Saves";
    SaveGameData saveGameData;
    GameObjectRef gameWasSaved;

    // Writes the copy made on the most recent frame; a failed save shows no notice.
    void SaveToFile();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
