#pragma once
// Shallow water, for the player's footsteps, jumps and landings.
#include "game/player/SurfaceTrigger.h"

namespace game {

class WaterTrigger : public SurfaceTrigger {
public:
    WaterTrigger() : SurfaceTrigger(&FirstPersonController::inWater) {}
};

}  // namespace game
