#include "game/flow/LevelEnd.h"

#include "engine/physics/Collider.h"
#include "game/flow/Fade.h"

namespace game {

void LevelEnd::Start() { HideLoadingScreen(); }

// Every entry starts a transition of its own; the first load to finish changes the scene.
void LevelEnd::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) StartSequence(ChangeLevel());
}

Sequence LevelEnd::ChangeLevel() {
    co_await Fade(myAnimationController, 3);
    co_await LoadSceneAsync(sceneId);
}

REGISTER_COMPONENT(LevelEnd, Behaviour) {
    type.Field("sceneId", &LevelEnd::sceneId);
    RegisterLoadingScreen(type);
    type.Field("myAnimationController", &LevelEnd::myAnimationController);
}

}  // namespace game
