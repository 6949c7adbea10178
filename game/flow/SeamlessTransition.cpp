/*
 * Replaces only the last step of the timed route with a plain load.
 */
#include "game/flow/SeamlessTransition.h"

#include "engine/runtime/Engine.h"

namespace game {

Sequence SeamlessTransition::Arrive() {
    SceneManager::LoadScene(sceneId);
    // Nothing is awaited here, so co_return is what makes this function a coroutine.
    co_return;
}

REGISTER_COMPONENT(SeamlessTransition, CutsceneTimer) {}

}  // namespace game
