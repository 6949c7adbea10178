/*
 * Using the device hides the blade and dynamite icons, shows and sounds the result and sets
 * goodEnding, then switches its own object off.
 */
#include "game/interaction/IED.h"

#include "game/flow/Shown.h"

namespace game {

void IED::Start() { gm = GameManager::gameManagerInstance; }

void IED::Interact() {
    StartSequence(AnimateCutting());
    if (gm) gm->goodEnding = true;
    gameObject->SetActive(false);
}

Sequence IED::AnimateCutting() {
    if (ics) {
        Hide(ics->bladeObj);
        Hide(ics->dynamiteObj);
    }
    Use(animObjects, fashion);
    // The work stands before this wait because Interact switches the object off right after
    // starting the sequence.
    co_await NextFrame();
}

REGISTER_COMPONENT(IED, ItemUser) {
    type.Field("gm", &IED::gm)
        .Field("ics", &IED::ics)
        .Field("animObjects", &IED::animObjects)
        .Field("fashion", &IED::fashion);
}

}  // namespace game
