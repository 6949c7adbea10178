/*
 * Names the key's icon as the one used up, or null without ics.
 */
#include "game/interaction/OpenGate.h"

namespace game {

GameObjectRef OpenGate::UsedIcon() const { return ics ? ics->keyObj : nullptr; }

REGISTER_COMPONENT(OpenGate, Barricade) {}

}  // namespace game
