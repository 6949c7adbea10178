/*
 * Using the lighter runs Take with a null icon, since its icons follow hasLighter by themselves.
 */
#include "game/interaction/Lighter.h"

namespace game {

void Lighter::Interact() { Take(&GameManager::hasLighter, nullptr, lighter, lightCollect); }

REGISTER_COMPONENT(Lighter, Pickup) {
    type.Field("lighter", &Lighter::lighter).Field("lightCollect", &Lighter::lightCollect);
}

}  // namespace game
