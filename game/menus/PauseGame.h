#pragma once
// The level's pause controller. Its three flags are the level's shared pause state: other
// components read GameIsPaused, and forbid the toggle through CanPause and PauseOverride while
// their own overlay, choice or scene change holds the screen.
#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"
#include "game/interaction/PlayerInteract.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class PauseGame : public Behaviour {
public:
    Ref<GameManager> gm;
    Ref<PlayerInteract> pi;
    bool GameIsPaused = false;
    bool CanPause = true;
    bool PauseOverride = false;
    GameObjectRef playerText;
    GameObjectRef objectiveText;
    GameObjectRef interactText;
    GameObjectRef pauseMenuUI;
    GameObjectRef controlsUI;
    GameObjectRef optionsMenuUI;
    GameObjectRef mainMenuUI;
    GameObjectRef quitMenuUI;
    GameObjectRef crosshair;
    AudioSourceRef pauseSound;
    int sceneId = 0;

    void Update1();
    void Pause();
    void Resume();
    void MainMenu();
    void CloseMainMenu();
    void OptionsMenu();
    void CloseOptionsMenu();
    void ControlsMenu();
    void CloseControlsMenu();
    void QuitMenu();
    void CloseQuitMenu();
    void PauseMenu() {}
    void LoadMenu();
    void LoadMenuNew();

protected:
    void Start() override;

private:
    // A sub-page change: the advert request, then the cursor, then the pages.
    void TurnPage(bool showCursor, const GameObjectRef& hide, const GameObjectRef& show);
    // Leaving for a menu scene: the menu must not start frozen or silent.
    void PrepareToLeave();
    void SetHud(bool shown);
};

}  // namespace game
