/*
 * Registers the component on top of SurfaceTrigger, which handles its trigger events.
 */
#include "game/player/SandTrigger.h"

namespace game {

REGISTER_COMPONENT(SandTrigger, SurfaceTrigger) {}

}  // namespace game
