#pragma once
// Tiles underfoot, for the player's and the chaser's footsteps.
#include "game/player/SurfaceTrigger.h"

namespace game {

class TileTrigger : public SurfaceTrigger {
public:
    TileTrigger() : SurfaceTrigger(&FirstPersonController::onTile, &AICharacterControl::onTile) {}
};

}  // namespace game
