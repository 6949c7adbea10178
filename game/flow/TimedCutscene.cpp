/*
 * Begins the automatic change at scene start and checks for a skip each frame; both routes load
 * the same sceneId.
 */
#include "game/flow/TimedCutscene.h"

namespace game {

void TimedCutscene::Start() {
    CutscenePlayer::Start();
    StartSequence(LoadLevel(delay));
}

void TimedCutscene::Update() {
    ShowSkipFill();
    CheckSkip();
}

REGISTER_COMPONENT(TimedCutscene, CutscenePlayer) {
    type.Field("myAnimationController", &TimedCutscene::myAnimationController);
}

}  // namespace game
