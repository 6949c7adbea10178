/*
 * Plays its sound and switches its own object off.
 */
#include "game/interaction/Phone.h"

namespace game {

void Phone::Interact() {
    // Returning before the switch-off keeps the phone usable once the pause is over.
    if (pg && pg->GameIsPaused) return;
    if (phoneBooth) phoneBooth->Play();
    gameObject->SetActive(false);
}

REGISTER_COMPONENT(Phone, Interactable) {
    type.Field("pg", &Phone::pg).Field("phoneBooth", &Phone::phoneBooth);
}

}  // namespace game
