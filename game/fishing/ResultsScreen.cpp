#include "game/fishing/ResultsScreen.h"

#include "engine/present/Cursor.h"
#include "game/flow/Fade.h"
#include "game/flow/SceneIndex.h"

namespace game {

void ResultsScreen::Start() {
    gm = GameManager::gameManagerInstance;
    HideLoadingScreen();
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
}

void ResultsScreen::ContinueGame() {
    if (gm) gm->ResetForFishingContinue();
    sceneId = SceneIndex::lighthouse;
    StartSequence(ChangeLevel());
}

void ResultsScreen::QuitToMenu() {
    if (gm) gm->ResetForFishingQuit();
    quitting = true;
    sceneId = SceneIndex::startup;
    StartSequence(ChangeLevel());
}

// The results are a continue point of their own, so the game state's every-frame rule would put
// the arrival back to this scene during the fade and the load; the quit holds it until the end.
void ResultsScreen::LateUpdate() {
    if (quitting && gm) gm->lastSavedAddress = SceneIndex::arrival;
}

Sequence ResultsScreen::ChangeLevel() {
    co_await Fade(fadeAnim, 3);
    co_await LoadSceneAsync(sceneId);
}

REGISTER_COMPONENT(ResultsScreen, Behaviour) {
    type.Field("gm", &ResultsScreen::gm).Field("sceneId", &ResultsScreen::sceneId).Field("fadeAnim", &ResultsScreen::fadeAnim);
    RegisterLoadingScreen(type);
    type.Method("ContinueGame", &ResultsScreen::ContinueGame).Method("QuitToMenu", &ResultsScreen::QuitToMenu);
}

}  // namespace game
