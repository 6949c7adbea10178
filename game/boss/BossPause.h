#pragma once
// The boss level's pause menu. It follows the level pause menu with its pages, but the engine's
// Escape key opens and closes it whatever else holds the screen, it sends no advert requests,
// it switches the dialogue layer rather than the interaction ray, and resuming gives the
// look-only player its look back.
#include "engine/core/GameObject.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Canvas.h"

namespace game {
using namespace engine;

class BossPause : public Behaviour {
public:
    bool GameIsPaused = false;
    bool CanPause = true;  // kept for the scene data; the Escape toggle does not consult it
    GameObjectRef objectiveText;
    GameObjectRef crosshair;
    GameObjectRef pauseMenuUI;
    GameObjectRef optionsMenuUI;
    GameObjectRef controlsUI;
    GameObjectRef mainMenuUI;
    GameObjectRef quitMenuUI;
    Ref<Canvas> dialogueText;
    GameObjectRef player;
    AudioSourceRef pauseSound;
    int sceneId = 0;

    void Pause();
    void Resume();
    void PauseMenu() {}
    void MainMenu();
    void CloseMainMenu();
    void OptionsMenu();
    void CloseOptionsMenu();
    void ControlsMenu();
    void CloseControlsMenu();
    void QuitMenu();
    void CloseQuitMenu();
    void LoadMenu();
    void QuitGame();

protected:
    void Start() override;
    void Update() override;

private:
    void TurnPage(bool showCursor, const GameObjectRef& hide, const GameObjectRef& show);
};

}  // namespace game
