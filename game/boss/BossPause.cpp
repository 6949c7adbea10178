/*
 * Runs the boss level's pause menu. Escape switches between `Pause` and `Resume`, which change the
 * global time scale, listener and cursor together with the menu objects. The page methods swap one
 * menu object for another and leave the paused state alone. Leaving for another scene has to undo
 * the global changes first, because they do not belong to this scene.
 */
#include "game/boss/BossPause.h"

#include "engine/input/Input.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/boss/FPSController.h"
#include "game/flow/Shown.h"

namespace game {

void BossPause::Start() {
    Cursor::lockState = CursorLockMode::Confined;
    Cursor::visible = false;
    // Heard while the listener holds every other sound of the fight.
    if (pauseSound) {
        // `Pause` starts this sound just before it pauses the listener, which would otherwise
        // silence it at once.
        pauseSound->ignoreListenerPause = true;
        pauseSound->ignoreListenerVolume = true;
    }
}

void BossPause::Update() {
    // `Update` still runs at a time scale of 0, so the same key can also end the pause.
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (GameIsPaused) {
        Resume();
        Cursor::visible = false;
    } else {
        Pause();
        // `Pause` does not touch the cursor itself, so it is shown here for the menu.
        Cursor::visible = true;
    }
}

void BossPause::Pause() {
    if (pauseSound) pauseSound->Play();
    AudioListener::pause = true;
    Hide(objectiveText);
    Show(pauseMenuUI);
    Hide(crosshair);
    // Only the canvas component is switched off; its object stays active, so its other components
    // are not deactivated with it.
    if (dialogueText) dialogueText->enabled = false;
    Time::timeScale = 0;
    // `GunSystem` reads this flag to ignore shooting and aiming while the menu is open.
    GameIsPaused = true;
}

void BossPause::Resume() {
    Cursor::visible = false;
    AudioListener::pause = false;
    Show(objectiveText);
    // The pause can end from whichever page is open, so all of them are hidden, not just the
    // first.
    HideAll({pauseMenuUI, optionsMenuUI, controlsUI, mainMenuUI, quitMenuUI});
    Show(crosshair);
    Time::timeScale = 1;
    if (dialogueText) dialogueText->enabled = true;
    GameIsPaused = false;
    // A resume that comes without an Escape press never reaches the player's own key toggle, so
    // its paused state is cleared directly.
    if (FPSController* controller = player ? player->GetComponent<FPSController>() : nullptr) controller->Resume();
}

void BossPause::TurnPage(bool showCursor, const GameObjectRef& hide, const GameObjectRef& show) {
    if (showCursor) Cursor::visible = true;
    // The `game::` prefix is needed: inside this class the plain name finds the three-argument
    // member and hides the free function.
    game::TurnPage(hide, show);
}

// The main menu and quit pages also force the cursor visible; the options and controls pages leave
// it as it was.
void BossPause::MainMenu() { TurnPage(true, pauseMenuUI, mainMenuUI); }
void BossPause::CloseMainMenu() { TurnPage(false, mainMenuUI, pauseMenuUI); }
void BossPause::OptionsMenu() { TurnPage(false, pauseMenuUI, optionsMenuUI); }
void BossPause::CloseOptionsMenu() { TurnPage(false, optionsMenuUI, pauseMenuUI); }
void BossPause::ControlsMenu() { TurnPage(false, pauseMenuUI, controlsUI); }
void BossPause::CloseControlsMenu() { TurnPage(false, controlsUI, pauseMenuUI); }
void BossPause::QuitMenu() { TurnPage(true, pauseMenuUI, quitMenuUI); }
void BossPause::CloseQuitMenu() { TurnPage(false, quitMenuUI, pauseMenuUI); }

// GameIsPaused stays as it is: the pause menu ends with its scene.
void BossPause::LoadMenu() {
    // Time scale and listener pause are global and outlast the scene; left as they are, the next
    // scene would start frozen and silent.
    Time::timeScale = 1;
    AudioListener::pause = false;
    SceneManager::LoadScene(sceneId);
}

void BossPause::QuitGame() { Application::Quit(); }

REGISTER_COMPONENT(BossPause, Behaviour) {
    type.Field("GameIsPaused", &BossPause::GameIsPaused)
        .Field("CanPause", &BossPause::CanPause)
        .Field("objectiveText", &BossPause::objectiveText)
        .Field("crosshair", &BossPause::crosshair)
        .Field("pauseMenuUI", &BossPause::pauseMenuUI)
        .Field("optionsMenuUI", &BossPause::optionsMenuUI)
        .Field("controlsUI", &BossPause::controlsUI)
        .Field("mainMenuUI", &BossPause::mainMenuUI)
        .Field("quitMenuUI", &BossPause::quitMenuUI)
        .Field("dialogueText", &BossPause::dialogueText)
        .Field("player", &BossPause::player)
        .Field("pauseSound", &BossPause::pauseSound)
        .Field("sceneId", &BossPause::sceneId)
        .Method("Pause", &BossPause::Pause)
        .Method("Resume", &BossPause::Resume)
        .Method("PauseMenu", &BossPause::PauseMenu)
        .Method("MainMenu", &BossPause::MainMenu)
        .Method("CloseMainMenu", &BossPause::CloseMainMenu)
        .Method("OptionsMenu", &BossPause::OptionsMenu)
        .Method("CloseOptionsMenu", &BossPause::CloseOptionsMenu)
        .Method("ControlsMenu", &BossPause::ControlsMenu)
        .Method("CloseControlsMenu", &BossPause::CloseControlsMenu)
        .Method("QuitMenu", &BossPause::QuitMenu)
        .Method("CloseQuitMenu", &BossPause::CloseQuitMenu)
        .Method("LoadMenu", &BossPause::LoadMenu)
        .Method("QuitGame", &BossPause::QuitGame);
}

}  // namespace game
