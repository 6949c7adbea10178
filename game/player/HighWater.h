#pragma once
// Water deep enough to wade: together with the no-crouch volume over it, the controller takes
// its water speeds and forbids jumping.
#include "game/player/SurfaceTrigger.h"

namespace game {

class HighWater : public SurfaceTrigger {
public:
    HighWater() : SurfaceTrigger(&FirstPersonController::m_HighWater) {}
};

}  // namespace game
