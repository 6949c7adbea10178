/*
 * Runs the death scene in two stages: Start hides the choices and the loading screen and starts
 * the timed wait, then the panel appears and its three methods each start a load. ContinueGame and
 * ContinuePlane load the same scene and differ only in the seal count.
 */
#include "game/characters/Death.h"

#include "engine/present/Cursor.h"
#include "game/flow/Shown.h"

namespace game {

void Death::Start() {
    gm = GameManager::gameManagerInstance;
    Hide(deathChoices);
    HideLoadingScreen();
    StartSequence(DeathOfYou());
}

Sequence Death::DeathOfYou() {
    co_await WaitSeconds(timeToWait);
    Show(deathChoices);
    // The pointer is freed only now, together with the panel that needs it.
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
}

// A second press while a load runs starts another; the first to finish changes the scene.
void Death::ContinueGame() {
    // Cleared before the load starts, so the reloaded level begins with no seals; ContinuePlane
    // leaves the count as it is.
    if (gm) gm->sealNum = 0;
    StartSequence(LoadSceneAsync(sceneId));
}

void Death::ContinuePlane() { StartSequence(LoadSceneAsync(sceneId)); }

void Death::QuitGame() { StartSequence(LoadSceneAsync(menuId)); }

REGISTER_COMPONENT(Death, Behaviour) {
    type.Field("gm", &Death::gm).Field("deathChoices", &Death::deathChoices);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &Death::sceneId)
        .Field("menuId", &Death::menuId)
        .Field("timeToWait", &Death::timeToWait)
        .Method("ContinueGame", &Death::ContinueGame)
        .Method("ContinuePlane", &Death::ContinuePlane)
        .Method("QuitGame", &Death::QuitGame);
}

}  // namespace game
