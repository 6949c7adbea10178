/*
 * Using the seal marks it collected, adds one to sealNum, and plays its sound and animation;
 * Update then keeps the collider off, so the interaction ray cannot find it again.
 */
#include "game/interaction/Seal.h"

#include "game/interaction/FadingMessage.h"

namespace game {

void Seal::Start() {
    gameObject->SetActive(false);
    // Still runs after the switch-off above, so gm is set by the time the seal is revealed.
    StateItem::Start();
}

void Seal::Update() {
    if (!sealCol) return;
    sealCol->enabled = !(pg && pg->GameIsPaused);
    // Must follow the line above, which would turn a collected seal's collider back on.
    if (interactedWith) sealCol->enabled = false;
}

void Seal::Interact() {
    interactedWith = true;
    if (sealSound) sealSound->Play();
    if (gm) gm->sealNum += 1;
    if (sealAnimController) sealAnimController->SetTrigger("open");
    FadingMessage::Show(*this, Guard::Own);
}

REGISTER_COMPONENT(Seal, StateItem) {
    type.Field("pg", &Seal::pg)
        .Field("sealAnimController", &Seal::sealAnimController)
        .Field("sealCol", &Seal::sealCol)
        .Field("sealSound", &Seal::sealSound)
        .Field("sealAppear", &Seal::sealAppear)
        .Field("interactedWith", &Seal::interactedWith);
}

}  // namespace game
