#pragma once
// Sand underfoot, for the player's and the chaser's footsteps.
#include "game/player/SurfaceTrigger.h"

namespace game {

class SandTrigger : public SurfaceTrigger {
public:
    SandTrigger() : SurfaceTrigger(&FirstPersonController::onSand, &AICharacterControl::onSand) {}
};

}  // namespace game
