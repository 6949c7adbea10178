#pragma once
// The start-up prompt: offers to load the save when the save file exists, else a fresh start,
// and switches the opening titles on once the question is settled. A beaten game with a save
// skips the question.
#include <string>

#include "game/flow/OpeningTitles.h"
#include "game/state/GameManager.h"

namespace game {

class OpeningLoad : public Behaviour {
public:
    Ref<GameManager> gm;
    Ref<OpeningTitles> ot;
    std::string saveDirectory = "Saves";
    std::string saveName = "saveGame";
    GameObjectRef saveExists;
    GameObjectRef saveDoesNotExist;
    GameObjectRef titleCard;
    GameObjectRef canvasLoader;

    // Bound to the prompt's buttons; LoadGame goes with the loader's LoadFromFile.
    void LoadGame();
    void DoNotLoad();
    void DoNotLoadBeatGame();

protected:
    void Start() override;
    void Update() override;

private:
    void StartTitles();
};

}  // namespace game
