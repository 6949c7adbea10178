/*
 * Counts the level down by frame time and, at zero, starts one fade that ends in a plain load.
 */
#include "game/flow/LevelTimer.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/flow/Fade.h"

namespace game {

void LevelTimer::Update() {
    timer -= Time::deltaTime;
    if (timer <= 0 && !fading_) {
        // The timer keeps falling below zero during the fade, so this flag is what prevents a new
        // sequence each frame.
        fading_ = true;
        StartSequence(ChangeLevel());
    }
}

Sequence LevelTimer::ChangeLevel() {
    co_await Fade(myAnimationController, 3);
    SceneManager::LoadScene(sceneId);
}

REGISTER_COMPONENT(LevelTimer, Behaviour) {
    type.Field("timer", &LevelTimer::timer)
        .Field("sceneId", &LevelTimer::sceneId)
        .Field("myAnimationController", &LevelTimer::myAnimationController);
}

}  // namespace game
