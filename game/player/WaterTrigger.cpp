/*
 * Registers the water surface on top of SurfaceTrigger, adding no fields.
 */
#include "game/player/WaterTrigger.h"

namespace game {

REGISTER_COMPONENT(WaterTrigger, SurfaceTrigger) {}

}  // namespace game
