/*
 * Freezes and releases a level. Pause and Resume switch the clock, the listener, the player's
 * interaction, the HUD and the pages in opposite directions, and Update1 picks between them when
 * the flags allow it. Sub-pages trade places with the pause page through TurnPage, and the two
 * LoadMenu methods undo the freeze before loading a scene. Pausing, resuming, turning a page and
 * leaving each request an advert first.
 */
#include "game/menus/PauseGame.h"

#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/flow/SceneIndex.h"
#include "game/flow/Shown.h"
#include "game/host/ADSS.h"

namespace game {

namespace {
void RequestAdvert() { ADSS::Ins().ShowCustomAd(); }
}  // namespace

void PauseGame::Start() {
    gm = GameManager::gameManagerInstance;
    if (gm) gm->overrideThis = false;
    // Confined keeps the hidden cursor inside the window without pinning it to the centre.
    Cursor::lockState = CursorLockMode::Confined;
    Cursor::visible = false;
    // Heard while the listener holds every other sound of the level.
    if (pauseSound) {
        pauseSound->ignoreListenerPause = true;
        pauseSound->ignoreListenerVolume = true;
    }
}

// Not an override of Update, so it acts once per call: each permitted call flips the state.
void PauseGame::Update1() {
    if (CanPause && !PauseOverride) {
        if (GameIsPaused) {
            Resume();
            Cursor::visible = false;
        } else {
            Pause();
            Cursor::visible = true;
        }
    }
    // A level paused by someone else still gets its cursor back when the button is pressed.
    if (GameIsPaused) Cursor::visible = true;
}

// CanPause and PauseOverride are tested in Update1, not here, so a direct call pauses whatever
// they say. Showing the cursor is likewise left to the caller.
void PauseGame::Pause() {
    RequestAdvert();
    if (pauseSound) pauseSound->Play();
    if (pi) pi->enabled = false;
    AudioListener::pause = true;
    SetHud(false);
    Show(pauseMenuUI);
    Hide(crosshair);
    Time::timeScale = 0;
    GameIsPaused = true;
}

void PauseGame::Resume() {
    RequestAdvert();
    if (pi) pi->enabled = true;
    Cursor::visible = false;
    AudioListener::pause = false;
    SetHud(true);
    // The sub-pages are hidden as well, because Resume may be called while one of them is open.
    HideAll({pauseMenuUI, optionsMenuUI, controlsUI, mainMenuUI, quitMenuUI});
    Show(crosshair);
    Time::timeScale = 1;
    GameIsPaused = false;
}

void PauseGame::SetHud(bool shown) {
    shown ? ShowAll({playerText, objectiveText, interactText}) : HideAll({playerText, objectiveText, interactText});
}

void PauseGame::TurnPage(bool showCursor, const GameObjectRef& hide, const GameObjectRef& show) {
    RequestAdvert();
    if (showCursor) Cursor::visible = true;
    // Qualified, because the member TurnPage hides the free function of the same name inside this
    // class.
    game::TurnPage(hide, show);
}

// An opener hides the pause page and shows its own; the matching closer swaps the two. Passing
// false leaves the cursor as it is and does not hide it.
void PauseGame::MainMenu() { TurnPage(true, pauseMenuUI, mainMenuUI); }
void PauseGame::CloseMainMenu() { TurnPage(false, mainMenuUI, pauseMenuUI); }
void PauseGame::OptionsMenu() { TurnPage(false, pauseMenuUI, optionsMenuUI); }
void PauseGame::CloseOptionsMenu() { TurnPage(false, optionsMenuUI, pauseMenuUI); }
void PauseGame::ControlsMenu() { TurnPage(true, pauseMenuUI, controlsUI); }
void PauseGame::CloseControlsMenu() { TurnPage(false, controlsUI, pauseMenuUI); }
void PauseGame::QuitMenu() { TurnPage(true, pauseMenuUI, quitMenuUI); }
void PauseGame::CloseQuitMenu() { TurnPage(false, quitMenuUI, pauseMenuUI); }

// The time scale and the listener's pause are static and do not belong to the scene, so they have
// to be put back before the load.
void PauseGame::PrepareToLeave() {
    RequestAdvert();
    Time::timeScale = 1;
    if (gm) gm->overrideThis = false;
    AudioListener::pause = false;
}

// GameIsPaused stays as it is: the controller ends with its scene.
void PauseGame::LoadMenu() {
    // Goes to the scene number set in sceneId, whereas LoadMenuNew uses the fixed main menu name.
    PrepareToLeave();
    SceneManager::LoadScene(sceneId);
}

void PauseGame::LoadMenuNew() {
    PrepareToLeave();
    SceneManager::LoadScene(SceneIndex::mainMenuName);
}

REGISTER_COMPONENT(PauseGame, Behaviour) {
    type.Field("gm", &PauseGame::gm)
        .Field("pi", &PauseGame::pi)
        .Field("GameIsPaused", &PauseGame::GameIsPaused)
        .Field("CanPause", &PauseGame::CanPause)
        .Field("PauseOverride", &PauseGame::PauseOverride)
        .Field("playerText", &PauseGame::playerText)
        .Field("objectiveText", &PauseGame::objectiveText)
        .Field("interactText", &PauseGame::interactText)
        .Field("pauseMenuUI", &PauseGame::pauseMenuUI)
        .Field("controlsUI", &PauseGame::controlsUI)
        .Field("optionsMenuUI", &PauseGame::optionsMenuUI)
        .Field("mainMenuUI", &PauseGame::mainMenuUI)
        .Field("quitMenuUI", &PauseGame::quitMenuUI)
        .Field("crosshair", &PauseGame::crosshair)
        .Field("pauseSound", &PauseGame::pauseSound)
        .Field("sceneId", &PauseGame::sceneId)
        .Method("Update1", &PauseGame::Update1)
        .Method("Pause", &PauseGame::Pause)
        .Method("Resume", &PauseGame::Resume)
        .Method("MainMenu", &PauseGame::MainMenu)
        .Method("CloseMainMenu", &PauseGame::CloseMainMenu)
        .Method("OptionsMenu", &PauseGame::OptionsMenu)
        .Method("CloseOptionsMenu", &PauseGame::CloseOptionsMenu)
        .Method("ControlsMenu", &PauseGame::ControlsMenu)
        .Method("CloseControlsMenu", &PauseGame::CloseControlsMenu)
        .Method("QuitMenu", &PauseGame::QuitMenu)
        .Method("CloseQuitMenu", &PauseGame::CloseQuitMenu)
        .Method("PauseMenu", &PauseGame::PauseMenu)
        .Method("LoadMenu", &PauseGame::LoadMenu)
        .Method("LoadMenuNew", &PauseGame::LoadMenuNew);
}

}  // namespace game
