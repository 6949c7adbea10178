/*
 * Hands Take the hasKnife flag, the icon, the object and the sound; without ics the icon is null.
 */
#include "game/interaction/Blade.h"

namespace game {

void Blade::Interact() { Take(&GameManager::hasKnife, ics ? ics->bladeObj : nullptr, blade, bladeCollect); }

REGISTER_COMPONENT(Blade, Pickup) {
    type.Field("ics", &Blade::ics).Field("blade", &Blade::blade).Field("bladeCollect", &Blade::bladeCollect);
}

}  // namespace game
