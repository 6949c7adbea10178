/*
 * Registers the cup, which adds nothing of its own to ExclusiveExaminable.
 */
#include "game/interaction/Cup.h"

namespace game {

REGISTER_COMPONENT(Cup, ExclusiveExaminable) {}

}  // namespace game
