/*
 * Uses up the crank and sets the valve turning in one short sequence.
 */
#include "game/interaction/Barricade.h"

#include "game/flow/Shown.h"

namespace game {

void Barricade::Interact() {
    // Started before the object goes inactive, because hiding the object ends its sequences; all
    // the work lies before the first wait.
    StartSequence(AnimateBarricade());
    gameObject->SetActive(false);
}

GameObjectRef Barricade::UsedIcon() const { return ics ? ics->crankObj : nullptr; }

Sequence Barricade::AnimateBarricade() {
    Hide(UsedIcon());
    Use(crankHandle, cranking);
    co_await NextFrame();
}

REGISTER_COMPONENT(Barricade, ItemUser) {
    type.Field("ics", &Barricade::ics)
        .Field("crankHandle", &Barricade::crankHandle)
        .Field("cranking", &Barricade::cranking);
}

}  // namespace game
