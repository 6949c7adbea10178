/*
 * Registers the tile surface on top of SurfaceTrigger, adding no fields.
 */
#include "game/player/TileTrigger.h"

namespace game {

REGISTER_COMPONENT(TileTrigger, SurfaceTrigger) {}

}  // namespace game
