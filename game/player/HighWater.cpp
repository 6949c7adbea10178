/*
 * Registers the component; its trigger handling comes from SurfaceTrigger.
 */
#include "game/player/HighWater.h"

namespace game {

REGISTER_COMPONENT(HighWater, SurfaceTrigger) {}

}  // namespace game
