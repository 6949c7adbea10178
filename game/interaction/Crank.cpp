/*
 * Hands Take the hasCrank flag, the icon and the sound, with null for the object.
 */
#include "game/interaction/Crank.h"

namespace game {

void Crank::Interact() { Take(&GameManager::hasCrank, ics ? ics->crankObj : nullptr, nullptr, getCrank); }

REGISTER_COMPONENT(Crank, Pickup) {
    type.Field("ics", &Crank::ics).Field("getCrank", &Crank::getCrank);
}

}  // namespace game
