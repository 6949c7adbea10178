/*
 * Registers BallTrigger as a component; its behaviour is inherited from SurfaceTrigger.
 */
#include "game/player/BallTrigger.h"

namespace game {

REGISTER_COMPONENT(BallTrigger, SurfaceTrigger) {}

}  // namespace game
