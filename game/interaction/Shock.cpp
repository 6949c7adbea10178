/*
 * Registers the type only; what it does comes from Examinable.
 */
#include "game/interaction/Shock.h"

namespace game {

REGISTER_COMPONENT(Shock, Examinable) {}

}  // namespace game
