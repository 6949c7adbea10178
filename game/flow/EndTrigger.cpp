/*
 * Turns the player's entry into a trigger volume into a choice of ending scene, followed by a
 * sequence that blocks pausing, fades and loads. Start replaces any wired game manager with the
 * shared instance.
 */
#include "game/flow/EndTrigger.h"

#include "engine/physics/Collider.h"
#include "game/flow/Fade.h"
#include "game/flow/PauseFlags.h"
#include "game/flow/SceneIndex.h"

namespace game {

void EndTrigger::Start() {
    gm = GameManager::gameManagerInstance;
    HideLoadingScreen();
}

// The ending is chosen at entry; the device cannot change it during the fade.
void EndTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A missing game manager counts as the bad ending.
    sceneId = gm && gm->goodEnding ? SceneIndex::goodEnding : SceneIndex::badEnding;
    StartSequence(LoadLevelEnd());
}

Sequence EndTrigger::LoadLevelEnd() {
    // Set before the fade, whose wait runs in game time and would stand still under a pause.
    SetPauseFlag(pg.Get(), "CanPause", false);
    co_await Fade(fadeAnim, secondsToFadeOut);
    co_await LoadSceneAsync(sceneId);
}

REGISTER_COMPONENT(EndTrigger, Behaviour) {
    type.Field("pg", &EndTrigger::pg)
        .Field("gm", &EndTrigger::gm)
        .Field("fadeAnim", &EndTrigger::fadeAnim)
        .Field("secondsToFadeOut", &EndTrigger::secondsToFadeOut);
    RegisterLoadingScreen(type);
    type.Field("sceneId", &EndTrigger::sceneId);
}

}  // namespace game
