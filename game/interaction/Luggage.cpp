/*
 * Registers the type only; what the luggage does comes from Examinable.
 */
#include "game/interaction/Luggage.h"

namespace game {

REGISTER_COMPONENT(Luggage, Examinable) {}

}  // namespace game
