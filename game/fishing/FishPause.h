#pragma once
// The fishing scene's pause menu, opened and closed with Escape while `CanPause` holds (the stop
// and tutorial panels clear it). Its collection page fills in as fish are caught, refreshed every
// frame, also while paused.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"
#include "game/flow/LoadingScreen.h"
#include "game/fishing/FishCatalogue.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class GoneFishing;

class FishPause : public Behaviour, public LoadingScreen {
public:
    bool GameIsPaused = false;
    bool CanPause = true;
    Ref<GameManager> gm;
    Ref<GoneFishing> gf;
    GameObjectRef infoButton, stopButton;
    GameObjectRef pauseBG, pauseMenuUI;
    GameObjectRef collectionUI, returnMenuUI, optionsMenuUI, mainMenuUI, quitMenuUI;
    // The catch message and the mini-game's two press prompts, hidden behind the menu.
    GameObjectRef fishCaughtText, spacebar, spaceQte;
    int sceneId = 0;
    int menuId = 0;
    AudioSourceRef pauseSound;
    // Slot k (1 to 22) is nullK and actualK: the empty look, and the caught fish.
    GameObjectRef null1, null2, null3, null4, null5, null6, null7, null8, null9, null10, null11, null12, null13, null14,
        null15, null16, null17, null18, null19, null20, null21, null22;
    GameObjectRef actual1, actual2, actual3, actual4, actual5, actual6, actual7, actual8, actual9, actual10, actual11,
        actual12, actual13, actual14, actual15, actual16, actual17, actual18, actual19, actual20, actual21, actual22;

    using Slots = std::array<GameObjectRef FishPause::*, FishCatalogue::slotCount>;
    static const Slots nullSlots;
    static const Slots actualSlots;

    void Pause();
    void Resume();
    void MainMenu();
    void CloseMainMenu();
    void ReturnMenu();
    void CloseReturnMenu();
    void QuitMenu();
    void CloseQuitMenu();
    void CollectionMenu();
    void CloseCollectionMenu();
    void OptionsMenu();
    void CloseOptionsMenu();
    void PauseMenu() {}
    void QuitGame() {}
    void LoadLevel();
    void LoadMenu();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
