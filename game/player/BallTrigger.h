#pragma once
// The ball pit, for the player's footsteps, jumps and landings.
#include "game/player/SurfaceTrigger.h"

namespace game {

class BallTrigger : public SurfaceTrigger {
public:
    BallTrigger() : SurfaceTrigger(&FirstPersonController::inBalls) {}
};

}  // namespace game
