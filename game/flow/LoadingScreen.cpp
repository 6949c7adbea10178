/*
 * Polls an asynchronous load once a frame and mirrors its progress on the bar; an unwired screen
 * or bar is skipped.
 */
#include "game/flow/LoadingScreen.h"

#include "engine/runtime/Engine.h"
#include "game/flow/Shown.h"

namespace game {

Sequence LoadingScreen::LoadSceneAsync(int sceneId) {
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(sceneId);
    Show(loadingScreen);
    while (!operation->isDone) {
        // Progress 0.45 gives 0.45 / 0.9 = 0.5, a half-full bar.
        if (loadingBarFill) loadingBarFill->fillAmount = BarFill(operation->progress);
        co_await NextFrame();
    }
    if (!operation->error.empty()) Hide(loadingScreen);
}

void LoadingScreen::HideLoadingScreen() { Hide(loadingScreen); }

}  // namespace game
