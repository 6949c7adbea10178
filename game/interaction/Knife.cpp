/*
 * Registers the type only; how it is examined comes from ExclusiveExaminable.
 */
#include "game/interaction/Knife.h"

namespace game {

REGISTER_COMPONENT(Knife, ExclusiveExaminable) {}

}  // namespace game
