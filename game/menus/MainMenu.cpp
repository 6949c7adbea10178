#include "game/menus/MainMenu.h"

#include "engine/core/Log.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/flow/Fade.h"
#include "game/flow/Shown.h"

namespace game {

// The endings run from a level into the menu with no pause page on the way, so the mouse may
// still be held for looking; the menu is there to be pointed at.
void MainMenu::Start() {
    gm = GameManager::gameManagerInstance;
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
}

// Continue needs somewhere to go: a continue point, or a beaten game (which then restarts at 0).
void MainMenu::Update() {
    if (loadButton && gm) loadButton->interactable = gm->lastSavedAddress != 0 || gm->beatTheGame;
}

void MainMenu::TurnPage(const std::string& cameraTrigger, std::initializer_list<GameObjectRef> hide,
                        const GameObjectRef& show) {
    if (cameraAnim) cameraAnim->SetTrigger(cameraTrigger);
    for (const GameObjectRef& page : hide) Hide(page);
    Show(show);
}

void MainMenu::PlayGame() { TurnPage("start1", {mainMenuObjects}, playAreYouSure); }
void MainMenu::Controls() { TurnPage("controls", {mainMenuObjects}, controlsUI); }
void MainMenu::OptionsMenu() { TurnPage("options", {mainMenuObjects}, optionsMenu); }
void MainMenu::QuitGame() { TurnPage("quit", {mainMenuObjects}, quitGameMenu); }

void MainMenu::ReturnToMain() {
    TurnPage("default", {playAreYouSure, controlsUI, optionsMenu, quitGameMenu}, mainMenuObjects);
}

void MainMenu::ContinueGame() {
    // The continue point is read when the load happens, not when the button is pressed.
    StartSequence(Leave("cont", mainMenuObjects, [this] { SceneManager::LoadScene(gm ? gm->lastSavedAddress : 0); }));
}

void MainMenu::ReallyPlayGame() {
    if (gm) gm->ResetForNewGame();
    StartSequence(Leave("start2", playAreYouSure, [this] { SceneManager::LoadScene(levelToLoad); }));
}

void MainMenu::QuitToDesktop() {
    Debug::Log("quitting...");
    Application::Quit();
}

Sequence MainMenu::Leave(std::string cameraTrigger, GameObjectRef page, std::function<void()> load) {
    if (mainMenuMusic) mainMenuMusic->Stop();
    if (cameraAnim) cameraAnim->SetTrigger(cameraTrigger);
    Hide(page);
    co_await WaitSeconds(2);
    co_await Fade(fadeAnim, 3);
    load();
}

REGISTER_COMPONENT(MainMenu, Behaviour) {
    type.Field("gm", &MainMenu::gm)
        .Field("cameraAnim", &MainMenu::cameraAnim)
        .Field("fadeAnim", &MainMenu::fadeAnim)
        .Field("mainMenuObjects", &MainMenu::mainMenuObjects)
        .Field("playAreYouSure", &MainMenu::playAreYouSure)
        .Field("controlsUI", &MainMenu::controlsUI)
        .Field("optionsMenu", &MainMenu::optionsMenu)
        .Field("quitGameMenu", &MainMenu::quitGameMenu)
        .Field("levelToLoad", &MainMenu::levelToLoad)
        .Field("mainMenuMusic", &MainMenu::mainMenuMusic)
        .Field("loadButton", &MainMenu::loadButton)
        .Method("ContinueGame", &MainMenu::ContinueGame)
        .Method("PlayGame", &MainMenu::PlayGame)
        .Method("ReallyPlayGame", &MainMenu::ReallyPlayGame)
        .Method("Controls", &MainMenu::Controls)
        .Method("ReturnToMain", &MainMenu::ReturnToMain)
        .Method("OptionsMenu", &MainMenu::OptionsMenu)
        .Method("QuitGame", &MainMenu::QuitGame)
        .Method("QuitToDesktop", &MainMenu::QuitToDesktop);
}

}  // namespace game
