#include "game/boss/TylerHitbox.h"

#include "engine/physics/Collider.h"
#include "game/flow/Fade.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 3;
}  // namespace

void TylerHitbox::Start() { HideLoadingScreen(); }

// Every entry starts a transition of its own; the first load to finish changes the scene.
void TylerHitbox::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Enemy")) StartSequence(ChangeLevel());
}

Sequence TylerHitbox::ChangeLevel() {
    if (pg) pg->CanPause = false;
    co_await Fade(myAnimationController, kFadeSeconds);
    co_await LoadSceneAsync(sceneId);
}

REGISTER_COMPONENT(TylerHitbox, Behaviour) {
    type.Field("pg", &TylerHitbox::pg).Field("sceneId", &TylerHitbox::sceneId);
    type.Field("myAnimationController", &TylerHitbox::myAnimationController);
    RegisterLoadingScreen(type);
}

}  // namespace game
