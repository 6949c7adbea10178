/*
 * Registers CarpetTrigger as a component; its behaviour is inherited from SurfaceTrigger.
 */
#include "game/player/CarpetTrigger.h"

namespace game {

REGISTER_COMPONENT(CarpetTrigger, SurfaceTrigger) {}

}  // namespace game
