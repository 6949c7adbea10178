/*
 * Adds a light to both states of the water, red below and white above, after the base has set fog
 * and blur.
 */
#include "game/player/Underwater_Hell.h"

namespace game {

void Underwater_Hell::SetUnderwater() {
    Underwater::SetUnderwater();
    if (light) light->color = Color{1, 0, 0, 1};
}

void Underwater_Hell::SetNormal() {
    Underwater::SetNormal();
    if (light) light->color = Color{1, 1, 1, 1};
}

REGISTER_COMPONENT(Underwater_Hell, Underwater_Beach) { type.Field("light", &Underwater_Hell::light); }

}  // namespace game
