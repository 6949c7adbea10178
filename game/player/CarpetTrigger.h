#pragma once
// Carpet underfoot, for the player's footsteps.
#include "game/player/SurfaceTrigger.h"

namespace game {

class CarpetTrigger : public SurfaceTrigger {
public:
    CarpetTrigger() : SurfaceTrigger(&FirstPersonController::onCarpet) {}
};

}  // namespace game
