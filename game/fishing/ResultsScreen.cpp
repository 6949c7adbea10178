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
    if (gm) gm->hasLighter = gm->goodEnding = gm->hasCrank = gm->hasKey = gm->hasKnife = gm->hasDynamite = false;
    sceneId = SceneIndex::lighthouse;
    StartSequence(ChangeLevel());
}

void ResultsScreen::QuitToMenu() {
    if (gm) {
        gm->caughtFish = false;
        gm->cocoNum = gm->frondNum = gm->sealNum = 0;
        gm->hasCrank = gm->hasKey = gm->hasKnife = gm->hasDynamite = gm->hasLighter = gm->goodEnding = false;
        gm->lastSavedAddress = SceneIndex::arrival;
    }
    sceneId = SceneIndex::startup;
    StartSequence(ChangeLevel());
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
