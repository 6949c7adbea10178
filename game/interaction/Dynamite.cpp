/*
 * Hands Take the hasDynamite flag, the icon from ics or null, the object and the sound.
 */
#include "game/interaction/Dynamite.h"

namespace game {

void Dynamite::Interact() { Take(&GameManager::hasDynamite, ics ? ics->dynamiteObj : nullptr, dynamite, dynaCollect); }

REGISTER_COMPONENT(Dynamite, Pickup) {
    type.Field("ics", &Dynamite::ics).Field("dynamite", &Dynamite::dynamite).Field("dynaCollect", &Dynamite::dynaCollect);
}

}  // namespace game
