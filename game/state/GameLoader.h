#pragma once
// Reads the save file back into the game state when the load button asks, and while no save
// exists holds the four display and sound settings at their first-run values.
#include <string>

#include "engine/core/GameObject.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class GameLoader : public Behaviour {
public:
    Ref<GameManager> gm;
    std::string saveDirectory = "Saves";
    std::string saveName = "saveGame";
    GameObjectRef gameWasLoaded;

    // Replaces the 48 saved fields of the game state, or nothing at all if the file is not a save.
    void LoadFromFile();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
