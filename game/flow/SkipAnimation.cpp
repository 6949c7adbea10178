/*
 * Feeds canUse into the hold rule, so one completed hold fires the trigger and later frames only
 * reset the timer.
 */
#include "game/flow/SkipAnimation.h"

namespace game {

void SkipAnimation::Start() { HideSkipUI(); }

void SkipAnimation::Update() {
    ShowSkipFill();
    if (HoldEscape(canUse)) {
        // From the next frame HoldEscape stops counting, even if Escape stays down.
        canUse = false;
        if (myAnimController) myAnimController->SetTrigger("skip");
    }
}

REGISTER_COMPONENT(SkipAnimation, Behaviour) {
    type.Field("myAnimController", &SkipAnimation::myAnimController);
    RegisterHoldToSkip(type);
    type.Field("canUse", &SkipAnimation::canUse);
}

}  // namespace game
