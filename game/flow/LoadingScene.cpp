/*
 * Lets a bound method start the shared asynchronous load, with the loading screen hidden until
 * then.
 */
#include "game/flow/LoadingScene.h"

namespace game {

void LoadingScene::Start() { HideLoadingScreen(); }

void LoadingScene::LoadScene(int sceneId) { StartSequence(LoadSceneAsync(sceneId)); }

REGISTER_COMPONENT(LoadingScene, Behaviour) {
    RegisterLoadingScreen(type);
    type.Method("LoadScene", &LoadingScene::LoadScene);
}

}  // namespace game
