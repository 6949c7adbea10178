/*
 * Polls a goal and, once it is met, runs a single level change: an optional delay, the fade, then
 * the scene load. ChangeLevelOnce is the one way into LoadLevel.
 */
#include "game/interaction/LevelGoal.h"

#include "game/flow/Fade.h"

namespace game {

void LevelGoal::Start() {
    gm = GameManager::gameManagerInstance;
    HideLoadingScreen();
}

void LevelGoal::Update() {
    if (gm && GoalMet(*gm)) ChangeLevelOnce();
}

void LevelGoal::ChangeLevelOnce() {
    if (oneTime) return;
    // Set before the sequence starts, because Update calls this again in each frame in which the
    // goal still holds, also during the delay and the fade.
    oneTime = true;
    StartSequence(LoadLevel());
}

Sequence LevelGoal::LoadLevel() {
    if (secondsBeforeFade_ > 0) co_await WaitSeconds(secondsBeforeFade_);
    // An item's message that was still holding the line must not carry over into the next level.
    if (gm) gm->overrideThis = false;
    // Pausing stays possible during the delay above and is shut off just before the fade.
    if (pg) pg->CanPause = false;
    co_await Fade(myAnimationController, secondsToFadeOut);
    co_await LoadSceneAsync(sceneId);
}

REGISTER_COMPONENT(LevelGoal, Behaviour) {
    type.Field("myAnimationController", &LevelGoal::myAnimationController)
        .Field("pg", &LevelGoal::pg)
        .Field("gm", &LevelGoal::gm)
        .Field("secondsToFadeOut", &LevelGoal::secondsToFadeOut)
        .Field("sceneId", &LevelGoal::sceneId);
    RegisterLoadingScreen(type);
    type.Field("oneTime", &LevelGoal::oneTime);
}

}  // namespace game
