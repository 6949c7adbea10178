/*
 * Picks up a frond in one pass: message, count, hiding and sound.
 */
#include "game/interaction/Frond.h"

#include "game/flow/Shown.h"
#include "game/interaction/FadingMessage.h"

namespace game {

void Frond::Interact() {
    // The guard decides only about the message; the count below goes up either way.
    FadingMessage::Show(*this, Guard::Own);
    if (gm) gm->frondNum += 1;
    Hide(frond);
    if (branchCollect) branchCollect->Play();
}

REGISTER_COMPONENT(Frond, StateItem) {
    type.Field("frond", &Frond::frond).Field("branchCollect", &Frond::branchCollect);
}

}  // namespace game
