/*
 * Joins two routes to the same scene: a skip that fades and then loads, and a timed change that
 * waits and then goes through the virtual Arrive, which a subclass can replace.
 */
#include "game/flow/CutscenePlayer.h"

#include "game/flow/Fade.h"

namespace game {

void CutscenePlayer::Start() {
    HideSkipUI();
    HideLoadingScreen();
}

void CutscenePlayer::CheckSkip() {
    if (HoldEscape() && !isSkipping) {
        // HoldEscape keeps returning true while Escape stays down, so the flag prevents a new skip
        // sequence every frame.
        isSkipping = true;
        StartSequence(ChangeLevel());
    }
}

Sequence CutscenePlayer::ChangeLevel() {
    co_await Fade(SkipFader(), SkipFadeSeconds());
    co_await LoadSceneAsync(sceneId);
}

Sequence CutscenePlayer::LoadLevel(float seconds) {
    co_await WaitSeconds(seconds);
    co_await Arrive();
}

Sequence CutscenePlayer::Arrive() { co_await LoadSceneAsync(sceneId); }

REGISTER_COMPONENT(CutscenePlayer, Behaviour) {
    type.Field("sceneId", &CutscenePlayer::sceneId).Field("delay", &CutscenePlayer::delay);
    RegisterLoadingScreen(type);
    RegisterHoldToSkip(type);
    type.Field("isSkipping", &CutscenePlayer::isSkipping);
}

}  // namespace game
